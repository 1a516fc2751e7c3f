#pragma once

#include "engine/render/Image.h"

#include <array>
#include <functional>
#include <memory>

struct SDL_Texture;

namespace veltrow {

/// A picture that can be drawn. Its pixels are made and uploaded only when it is first drawn, so hidden nodes
/// and headless runs cost no decoding.
class Texture {
public:
    /// Full, half and quarter size: a picture drawn small from its full size would shimmer.
    static constexpr int kLevels = 3;

    Texture(Size size, std::function<Image()> source) : size_(size), source_(std::move(source)) {}
    explicit Texture(Image image) { replace(std::move(image)); }

    Size size() const { return size_; }
    /// A large picture takes long to decode. It has no smaller levels, being drawn small only in passing.
    bool isLarge() const { return size_.width * size_.height >= kLargePixels; }
    /// A copy of the pixels.
    Image image() const { return source_(); }
    /// Changes the picture for everything that shows this texture.
    void replace(Image image);

private:
    friend class Renderer;

    static constexpr float kLargePixels = 200'000;

    struct Upload {
        std::shared_ptr<SDL_Texture> texture;
        bool isTried = false;
        bool isOpaque = false;
    };

    Size size_;
    std::function<Image()> source_;
    mutable std::array<Upload, kLevels> uploads_;
};

} // namespace veltrow
