#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// The base of the scene's layers: a singleton that owns itself until it is added to the scene.
template <class T>
class Layer : public Node {
public:
    static T& getInstance() {
        static T& instance = *(unplaced() = create<T>());
        return instance;
    }

    /// Hands the layer over to the scene, for good.
    static void addTo(Node& scene, int z) {
        getInstance();
        scene.addChild(std::move(unplaced()), z);
    }

private:
    static Owned<T>& unplaced() {
        static Owned<T> layer;
        return layer;
    }
};

} // namespace veltrow
