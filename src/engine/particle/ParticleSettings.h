#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace veltrow {

/// The content of a particle file; docs/resources.md explains each setting.
struct ParticleSettings {
    /// The most particles of one system that live at a time.
    static constexpr int kMaxParticles = 2000;

    /// Each particle draws its own value from it.
    struct Range {
        float low = 0;
        float high = 0;
    };
    /// Values spread evenly over a particle's life; never empty.
    using Curve = std::vector<float>;

    /// For use within `parseFile`.
    static ParticleSettings parse(const std::string& bytes);

    std::string picture;
    bool isAdditive = false;
    bool followsEmitter = false;

    int burst = 0;
    float rate = 0;
    /// Negative for ever.
    float duration = -1;
    float warmUp = 0;

    Range life{1, 1};
    Size area;
    Range radius;
    Range angle{0, 360};
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range radial;
    Range tangential;

    Range size{32, 32};
    Curve growth{1};
    Range rotation;
    Range spin;
    std::vector<Color> colors{kWhite};
    Curve opacity{255};
};

} // namespace veltrow
