#include "services/EffectManager.h"

#include "app/EffectLayer.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "framework/Design.h"
#include "services/RandomSeconds.h"
#include "services/SoundManager.h"

namespace veltrow {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kJumpHeight = 50;

/// One screen's width towards the side that the node is nearer to.
Vec2 towardsNearerSide(const Node& node) {
    return {node.x() >= kDesignSize.width / 2 ? kDesignSize.width : -kDesignSize.width, 0};
}

Owned<Action> fullTurn(float halfTurnSeconds) {
    return sequence(rotateTo(halfTurnSeconds, 180), rotateTo(halfTurnSeconds, 360));
}

Sprite& coverWindow(std::string_view picture, int opacity) {
    Sprite& cover = EffectLayer::getInstance().addChild(create<Sprite>(picture), EffectLayer::kCurtainZ);
    cover.setPosition(windowSize().centre());
    cover.stretchTo(windowSize());
    cover.setOpacity(opacity);
    return cover;
}

} // namespace

EffectManager& EffectManager::getInstance() {
    static EffectManager instance;
    return instance;
}

void EffectManager::playToFlatToInit(Node& node, float sx, float sy) {
    node.stopActions();
    node.run(sequence(scaleTo(0.1f, {1.1f * sx, 0.7f * sy}), scaleTo(0.1f, {0.9f * sx, 1.1f * sy}),
                      scaleTo(0.1f, {sx, sy})));
}

void EffectManager::playBySmallToBig(Node& node, float sx, float sy) {
    node.stopActions();
    node.setScale(0);
    node.run(scaleTo(0.5f, {sx, sy}));
}

void EffectManager::playByBigToSmall(Node& node, float sx, float sy) {
    node.stopActions();
    node.setScale({sx, sy});
    node.run(scaleTo(0.3f, 0));
}

void EffectManager::addToBigUI(Node& node) {
    node.stopActions();
    node.setVisible(true);
    node.setScale(0);
    node.run(scaleTo(0.5f, 1, Ease::BackOut));
}

void EffectManager::removeToBigUI(Node& node) {
    node.stopActions();
    node.run(scaleTo(0.5f, 0, Ease::BackIn));
}

void EffectManager::playShake(Node& node) {
    node.run(forever(rotateTo(0.5f, -20), rotateTo(0.5f, 20)));
}

void EffectManager::playScale(Node& node, float sx, float sy) {
    node.run(forever(scaleTo(0.5f, {0.9f * sx, 0.95f * sy}), scaleTo(0.5f, {1.1f * sx, 1.05f * sy})));
}

void EffectManager::playFade(Node& node) {
    // Never quite opaque: views take opacity 255 to mean "ready for a tap".
    node.run(forever(fadeTo(0.3f, 180), fadeTo(0.3f, Node::kOpaque - 1)));
}

void EffectManager::addZhaYan(Node& node) {
    const float openSeconds = randomSeconds(2.5f, 3);
    node.run(forever(hide(), delay(openSeconds), show(), delay(0.1f)));
}

void EffectManager::addXuanZhuan(Node& node, float halfTurnSeconds) {
    node.run(forever(fullTurn(halfTurnSeconds), call([&node] { node.setRotation(0); })));
}

void EffectManager::addHuXi(Node& node, float sx, float sy) {
    node.run(forever(scaleTo(0.8f, {0.95f * sx, 1.05f * sy}), scaleTo(0.8f, {sx, sy})));
}

void EffectManager::addQuan(Node& node) {
    Sprite& ring = node.addChild(create<Sprite>("list_yes_3.png"), -1);
    ring.setName("guangquan");
    ring.setScale(1.5f);
    ring.setPosition(node.size().centre());
    addXuanZhuan(ring, 2);
}

void EffectManager::playJump(Node& node, int times) {
    node.run(times == 0 ? forever(jumpTo(0.3f, node.position(), kJumpHeight))
                        : repeat(times, jumpTo(0.5f, node.position(), kJumpHeight)));
}

void EffectManager::addDiaoLuo(Node& node, float dy) {
    node.run(moveTo(0.3f, node.position()));
    node.setY(node.y() + dy);
}

void EffectManager::addToolEffect(Node& node, bool wobble) {
    SoundManager::getInstance().playAddTool();
    const Vec2 home = node.position();
    node.setVisible(true);
    node.setPosition(home + towardsNearerSide(node));
    node.run(sequence(moveTo(kSlideSeconds, home), call([this, &node, wobble] {
                          if (wobble) {
                              playShake(node);
                          }
                      })));
}

void EffectManager::removeToolEffect(Node& node) {
    node.run(sequence(moveTo(kSlideSeconds, node.position() + towardsNearerSide(node)), hide()));
}

void EffectManager::addPinTu(Node& node) {
    node.run(sequence(scaleTo(0.5f, 1.2f), delay(0.2f), together(scaleTo(0.6f, 1), fullTurn(0.3f))));
}

Sprite& EffectManager::addDuiGou(Node& node, float scale) {
    Sprite& tick = node.add<Sprite>("duigou.png");
    tick.setName("duigou");
    tick.setAnchor({0.5f, 0});
    tick.setPosition({node.size().width / 2, 0});
    tick.setScale(scale);
    tick.setRotation(-node.rotation());
    playToFlatToInit(tick);
    return tick;
}

void EffectManager::playLoading(ProgressBar& bar, float percent) {
    constexpr int kSteps = 10;
    const float from = bar.percent();
    ActionList steps;
    for (int step = 1; step <= kSteps; ++step) {
        const float reached = std::lerp(from, percent, static_cast<float>(step) / kSteps);
        steps.push_back(sequence(delay(0.02f), call([&bar, reached] { bar.setPercent(reached); })));
    }
    bar.run(sequence(std::move(steps)));
}

void EffectManager::addPrintScreen() {
    constexpr int kDim = 100;
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");
    coverWindow("printscreen/effect.png", kDim)
        .run(sequence(repeat(2, sequence(fadeTo(0.05f, Node::kOpaque), fadeTo(0.05f, kDim))), removeSelf()));
}

void EffectManager::addZhuanChang() {
    coverWindow("hei.png", 0)
        .run(sequence(fadeTo(0.5f, Node::kOpaque), delay(1), fadeTo(0.5f, 0), removeSelf()));
}

void EffectManager::addLabel(const std::string& text, Vec2 position) {
    constexpr float kFontSize = 24;
    Label& label = EffectLayer::getInstance().add<Label>(text, Lettering{kFontSize});
    label.setColor(kBlack);
    label.setPosition(position);
    label.run(sequence(together(fadeTo(2, 0), moveBy(2, {0, 300})), removeSelf()));
}

void EffectManager::addPaoPaoPo(const Node& node) {
    SoundManager::getInstance().playEffect("NTPNG/Nc/qipao.mp3");
    Sprite& bubble = EffectLayer::getInstance().add<Sprite>("NTPNG/Nc/shouhuo_po.png");
    bubble.setPosition(node.worldPosition());
    bubble.setScale(0.2f * interfaceFactor());
    bubble.run(sequence(together(fadeTo(0.1f, 0), scaleTo(0.1f, 0.3f * interfaceFactor())), removeSelf()));
}

} // namespace veltrow
