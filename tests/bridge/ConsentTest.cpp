/*
 * Checks what the consent screen, its permission panel, the customer service view and the policy
 * buttons save and which host calls they make. Consent starts with nothing saved, so the question
 * comes up, while ParentButtons keeps the fixture's saved data and works on views added to the
 * scene by hand. What one run saves is seen by the next.
 */
#include "app/LogoView.h"
#include "bridge/KeFuBtnView.h"
#include "bridge/KeFuView.h"
#include "bridge/YinSiView.h"
#include "bridge/YinSiZhengCeHengPingView.h"
#include "bridge/YinSiZhengCeShuPingView.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

using testing::ElementsAre;

class Consent : public ServiceTest {
protected:
    // Runs before the game is first asked for, so the game starts without a saved consent.
    Consent() { options.saved.clear(); }
};

using ParentButtons = ServiceTest;

TEST_F(Consent, OnlyAgreeingIsRemembered) {
    inEarlierRun([&] {
        game();
        events.clear();
        for (const char* button : {"yinsi_lianjie", "yinsi_ertong_lianjie", "di/disagree"}) {
            press(button);
        }
        EXPECT_THAT(events.hostCalls(), ElementsAre("onYinSiZhengCe", "onYinSiZhengCeErTong", "onExit"));
    });
    // The links and the refusal of the earlier run saved no consent, so the question is back, and
    // the host has not yet been told to initialise.
    inEarlierRun([&] {
        ASSERT_TRUE(game().find<YinSiView>());
        EXPECT_EQ(events.count("host", "onAllInit"), 0);
        finger().tap(game().node("agree"));
        EXPECT_TRUE(game().find<LogoView>());
        EXPECT_FALSE(game().shows("set_on"));
    });
    EXPECT_FALSE(game().find<YinSiView>());
    EXPECT_TRUE(store().getBool("isAuthority"));
}

TEST_F(Consent, ThePermissionPanelAsksTheHostWhenItsSwitchIsOn) {
    // The panel is brought up by hand in place of the first page.
    game().node("di").setVisible(false);
    game().node("quanxian_root").setVisible(true);
    // The switch is turned off and on again; its last position decides, so confirming asks the
    // host once.
    press("btn_disagree");
    press("btn_agree");
    press("btn_ok");
    EXPECT_EQ(events.count("host", "showAuthority"), 1);
    EXPECT_TRUE(game().find<LogoView>());
}

TEST_F(ParentButtons, CustomerServiceRemembersItsSwitch) {
    options.saved["isAuthority"] = true;
    game().scene().add<KeFuBtnView>();
    press("kefu");
    press("btn_disagree");
    EXPECT_FALSE(store().getBool("isAuthority"));
    press("close");
    EXPECT_FALSE(game().find<KeFuView>());
    // A fresh view must show the switch as it was saved, not in its default position.
    press("kefu");
    EXPECT_FALSE(game().shows("btn_disagree"));
    press("btn_agree");
    EXPECT_TRUE(store().getBool("isAuthority"));
}

TEST_F(ParentButtons, ThePolicyButtonActsWhenTheFingerLiftsOnIt) {
    Node& scene = game().scene();
    const BaseView* views[] = {&scene.add<YinSiZhengCeShuPingView>(), &scene.add<YinSiZhengCeHengPingView>()};
    for (const BaseView* view : views) {
        events.clear();
        const Node& variants = view->ui().child("yinsizhengce");
        EXPECT_FALSE(variants.childByTag(2).isVisible());
        // The drag begins on the button but lifts elsewhere and must not count; the tap after it
        // gives the single call.
        finger().drag(variants.childByTag(1), {340, 600});
        finger().tap(variants.childByTag(1));
        EXPECT_EQ(events.count("host", "onYinSiZhengCe"), 1);
    }
}

} // namespace
} // namespace veltrow
