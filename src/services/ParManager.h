#pragma once

#include "engine/Geometry.h"

#include <string>

namespace veltrow {

class Node;

/// Places particle effects, and bundles the stock bursts with their sounds.
class ParManager {
public:
    static ParManager& getInstance();

    /// On the effect layer, scaled for the screen. It does not follow the node.
    Node& addParticle(const std::string& file, Vec2 position);
    Node& addParticle(const std::string& file, const Node& node);
    /// As a child at the node's centre.
    Node& addNodeParticle(const std::string& file, Node& node);

    /// The sparkle of something that appears or unlocks.
    void addChuXianParticle(const Node& node);
    /// The burst of a finished task.
    void addWanChengParticle(const Node& node, bool withSound);
    /// Sparks that circle the node's box for ever.
    void addHuanRaoParticle(Node& node);
    /// A puff of smoke.
    void addYanWuParticle(const Node& node, bool withSound);
    void addYanWuParticle(Vec2 position, bool withSound);

    /// The burst of a dress change.
    void addHuanZhuangParticle(const Node& node);
    /// The same as a child of the node.
    void addHuanZhuangNodeParticle(Node& node);
    /// The same at two points, given as fractions of the node's size.
    void addHuanZhuangParticleErHuan(const Node& node, Vec2 a, Vec2 b);
    /// Four trails that zigzag over the node, above the fraction `k` of its height.
    void addHuanZhuangParticleBig(const Node& node, float k);
};

} // namespace veltrow
