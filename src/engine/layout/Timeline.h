#pragma once

#include "engine/Geometry.h"
#include "engine/action/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrow {

class LayoutRoot;
class Node;
class Value;

/// The keyframes of a layout or of a skeleton's animation.
class Timeline {
public:
    static constexpr double kFramesPerSecond = 60;

    /// For use within `parseFile`; the tracks may address that many nodes.
    Timeline(const Value& description, int nodeCount);

    double seconds() const { return frames_ / kFramesPerSecond; }
    /// Sets every animated property to its value at that time.
    void pose(LayoutRoot& root, double seconds) const;

private:
    enum class Property { Position, Scale, Rotation, Opacity, Visible, Picture };

    struct Key {
        float frame = 0;
        /// The way into this key; without one, the value jumps.
        std::optional<Ease> ease;
        /// A single number or a flag is kept in x.
        Vec2 value;
        std::string picture;
    };

    struct Track {
        int node = 0;
        Property property = Property::Position;
        std::vector<Key> keys;
    };

    static Track parseTrack(const Value& description);
    static Key parseKey(const Value& description, Property property);
    static void apply(const Track& track, float frame, LayoutRoot& root, Node& node);

    float frames_;
    std::vector<Track> tracks_;
};

} // namespace veltrow
