#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

/// A panel that pops up beside the work and shrinks away after it: the base of the gauge and the progress
/// bar.
class Meter {
public:
    static constexpr float kPopSeconds = 0.3f;

    Node& node() const { return *node_; }

    void grow() const;
    /// It stays visible, at scale 0.
    void shrink() const;
    void shrinkAndHide() const;

protected:
    explicit Meter(Node& node) : node_(node) {}

private:
    Handle<> node_;
};

} // namespace veltrow
