#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace veltrow {

class Node;

/// Where on its target a hand stands. The bobbing hand takes anything but `Anchor` for the middle of the
/// unscaled box.
enum class HEADPOSITION { Anchor = 1, LowerLeft = 4, RightMiddle = 6, Centre = 8 };

/// Puts the hands, arrows and rings that show what to do next on the guide layer. None follows its target.
class HeadManager {
public:
    static HeadManager& getInstance();

    /// The pointing hand, "click_head". `removeOthers` first clears pointing hands, drag hands and markers.
    void addClickHead(const Node& node, HEADPOSITION where, bool removeOthers);
    void removeClickHead();
    bool getClickHead() const;

    /// The drag hand, "move_head". Points are in the world.
    void addMoveHead(Vec2 from, Vec2 to);
    void addMoveHead(const Node& from, const Node& to);
    void addMoveHead(const Node& from, Vec2 to);
    /// Replaces every drag hand with one that visits the points in turn.
    void addMoveHead(const std::vector<Vec2>& points);
    void removeMoveHead();
    void setMoveHeadVisible(bool visible);

    /// The circling hand, "circle_head".
    void addCircleHead(const Node& node);
    void removeCircleHead();

    // Markers, all named "tishiquan_head". These four carry their target's tag.

    /// A hand that bobs over the node.
    void addGuideHead(const Node& node, HEADPOSITION where);
    /// A pulsing ring.
    void addYuanGuideHead(const Node& node, float k);
    /// A turning mark.
    void addXuanZhuanGuideHead(const Node& node);
    /// A ring of sparks.
    void addParticleGuideHead(const Node& node, float k);

    /// An arrow up.
    void addJianTouDanGuideHead(const Node& node);
    /// An arrow down.
    void addJianTouDanXiaGuideHead(const Node& node);
    /// A left-and-right arrow below the node.
    void addJianTouGuideHead(const Node& node);
    /// An up-and-down arrow beside the node.
    void addJianTouXiaGuideHead(const Node& node);

    void removeGuideHead();
    /// Removes the first marker with the node's tag; never an arrow.
    void removeGuideHead(const Node& node);
};

} // namespace veltrow
