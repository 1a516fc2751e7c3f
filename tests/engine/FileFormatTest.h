#pragma once

#include "engine/EngineTest.h"

namespace veltrow {

/// For tests of resource files that are written on the spot.
class FileFormatTest : public EngineTest {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kBlue{0, 0, 255};

    /// Writes a new file, in which ' stands for " and PICTURE for the path of `picture()`. Returns its path.
    std::string write(std::string content) {
        std::ranges::replace(content, '\'', '"');
        for (std::size_t at = 0; (at = content.find("PICTURE", at)) != std::string::npos;) {
            content.replace(at, std::string_view("PICTURE").size(), picture());
        }
        const std::string name = "file" + std::to_string(++files_);
        folder.write(name, content);
        return folder.file(name);
    }

    /// "picture.png", 20 x 20: red, with its top right quarter blue.
    std::string picture() {
        Image image(20, 20, kRed);
        for (int i = 0; i < 100; ++i) {
            image.at(10 + i % 10, i / 10) = kBlue;
        }
        std::string path = folder.file("picture.png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    static std::string repeated(int times, std::string_view text) {
        std::string all;
        for (int i = 0; i < times; ++i) {
            all += text;
        }
        return all;
    }

private:
    int files_ = 0;
};

} // namespace veltrow
