#pragma once

#include <future>
#include <memory>
#include <string>

namespace veltrow {

class Texture;

/// Takes the snapshot of the screen, writes it where the host says and hands it over.
class PrintScreenManager {
public:
    /// What the host is asked to do with the written file.
    enum class Mode { None = 0, Keep = 1, Email = 2 };

    static PrintScreenManager& getInstance();

    /// A new snapshot of the current screen, without the buttons, popups and effects over it.
    std::shared_ptr<Texture> printScreen();

    Mode getMode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }

    /// Writes the snapshot unless it has been written, then tells the host a moment later.
    void beginSavePrintScreen();
    /// Tells the host, as the mode says.
    void savePrintScreening() const;

    /// Set the mode and begin.
    void savePrintScreen();
    void sendEmailPrintScreen();

private:
    struct File {
        std::string path;
        std::shared_future<bool> isWritten;
    };

    bool startWriting();
    /// Waits for the file, and tells the host unless it could not be written.
    void handOver(const File& file);

    File file_;
    std::shared_ptr<Texture> renderTexture_;
    bool saved_ = false;
    Mode mode_ = Mode::None;
};

} // namespace veltrow
