#pragma once

#include "engine/widget/Lettering.h"

#include <memory>
#include <string>
#include <string_view>

namespace veltrow {

class Image;
class Texture;

/// Measures and paints single lines in the game's font. Without the font file, letters take no room.
class Font {
public:
    /// Pixels to the unit: text stays sharp in a large window and between whole positions.
    static constexpr float kDensity = 2;
    /// In units; with its margins such a line still fits into a texture.
    static constexpr float kLongestLine = 1700;

    explicit Font(const Lettering& lettering);

    float advance(char32_t letter) const;
    float width(std::u32string_view line) const;
    float lineHeight() const;

    /// The line, centred in a margin for its outline. The pixels are made when it is first drawn.
    std::shared_ptr<Texture> paint(std::u32string line, Color color) const;

private:
    struct Face;

    static Face& face(int pixels, bool isBold);
    int margin() const;
    Image paintLetters(std::u32string_view line, Size size, Color color) const;

    Face* face_;
    Color outlineColor_;
    float outlinePixels_;
};

} // namespace veltrow
