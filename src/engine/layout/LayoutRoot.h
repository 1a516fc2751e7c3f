#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

class Sprite;
struct NodePlan;

/// The top of a tree built from a file. It remembers its nodes by their number in the file, so a timeline
/// finds them however the game has renamed, reordered or thinned them out.
class LayoutRoot : public Node {
public:
    /// Takes on the plan's properties and grows its children.
    void build(const NodePlan& plan);

    /// Null for a node that is gone.
    Node* member(int number) const;

    /// Makes one of the tree's sprites show what the file calls `picture`.
    virtual void showPicture(Sprite& sprite, const std::string& picture) const;

private:
    Owned<Node> make(const NodePlan& plan) const;
    void grow(Node& node, const NodePlan& plan);

    std::vector<Handle<Node>> members_;
};

} // namespace veltrow
