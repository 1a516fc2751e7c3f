#pragma once

#include "engine/scene/Node.h"

#include <cstdlib>

namespace veltrow {

/// A weak reference to a node. It goes null when the node is destroyed, at the end of the frame that removed
/// it; until then the node can still be used, to no effect.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& node) : link_(node.link()) {}
    Handle(T* node) : link_(node ? node->link() : nullptr) {}

    T* get() const { return link_ ? static_cast<T*>(*link_) : nullptr; }
    explicit operator bool() const { return link_ && *link_; }
    bool operator==(const Node* node) const { return (link_ ? *link_ : nullptr) == node; }
    void reset() { link_.reset(); }

    /// Following a null handle is a bug. It is logged, and the player goes on with a stand-in.
    T& operator*() const {
        if (T* node = get()) {
            return *node;
        }
        Node::logNullHandle(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            return Node::standIn<T>();
        } else {
            std::abort();
        }
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<Node*> link_;
};

} // namespace veltrow
