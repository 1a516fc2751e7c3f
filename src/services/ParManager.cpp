/*
 * Starts particle effects, many with a sound. Most go on the effect layer at a world position
 * taken once, so they stay put if their node moves later; `addNodeParticle` and
 * `addHuanRaoParticle` make the system a child of the node instead, so it moves along.
 * `addParticle` fits the size to the interface, while the dressing bursts go through `addUnscaled`
 * and keep their own.
 */
#include "services/ParManager.h"

#include "app/EffectLayer.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "framework/Design.h"
#include "services/SoundManager.h"

#include <cstdlib>

namespace veltrow {

namespace {

constexpr const char* kSmallDressBurst = "particle/huanzhuang/particle_x";
constexpr const char* kBigDressBurst = "particle/huanzhuang/particle_da";
constexpr const char* kShortDressSound = "huanzhuang_duan.mp3";
constexpr const char* kDoneSound = "wancheng.mp3";
constexpr const char* kSmokeFiles[] = {"particle/kaichang/particle_kaishi.plist", "NTPNG/Nc/yan.plist"};

// The remainder is 0 to 2, so the files must be numbered 1 to 3, as in
// "particle/huanzhuang/particle_x2.plist".
std::string anyOfThree(const std::string& prefix) {
    return prefix + std::to_string(std::rand() % 3 + 1) + ".plist";
}

Node& addUnscaled(const std::string& file, Vec2 position) {
    Node& system = EffectLayer::getInstance().add<ParticleSystem>(file);
    system.setPosition(position);
    return system;
}

void play(const std::string& sound) {
    SoundManager::getInstance().playEffect(sound);
}

/// Six world points that cross the node's width while they go from one height to another (both fractions).
std::vector<Vec2> zigzag(const Node& node, bool fromRight, float fromHeight, float toHeight) {
    constexpr int kRows = 6;
    constexpr float kInset = 1.0f / 7;
    std::vector<Vec2> points;
    for (int row = 0; row < kRows; ++row) {
        // The first point lies right on the edge and the later ones a seventh of the width inside
        // it. From the right, heights 0.2 to 1 begin (1, 0.2), (1/7, 0.36), (6/7, 0.52).
        const float inset = row == 0 ? 0 : kInset;
        const bool onRight = fromRight == (row % 2 == 0);
        // Dividing by one less than the rows makes the last point land on `toHeight`.
        const float height = std::lerp(fromHeight, toHeight, static_cast<float>(row) / (kRows - 1));
        points.push_back(node.toWorld(node.size().at({onRight ? 1 - inset : inset, height})));
    }
    return points;
}

} // namespace

ParManager& ParManager::getInstance() {
    static ParManager instance;
    return instance;
}

Node& ParManager::addParticle(const std::string& file, Vec2 position) {
    Node& system = addUnscaled(file, position);
    system.setScale(interfaceFactor());
    return system;
}

Node& ParManager::addParticle(const std::string& file, const Node& node) {
    return addParticle(file, node.worldPosition());
}

Node& ParManager::addNodeParticle(const std::string& file, Node& node) {
    Node& system = node.add<ParticleSystem>(file);
    // The centre is in the node's own coordinates, as the system is its child; a world position
    // would be wrong here.
    system.setPosition(node.size().centre());
    return system;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    play("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool withSound) {
    addParticle(anyOfThree("particle/wancheng/particle_wancheng"), node);
    if (withSound) {
        play(kDoneSound);
    }
}

void ParManager::addHuanRaoParticle(Node& node) {
    Node& sparks = node.add<ParticleSystem>("particle/huanrao/particle_huanrao.plist");
    sparks.setName("huanrao_par");
    // Corners are fractions of the node's size, measured when the effect starts, so a later resize
    // does not change the path. A full lap takes four seconds, one for each side.
    const auto toCorner = [&node](Vec2 corner) { return moveTo(1, node.size().at(corner)); };
    sparks.run(forever(toCorner({1, 0}), toCorner({1, 1}), toCorner({0, 1}), toCorner({0, 0})));
}

void ParManager::addYanWuParticle(const Node& node, bool withSound) {
    addYanWuParticle(node.worldPosition(), withSound);
}

void ParManager::addYanWuParticle(Vec2 position, bool withSound) {
    for (const char* file : kSmokeFiles) {
        addParticle(file, position);
    }
    // Outside the loop, so the two smoke files share one sound.
    if (withSound) {
        play(kDoneSound);
    }
}

void ParManager::addHuanZhuangParticle(const Node& node) {
    play(kShortDressSound);
    addUnscaled(anyOfThree(kSmallDressBurst), node.worldPosition());
}

void ParManager::addHuanZhuangNodeParticle(Node& node) {
    play(kShortDressSound);
    addNodeParticle(anyOfThree(kSmallDressBurst), node);
}

void ParManager::addHuanZhuangParticleErHuan(const Node& node, Vec2 a, Vec2 b) {
    play(kShortDressSound);
    // Works in the parent's coordinates and takes the node's position for its middle. A 100 by 60
    // node at (200, 300) has its lower left at (150, 270), so fraction (0.5, 1) lands on (200,
    // 330) before `parentToWorld`.
    const Vec2 lowerLeft = node.position() - node.size().centre();
    for (const Vec2 fraction : {a, b}) {
        addUnscaled(anyOfThree(kSmallDressBurst), node.parentToWorld(lowerLeft + node.size().at(fraction)));
    }
}

void ParManager::addHuanZhuangParticleBig(const Node& node, float k) {
    play("huanzhuang.mp3");
    const Vec2 start = node.toWorld(node.size().at({0, k}));
    // Four bursts cross the node at once: two climb from height `k` to the top and two descend,
    // one of each pair starting from either side. All are placed at the left edge at height `k`,
    // which is the first point of the second path only.
    for (const auto& path : {zigzag(node, true, k, 1), zigzag(node, false, k, 1), zigzag(node, true, 1, k),
                             zigzag(node, false, 1, k)}) {
        addUnscaled(anyOfThree(kBigDressBurst), start).run(splineThrough(2, path));
    }
}

} // namespace veltrow
