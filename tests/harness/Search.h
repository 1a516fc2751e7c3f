#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <vector>

// Looking for nodes at any depth. Results come in drawing order, parents before their children.

namespace veltrow {

std::vector<Node*> descendants(const Node& root, const std::function<bool(const Node&)>& wanted = {});

/// The descendants that are a `T`. In a path such as "tray/tool1", only the first name may lie at any depth.
template <class T = Node>
std::vector<T*> findAll(const Node& root, std::string_view path = {}) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<T*> found;
    for (Node* node :
         descendants(root, [&](const Node& any) { return first.empty() || any.name() == first; })) {
        if (T* match = dynamic_cast<T*>(slash == path.npos ? node : node->find(path.substr(slash + 1)))) {
            found.push_back(match);
        }
    }
    return found;
}

/// The first match that is shown, or else the first hidden one, or else null.
template <class T = Node>
T* findAny(const Node& root, std::string_view path = {}) {
    const std::vector<T*> found = findAll<T>(root, path);
    for (T* node : found) {
        if (node->isShown()) {
            return node;
        }
    }
    return found.empty() ? nullptr : found.front();
}

/// The picture, text, percent and step that a node shows.
NodeFacts factsOf(const Node& node);

/// The middle of the node in the scene, where a finger would go.
Vec2 centreOf(const Node& node);

} // namespace veltrow
