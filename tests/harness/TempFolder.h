#pragma once

#include <string>

namespace veltrow {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    /// Returns the file's path. Folders in `name` are created.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

} // namespace veltrow
