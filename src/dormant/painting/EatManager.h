#pragma once

#include "dormant/painting/ImageCache.h"
#include "engine/input/Touch.h"

namespace veltrow {

/// A picture with the bites taken out of it so far.
struct EatIcon {
    std::string file;
    Image image;
};

/// Bites holes out of pictures. A picture stays bitten until `clearEatImage`.
class EatManager {
public:
    static EatManager& getInstance();

    Image& getEatImageIcon(const std::string& file) { return eatIcons_.get(file); }

    /// Bites a disc of radius `r`, or a square, wide or tall box, by chance, and shows the result.
    void onEat(Sprite& sprite, const std::string& file, const Touch& touch, int r);
    /// Clears one pixel of the picture bitten last, without showing it.
    void onChangeRGB(int x, int y);
    /// Makes all pictures whole again. A sprite shows that at its next bite.
    void clearEatImage() { eatIcons_.reloadAll(); }

private:
    ImageCache<EatIcon> eatIcons_;
    Image* eatImage_ = nullptr;
};

} // namespace veltrow
