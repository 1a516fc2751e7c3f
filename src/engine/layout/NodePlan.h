#pragma once

#include "engine/widget/Label.h"

namespace veltrow {

class Value;

/// A node and its branch as a layout or skeleton file describes them.
struct NodePlan {
    enum class Kind { Plain, Sprite, Bar, Text, Number, Emitter };

    static constexpr int kMaxNodes = 10000;

    /// For use within `parseFile`.
    static NodePlan parseTree(const Value& root);
    /// The number of nodes in the branch.
    int count() const;

    Kind kind = Kind::Plain;
    std::string name;
    int tag = Node::kNoTag;
    int z = 0;
    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int opacity = Node::kOpaque;
    bool isVisible = true;
    Color color;
    std::vector<NodePlan> children;

    // What only some kinds use.
    /// A plain node's size, or a text's wrapping box.
    Size size;
    /// A picture, or an emitter's particle file.
    std::string file;
    bool flipX = false;
    bool flipY = false;
    float percent = 100;
    std::string text;
    Lettering lettering;
    TextAlign align = TextAlign::Centre;
    TextVAlign valign = TextVAlign::Centre;
};

} // namespace veltrow
