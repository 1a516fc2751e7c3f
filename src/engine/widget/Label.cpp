/*
 * Wraps text into measured lines and draws each as its own textured quad. Changing the text,
 * lettering or area runs `layOut`, which rebuilds the lines and so drops their textures. Drawing
 * then paints a texture for a line when it first comes into sight. Alignment and colour need no
 * new layout, since they are looked at while drawing.
 */
#include "engine/widget/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/widget/Font.h"
#include "engine/widget/TextWrap.h"

#include <algorithm>

namespace veltrow {
namespace {

/// The share of the spare room that lies before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Relies on the order of both enums: the values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label(std::string_view text, const Lettering& lettering) : text_(text), lettering_(lettering) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void Label::setLettering(const Lettering& lettering) {
    lettering_ = lettering;
    layOut();
}

void Label::setTextArea(Size area) {
    area_ = area;
    layOut();
}

void Label::setAlignment(TextAlign align, TextVAlign valign) {
    align_ = align;
    valign_ = valign;
}

void Label::layOut() {
    lines_.clear();
    textSize_ = {};
    if (!text_.empty()) {
        const Font font(lettering_);
        // Even without a text area lines wrap at the longest length that a texture can hold.
        const float limit = area_.width > 0 ? std::min(area_.width, Font::kLongestLine) : Font::kLongestLine;
        const auto advance = [&font](char32_t letter) { return font.advance(letter); };
        for (std::u32string& letters : wrapText(decodeUtf8(text_), limit, advance)) {
            const float width = font.width(letters);
            lines_.push_back({std::move(letters), width});
            textSize_ = {std::max(textSize_.width, width), textSize_.height + font.lineHeight()};
        }
    }
    setSize({area_.width > 0 ? area_.width : textSize_.width,
             area_.height > 0 ? area_.height : textSize_.height});
}

const Texture& Label::textureOf(const Line& line) const {
    // The colour is baked into the pixels, so a new one means painting again. A change of
    // lettering needs no check here, because `layOut` has replaced the lines.
    if (!line.texture || line.paintedIn != color()) {
        line.texture = Font(lettering_).paint(line.letters, color());
        line.paintedIn = color();
    }
    return *line.texture;
}

void Label::draw(DrawList& list, const Affine& transform, float opacity) const {
    // The y axis points up, and `top` is the upper edge of the next line. In a node 100 high, text
    // 60 high starts at 100, 80 or 60 for top, centre or bottom.
    float top = size().height - (size().height - textSize_.height) * shareBefore(valign_);
    for (const Line& line : lines_) {
        const float height = textSize_.height / static_cast<float>(lines_.size());
        const Vec2 middle{(size().width - line.width) * shareBefore(align_) + line.width / 2,
                          top - height / 2};
        // With room for an outline. A line out of sight is not painted: a long page has thousands.
        const Rect reach = Rect::around(middle, Size{line.width + 2 * height, 3 * height});
        if (line.width > 0 && list.shows(transform, reach)) {
            const Texture& texture = textureOf(line);
            const Rect box = Rect::around(middle, texture.size() * (1 / Font::kDensity));
            // White leaves the painted colours as they are and only applies the opacity.
            list.addQuad(&texture, transform, box, DrawList::kWholePicture, kWhite.faded(opacity));
        }
        // Blank lines draw nothing but still move the next one down.
        top -= height;
    }
}

} // namespace veltrow
