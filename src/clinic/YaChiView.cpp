/*
 * Builds the patient's figure and the open mouth, and puts the mouth into its starting state for
 * this visit. addYaChi loads the layout and runs one init method per illness. Each goes through
 * showGroup, which compares the illness with JiBingManager's current list and returns the group
 * only if the patient has it. Many parts then start hidden or at an opacity that OpacityState
 * defines, so the patient and the illnesses must be chosen beforehand.
 */
#include "clinic/YaChiView.h"

#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/SkelvoManager.h"

#include <algorithm>
#include <array>

namespace veltrow {
namespace {

/// How the skeletal animations call the patients, by id.
constexpr std::array<const char*, BingRenId::kCount> kSkeletonWords{"shangban", "mote", "laoren", "haizi",
                                                                    "mao",      "gou",  "tuzi",   "niu"};

constexpr float kCloudShrink = 0.92f;
constexpr float kCloudBreathSeconds = 0.8f;

int patientId() {
    return BingRenManager::getInstance().getXuanZeBingRen();
}

// The four people share one mouth and each animal has its own: patient 3 gives "1234", patient 5
// gives "5". Ids above 8 use the cow's.
std::string mouthLayout(int patient) {
    const std::string who =
        BingRenId::isPerson(patient) ? "1234" : std::to_string(std::min(patient, BingRenId::kCow));
    return "m_csb/zhiliao_zui_" + who + ".csb";
}

void addAnimation(Node& holder, const std::string& name) {
    holder.addChild(
        SkelvoManager::getInstance().getActionNodeFromSkelvo(name, ALIGNTYPE::None, SCALETYPE::None));
}

} // namespace

void YaChiView::addBingRen() {
    const int patient = patientId();
    Node& figure = ui().addChild(
        ReaderManager::getNodeFromStudio("m_csb/zhiliao_renwu" + std::to_string(patient) + ".csb"));
    bingRenNode = figure;
    EffectManager::getInstance().addZhaYan(figure.child("xiaozui/yanpi"));
    EffectManager::getInstance().addZhaYan(figure.child("xiaozui_xiao/yanpi"));
    // Opacity 1 instead of hiding: the node is unseen but can still be hit.
    figure.child("dazui/zui").setOpacity(OpacityState::kEmpty);
    // Guards the lookup in the word table. Patient 5 gets "yayi_mao_yan" and "yayi_mao_zui"; an id
    // outside the table gets no skeletal animation.
    if (patient >= 1 && patient <= BingRenId::kCount) {
        const std::string stem =
            std::string("yayi_") + kSkeletonWords.at(static_cast<std::size_t>(patient - 1));
        addAnimation(figure.child("dazui/ren"), stem + "_yan");
        addAnimation(figure.child("dazui/ren_zui"), stem + "_zui");
    }
}

void YaChiView::addYaChi() {
    // Must come first, because the init methods below all search this node.
    yaChiNode = ui().addChild(ReaderManager::getNodeFromStudio(mouthLayout(patientId())));
    initHuangYa();
    initYaGou();
    initYaFeng();
    initQuChi();
    initDuanLie();
    initQueYa();
    initYaZhouYan();
    initZouXing();
    initKouChou();
    initNongBaoXiJun();
    initYaJieShi();
    initJiShengChong();
    yaChiNode->child("shui").setOpacity(OpacityState::kEmpty);
    yaChiNode->child("xishuiqi_par").setVisible(false);
}

// A null result means either that this mouth's layout lacks the group or that the patient does not
// have the illness. Callers need not tell them apart: in both cases there is nothing to prepare.
// The extras are looked up only once the group has been found.
Node* YaChiView::showGroup(int illness, std::string_view name,
                           std::initializer_list<std::string_view> extras) {
    Node* group = yaChiNode->find(name);
    if (!group) {
        return nullptr;
    }
    const bool isIll = std::ranges::count(JiBingManager::getInstance().xuanZeJiBing, illness) > 0;
    group->setVisible(isIll);
    for (const std::string_view extra : extras) {
        yaChiNode->child(extra).setVisible(isIll);
    }
    return isIll ? group : nullptr;
}

// Pieces and teeth are linked by tag: pieces tagged 3 and 7 leave just the teeth tagged 3 and 7.
// The list is filtered, the teeth themselves are not changed.
NodeList YaChiView::teethUnder(const Node& pieces) const {
    NodeList teeth = yaChiNode->child("yachi/ya").children();
    std::erase_if(teeth, [&](const Node& tooth) { return !pieces.findByTag(tooth.tag()); });
    return teeth;
}

void YaChiView::initHuangYa() {
    if (const Node* group = showGroup(JiBingId::kYellowTeeth, "huangya")) {
        // Unseen but open to hits, whereas the "liewen" children are switched off by visibility.
        setOpacityOfAll(group->child("tuliao").children(), OpacityState::kEmpty);
        setVisibilityOfAll(group->child("liewen").children(), false);
    }
}

void YaChiView::initYaGou() {
    if (const Node* group = showGroup(JiBingId::kPlaque, "yagou", {"yagou_zha"})) {
        setVisibilityOfAll(group->child("liewen").children(), false);
        // The extra node itself is shown with the group, so its children are held back by opacity
        // 0, which also keeps them from being hit.
        setOpacityOfAll(yaChiNode->child("yagou_zha").children(), OpacityState::kGone);
    }
}

// The returned group is ignored, because nothing inside it needs a starting state here.
void YaChiView::initYaFeng() {
    showGroup(JiBingId::kStuckFood, "yafeng");
}

void YaChiView::initQuChi() {
    showGroup(JiBingId::kCaries, "quchi");
}

void YaChiView::initDuanLie() {
    if (const Node* group = showGroup(JiBingId::kBrokenTooth, "duanlie", {"duanlie_xian", "duanlie_dian"})) {
        // The healthy teeth would otherwise show together with the broken pieces that stand for
        // them.
        setVisibilityOfAll(teethUnder(group->child("duanlie")), false);
        setOpacityOfAll(group->child("damo").children(), OpacityState::kEmpty);
        setOpacityOfAll(group->child("buya").children(), OpacityState::kGone);
        setOpacityOfAll(group->child("tianchong").children(), OpacityState::kEmpty);
        // showGroup has just made both parents visible; hiding the children lets them be shown one
        // by one later.
        setVisibilityOfAll(yaChiNode->child("duanlie_xian").children(), false);
        setVisibilityOfAll(yaChiNode->child("duanlie_dian").children(), false);
    }
}

void YaChiView::initQueYa() {
    if (const Node* group = showGroup(JiBingId::kMissingTooth, "queya")) {
        // Unlike the teeth under broken pieces, these stay visible nodes at opacity 1, so the gap
        // looks empty but can still be hit.
        setOpacityOfAll(teethUnder(*group), OpacityState::kEmpty);
    }
}

void YaChiView::initYaZhouYan() {
    if (const Node* group = showGroup(JiBingId::kPeriodontitis, "yazhouyan")) {
        setVisibilityOfAll(group->child("shangkou").children(), false);
    }
}

void YaChiView::initZouXing() {
    // Done before the illness is checked, so these children start hidden for every patient.
    setVisibilityOfAll(yaChiNode->child("xue").children(), false);
    if (const Node* group = showGroup(JiBingId::kMisalignedTeeth, "zouxing")) {
        setOpacityOfAll(group->child("tiesi").children(), OpacityState::kEmpty);
        // One level deeper than the other groups: each shape has children of its own, and those
        // carry the opacity.
        for (const Node& shape : group->child("waixing").children()) {
            setOpacityOfAll(shape.children(), OpacityState::kEmpty);
        }
    }
}

void YaChiView::initKouChou() {
    if (Node* cloud = showGroup(JiBingId::kBadBreath, "kouchou")) {
        // The layout's own scale is the resting size. At a rest of 0.5 the cloud shrinks to 0.46
        // and grows back, 1.6 s for a full breath.
        const float rest = cloud->scale().x;
        cloud->run(
            forever(scaleTo(kCloudBreathSeconds, rest * kCloudShrink), scaleTo(kCloudBreathSeconds, rest)));
    }
    // Outside the branch above, because "outuwu" has to be hidden whether or not the patient has
    // bad breath. The search skips mouths without the group.
    if (yaChiNode->find("kouchou")) {
        yaChiNode->child("outuwu").setVisible(false);
    }
}

void YaChiView::initNongBaoXiJun() {
    if (const Node* group = showGroup(JiBingId::kAbscess, "nongbaoxijun")) {
        for (Node& germ : group->children("xijun")) {
            // Each germ takes its present place as the base of its bobbing.
            bobGerm(germ);
        }
    }
}

void YaChiView::initYaJieShi() {
    if (const Node* group = showGroup(JiBingId::kCalculus, "yajieshi")) {
        group->child("liehen").setVisible(false);
    }
    // As with "outuwu", this node starts hidden even when the patient does have the illness.
    if (yaChiNode->find("yajieshi")) {
        yaChiNode->child("yajieshi_zha").setVisible(false);
    }
}

void YaChiView::initJiShengChong() {
    showGroup(JiBingId::kParasites, "jishengchong");
}

} // namespace veltrow
