/*
 * Parses keyframe tracks and puts their values on a layout's nodes. Parsing checks what posing
 * relies on: node numbers in range, and at least one key per track, in order of frames. `pose`
 * keeps no state between calls and works out each value from the time alone, so times may be posed
 * in any order, as a loop needs when it jumps back.
 */
#include "engine/layout/Timeline.h"

#include "engine/files/Fields.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace veltrow {

Timeline::Timeline(const Value& description, int nodeCount) : frames_(valueAs<float>(description["frames"])) {
    require(frames_ >= 0, "a timeline's length is negative");
    for (const Value& each : description["tracks"].items()) {
        const Track& track = tracks_.emplace_back(parseTrack(each));
        // Numbers count from 0, so with five nodes a track may name 0 to 4.
        require(track.node >= 0 && track.node < nodeCount, "a track has no node");
    }
}

Timeline::Track Timeline::parseTrack(const Value& description) {
    Track track;
    track.node = valueAs<int>(description["node"]);
    track.property = choose<Property>(description["property"], {{"position", Property::Position},
                                                                {"scale", Property::Scale},
                                                                {"rotation", Property::Rotation},
                                                                {"opacity", Property::Opacity},
                                                                {"visible", Property::Visible},
                                                                {"picture", Property::Picture}});
    for (const Value& key : description["keys"].items()) {
        track.keys.push_back(parseKey(key, track.property));
    }
    // `apply` reads a key even before the first one is due, so a track needs at least one.
    require(!track.keys.empty(), "a track has no keys");
    // `apply` finds its key by binary search, which needs this order. Two keys may share a frame;
    // from that frame on the later of them counts.
    require(std::ranges::is_sorted(track.keys, {}, &Key::frame), "a track's keys are out of order");
    return track;
}

Timeline::Key Timeline::parseKey(const Value& description, Property property) {
    Key key;
    key.frame = valueAs<float>(description["frame"]);
    // The ease shapes the stretch that leads into this key, so that of a track's first key is
    // never used. "hold" stands for no ease at all.
    key.ease = choose<std::optional<Ease>>(description["ease"], {{"linear", Ease::Linear},
                                                                 {"in", Ease::SineIn},
                                                                 {"out", Ease::SineOut},
                                                                 {"smooth", Ease::SineInOut},
                                                                 {"back", Ease::BackOut},
                                                                 {"bounce", Ease::BounceOut},
                                                                 {"hold", std::nullopt}});
    const Value& value = description["value"];
    switch (property) {
    case Property::Position:
    case Property::Scale:
        readValue(value, key.value);
        break;
    case Property::Rotation:
    case Property::Opacity:
        readValue(value, key.value.x);
        break;
    case Property::Visible:
        key.value.x = valueAs<bool>(value) ? 1 : 0;
        break;
    case Property::Picture:
        readValue(value, key.picture);
        break;
    }
    return key;
}

void Timeline::pose(LayoutRoot& root, double seconds) const {
    const auto frame = static_cast<float>(seconds * kFramesPerSecond);
    for (const Track& track : tracks_) {
        // A node that is gone is passed over, and the other tracks still play.
        if (Node* node = root.member(track.node)) {
            apply(track, frame, root, *node);
        }
    }
}

void Timeline::apply(const Track& track, float frame, LayoutRoot& root, Node& node) {
    // Finds the first key after the frame; the one before it is in force. Ahead of the first key
    // its value already holds, and past the last key the last value stays.
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    const bool hasBegun = next != track.keys.begin();
    const Key& key = hasBegun ? *(next - 1) : *next;
    Vec2 value = key.value;
    if (hasBegun && next != track.keys.end() && next->ease) {
        // With linear keys of 0 at frame 10 and 100 at frame 30, frame 15 is a quarter of the way
        // and gives 25. The divisor is never zero, since the key in force lies at or before the
        // frame and the next one after it.
        value = mix(value, next->value, eased(*next->ease, (frame - key.frame) / (next->frame - key.frame)));
    }
    switch (track.property) {
    case Property::Position:
        node.setPosition(value);
        break;
    case Property::Scale:
        node.setScale(value);
        break;
    case Property::Rotation:
        node.setRotation(value.x);
        break;
    case Property::Opacity:
        node.setOpacity(static_cast<int>(std::lround(value.x)));
        break;
    case Property::Visible:
        // Takes the key's own flag, not the blended value, which would be above zero soon after a
        // hidden key and show the node too early.
        node.setVisible(key.value.x != 0);
        break;
    case Property::Picture:
        // A track on a node that is no sprite does nothing. The comparison spares a sprite from
        // being given the same picture on every step, and going through the root lets a derived
        // class decide what a name shows.
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture() != key.picture) {
            root.showPicture(*sprite, key.picture);
        }
        break;
    }
}

} // namespace veltrow
