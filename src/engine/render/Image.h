#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// A picture in memory: RGBA with straight alpha, top row first.
class Image {
public:
    /// No picture is wider or higher than this.
    static constexpr int kLargestSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// The size that a PNG's or JPEG's header claims; nothing for other data or absurd sizes.
    static std::optional<Size> peekSize(std::string_view bytes);
    /// Decodes a PNG or JPEG from anywhere, silently.
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes a resource. Logs one that is missing or malformed.
    static std::optional<Image> load(std::string_view name);

    /// Writes a JPEG if the path's extension says so, otherwise a PNG.
    [[nodiscard]] bool save(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel must exist; y counts from the top.
    Color& at(int x, int y) { return pixels_[index(x, y)]; }
    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Color)); }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

/// Half as wide and as high, each pixel the mean of four.
Image halved(const Image& image);

} // namespace veltrow
