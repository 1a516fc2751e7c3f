/*
 * Turns PNG and JPEG bytes into straight-alpha RGBA pixels, writes such pixels to disk and shrinks
 * them by half. Decoding starts with peekSize, which checks the signature and lets pngSize or
 * jpegSize read the claimed size; data without a sensible size is turned away before SDL_image
 * sees it. Pixels lie in one row-major block without padding, which save lends to SDL as it is.
 */
#include "engine/render/Image.h"

#include "engine/Log.h"
#include "engine/files/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace veltrow {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr int kJpegQuality = 92;

/// The big-endian number at that place; 0 past the end.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    if (at + length <= bytes.size()) {
        for (const char byte : bytes.substr(at, length)) {
            // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over
            // the higher bits. The bytes 01 2c give 1 * 256 + 44 = 300.
            value = value << 8U | static_cast<std::uint8_t>(byte);
        }
    }
    return value;
}

std::optional<Size> sensibleSize(std::uint32_t width, std::uint32_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kLargestSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> pngSize(std::string_view bytes) {
    // Behind the 8 signature bytes come a 4-byte chunk length and, at 12, the chunk type. Width
    // and height follow at 16 and 20, so the first 24 bytes are enough.
    constexpr std::size_t kFirstChunkType = 12;
    constexpr std::uint32_t kHeaderChunk = 0x49484452; // "IHDR"
    if (numberAt(bytes, kFirstChunkType, 4) != kHeaderChunk) {
        return std::nullopt;
    }
    return sensibleSize(numberAt(bytes, kFirstChunkType + 4, 4), numberAt(bytes, kFirstChunkType + 8, 4));
}

/// Walks the segments up to the frame header, of the three kinds that a decoder reads.
std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kHuffmanTable = 0xffc4;
    constexpr std::uint32_t kFirstTable = 0xffdb;
    constexpr std::uint32_t kComment = 0xfffe;
    // A segment is a 2-byte marker and a length that counts itself but not the marker: one at 2
    // with length 16 leads on to 2 + 2 + 16 = 20. Past the end numberAt gives 0, which is no
    // accepted marker, so cut-off data ends the loop.
    for (std::size_t at = kJpegSignature.size();; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // Marker, length and one precision byte come first, then the height before the width.
            return sensibleSize(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
        }
        if (marker != kHuffmanTable && (marker < kFirstTable || marker > kComment)) {
            return std::nullopt;
        }
    }
}

} // namespace

// index(0, height_) is width times height, the number of pixels. It reads the two sizes, so they
// must stay declared ahead of pixels_.
Image::Image(int width, int height, Color fill)
    : width_(std::clamp(width, 0, kLargestSide)), height_(std::clamp(height, 0, kLargestSide)),
      pixels_(index(0, height_), fill) {}

std::optional<Size> Image::peekSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return pngSize(bytes);
    }
    return bytes.starts_with(kJpegSignature) ? jpegSize(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!peekSize(bytes)) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    Surface surface(IMG_Load_RW(stream, 1), &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    // Copies row by row, because the surface's pitch may be wider than the image's unpadded rows.
    SDL_ConvertPixels(image.width_, image.height_, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels_.data(), image.bytesPerRow());
    return image;
}

std::optional<Image> Image::load(std::string_view name) {
    const std::optional<std::string> bytes = files().read(name);
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (bytes && !image) {
        logMissing("malformed picture", name);
    }
    return image;
}

bool Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_,
                                                             height_, 32, bytesPerRow(),
                                                             SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    // An empty picture is refused before the file is opened, because "wb" would already have
    // truncated what was there.
    SDL_RWops* file = surface && !pixels_.empty() ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
    if (!file) {
        return false;
    }
    const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    // The 0 leaves the file open for the close below, whose result counts too.
    const int encoded = isJpeg ? IMG_SaveJPG_RW(surface.get(), file, 0, kJpegQuality)
                               : IMG_SavePNG_RW(surface.get(), file, 0);
    // Closed here, because a full disk may only show when the last bytes are flushed.
    return SDL_RWclose(file) == 0 && encoded == 0;
}

Image halved(const Image& image) {
    Image half((image.width() + 1) / 2, (image.height() + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        // An odd last row or column is paired with itself: a width of 5 gives a half 3 wide, and
        // its x = 2 reads column 4 twice.
        const int below = std::min(2 * y + 1, image.height() - 1);
        for (int x = 0; x < half.width(); ++x) {
            const int right = std::min(2 * x + 1, image.width() - 1);
            const auto mean = [&](Uint8 Color::*channel) {
                return static_cast<Uint8>((image.at(2 * x, 2 * y).*channel + image.at(right, 2 * y).*channel +
                                           image.at(2 * x, below).*channel +
                                           image.at(right, below).*channel) /
                                          4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

} // namespace veltrow
