/*
 * Measures text letter by letter and paints a line into a texture, working in pixels at twice the
 * unit's scale. Fonts of the same pixel size and weight share one cached face, which also
 * remembers its letters' metrics. Painting stamps glyph coverage into an image already filled with
 * the text colour; if there is an outline, it then grows that shape and lays the letters on top.
 * The public measures are divided by the density again, whereas the texture's size stays in
 * pixels.
 */
#include "engine/widget/Font.h"

#include "engine/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace veltrow {
namespace {

constexpr std::string_view kFontFile = "fonts/main.ttc";
constexpr float kLargestFontSize = 256;
constexpr float kWidestOutline = 16;
/// Some letters reach beyond their advance, by less than this share of the line's height.
constexpr int kOverhangDivisor = 8;
constexpr int kFull = 255;

TTF_Font* openFont(int pixels) {
    // Being static, this starts the library once, when the first font is opened.
    static const bool isReady = TTF_Init() == 0;
    const auto path = files().resolve(kFontFile);
    TTF_Font* font = isReady && path ? TTF_OpenFont(path->c_str(), pixels) : nullptr;
    if (!font) {
        logMissing("cannot open the font", kFontFile);
    }
    return font;
}

// Keeps the larger coverage, so overlapping stamps do not thin each other out. Pixels outside the
// image are skipped.
void cover(Image& image, int x, int y, int alpha) {
    if (image.contains(x, y)) {
        image.at(x, y).a = static_cast<std::uint8_t>(std::max<int>(image.at(x, y).a, alpha));
    }
}

void stampGlyph(Image& image, const SDL_Surface& glyph, int left, int top) {
    for (int y = 0; y < glyph.h; ++y) {
        // The pitch counts bytes, and a pixel takes four of them.
        const Uint32* row = static_cast<const Uint32*>(glyph.pixels) + y * (glyph.pitch / 4);
        for (int x = 0; x < glyph.w; ++x) {
            cover(image, left + x, top + y, static_cast<int>(row[x] >> glyph.format->Ashift & kFull));
        }
    }
}

void stampDisc(Image& image, int centreX, int centreY, float radius) {
    const int reach = static_cast<int>(radius) + 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Full up to `radius`, then down to nothing within one more pixel: at radius 2, the
            // offset (2, 0) gives 255, (2, 1) gives 194 and (3, 0) gives 0. Further out it is
            // negative, and `cover` then keeps the alpha that is there.
            const float inside = radius + 1 - std::sqrt(static_cast<float>(x * x + y * y));
            cover(image, centreX + x, centreY + y, static_cast<int>(std::min(inside, 1.0f) * kFull));
        }
    }
}

/// The letters on top of a copy of themselves that has grown by `radius` pixels all round.
Image outlined(const Image& letters, Color color, float radius) {
    const auto isInk = [&](int x, int y) { return letters.contains(x, y) && letters.at(x, y).a > kFull / 4; };
    Image image(letters.width(), letters.height(), color.faded(0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(x, y)) {
                // Only ink at an edge needs the whole disc. Ink with ink on all four sides just
                // covers its own pixel, which saves a lot of stamping.
                const bool isInner = isInk(x - 1, y) && isInk(x + 1, y) && isInk(x, y - 1) && isInk(x, y + 1);
                stampDisc(image, x, y, isInner ? 0 : radius);
            }
        }
    }
    std::ranges::transform(
        letters.pixels(), image.pixels(), image.pixels().begin(), [](Color top, Color under) {
            // The letter's alpha mixes the two colours, 255 showing the letter and 0 the outline.
            // The result takes its alpha from the grown shape.
            const auto blend = [&](int over, int below) {
                return static_cast<std::uint8_t>(below + (over - below) * top.a / kFull);
            };
            return Color{blend(top.r, under.r), blend(top.g, under.g), blend(top.b, under.b), under.a};
        });
    return image;
}

} // namespace

/// The font at one size and weight.
struct Font::Face {
    struct Metrics {
        int left = 0;
        int advance = 0;
    };

    const Metrics& metrics(char32_t letter) {
        const auto [entry, isNew] = measured.try_emplace(letter);
        // Without a font the zeros stay, which is why letters then take no room.
        if (isNew && font) {
            TTF_GlyphMetrics32(font.get(), letter, &entry->second.left, nullptr, nullptr, nullptr,
                               &entry->second.advance);
        }
        return entry->second;
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    int height = 0;
    std::map<char32_t, Metrics> measured;
};

Font::Face& Font::face(int pixels, bool isBold) {
    // Map entries keep their address, so a `Font` can hold a bare pointer to its face. A face
    // whose font failed to open stays in the map too and is not tried again.
    static std::map<std::pair<int, bool>, Face> faces;
    const auto [entry, isNew] = faces.try_emplace({pixels, isBold});
    Face& face = entry->second;
    if (TTF_Font* font = isNew ? openFont(pixels) : nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontStyle(font, isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        face.font.reset(font);
        face.height = TTF_FontHeight(font);
    }
    return face;
}

// A size of 24 units asks for 48 pixels. The product is cut to a whole number, so 24.1 shares that
// face.
Font::Font(const Lettering& lettering)
    : face_(&face(static_cast<int>(std::clamp(lettering.fontSize, 1.0f, kLargestFontSize) * kDensity),
                  lettering.isBold)),
      outlineColor_(lettering.outlineColor),
      outlinePixels_(std::clamp(lettering.outlineWidth, 0.0f, kWidestOutline) * kDensity) {}

float Font::advance(char32_t letter) const {
    return static_cast<float>(face_->metrics(letter).advance) / kDensity;
}

float Font::width(std::u32string_view line) const {
    float sum = 0;
    for (const char32_t letter : line) {
        sum += advance(letter);
    }
    return sum;
}

float Font::lineHeight() const {
    return static_cast<float>(face_->height) / kDensity;
}

// In pixels, for each side: an outline of 4 and a face 56 high give 4 + 7 + 2 = 13.
int Font::margin() const {
    return static_cast<int>(outlinePixels_) + face_->height / kOverhangDivisor + 2;
}

std::shared_ptr<Texture> Font::paint(std::u32string line, Color color) const {
    const auto margins = static_cast<float>(2 * margin());
    const Size size{width(line) * kDensity + margins, lineHeight() * kDensity + margins};
    // The painter holds copies, so it can run after this `Font` is gone. The face that they point
    // to is kept in a static map.
    return std::make_shared<Texture>(size, [font = *this, line = std::move(line), size, color] {
        const Image letters = font.paintLetters(line, size, color);
        return font.outlinePixels_ > 0 ? outlined(letters, font.outlineColor_, font.outlinePixels_) : letters;
    });
}

Image Font::paintLetters(std::u32string_view line, Size size, Color color) const {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height), color.faded(0));
    TTF_Font* font = face_->font.get();
    int pen = margin();
    for (const char32_t letter : line) {
        const Face::Metrics& metrics = face_->metrics(letter);
        // Only the glyph's alpha is read; the text colour is already in the image.
        const SDL_Color white{kFull, kFull, kFull, kFull};
        if (SDL_Surface* glyph = font ? TTF_RenderGlyph32_Blended(font, letter, white) : nullptr) {
            // A glyph with a negative left bearing starts before the pen: with the pen at 13 and a
            // bearing of -3, at column 10.
            stampGlyph(image, *glyph, pen + std::min(metrics.left, 0), margin());
            SDL_FreeSurface(glyph);
        }
        pen += metrics.advance;
    }
    return image;
}

} // namespace veltrow
