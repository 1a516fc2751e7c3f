#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

/// The nodes that a tool works on, held weakly for the length of a drag. Made from one node or a list.
class Targets {
public:
    Targets() = default;
    Targets(Node& node) : handles_{node} {}
    Targets(const NodeList& nodes) {
        for (Node& node : nodes) {
            handles_.emplace_back(node);
        }
    }

    /// Those that still exist.
    NodeList nodes() const {
        NodeList alive;
        for (const Handle<>& handle : handles_) {
            if (handle) {
                alive.emplace_back(*handle);
            }
        }
        return alive;
    }

private:
    std::vector<Handle<>> handles_;
};

} // namespace veltrow
