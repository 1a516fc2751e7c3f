/*
 * Checks that a touch taken away by the system commits nothing on buttons that leave the game,
 * spend coins or ask for a video, and that a tap straight afterwards still works. Each table row
 * pairs a route, which plays the game up to the button and returns its node, with the host calls
 * its tap may make. Routes fill options before they first call game(), then wait out the
 * animations between their taps. The shared test knows a committed tap by those host calls or, for
 * a purchase, by the drop in coins.
 */
#include "app/UiLayer.h"
#include "bridge/HostCallbacks.h"
#include "bridge/RateUsView.h"
#include "bridge/YinSiZhengCeShuPingView.h"
#include "bridge/promotion/AppView.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "dormant/offers/KanShiPinNengLiangView.h"
#include "engine/http/Http.h"
#include "hosts/desktop/StandInServer.h"
#include "services/GouMaiBuGouView.h"
#include "services/GouMaiView.h"
#include "support/DecorationTest.h"
#include "support/TreatmentTest.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/ZhiLiaoView.h"

#include <regex>

namespace veltrow {
namespace {

using namespace testing;

constexpr double kSettleSeconds = 1;

class CancelledTouch;

/// A button whose tap leaves the game, spends coins or asks for a video.
struct CommittingButton {
    // Becomes part of the generated test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    /// Brings the game to the button.
    Node& (CancelledTouch::*show)();
    /// The host calls, one of which the tap makes. A purchase, which makes none, shows in the coins.
    const char* hostCalls = nullptr;
};

/// Each button is pressed and taken away by the system, then tapped.
class CancelledTouch : public TreatmentTest, public WithParamInterface<CommittingButton> {
public:
    Node& premiumTool() {
        // The coins have to cover the price, because the closing check of the shared test expects
        // the tap to lower them.
        options.saved.emplace("jinbi", 250);
        treat(BingRenId::kOfficeWorker, {JiBingId::kYellowTeeth});
        playTo(GAME_STEP::HuangYaPlaceLamp);
        finger().tap(tray().tool("ziwaideng", 2));
        game().wait(kSettleSeconds);
        return game().node<GouMaiView>().ui().child("goumai");
    }
    Node& shortOfCoins() {
        // With a silent host the route itself reports a video as ready, through withAVideoReady().
        options.silentHost = true;
        game().wait(kSettleSeconds);
        UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
        return withAVideoReady("kanshipin");
    }
    Node& itemForCoins() {
        options.saved.emplace("jinbi", 150);
        decorate(false);
        tapTool("penqiang");
        return cellInSight(game(), 6);
    }
    Node& itemForAVideo() {
        options.silentHost = true;
        decorate(true);
        tapTool("maozi");
        game().tell(HostCallback::kVideoReady);
        return cellInSight(game(), 3);
    }
    Node& payForAVideo() {
        options.silentHost = true;
        treat(BingRenId::kOfficeWorker, {JiBingId::kYellowTeeth});
        playToTheEnd();
        finger().tap(game().node("dazui/zui"));
        game().wait(1.5);
        // Either of two buttons may be up. The choice is made before the video is reported ready,
        // as arguments are evaluated before the call.
        return withAVideoReady(game().shows("shipin4") ? "shipin4" : "shipin3");
    }
    Node& offerOfEnergy() {
        options.silentHost = true;
        game().wait(kSettleSeconds);
        UiLayer::getInstance().addSUINode(create<KanShiPinNengLiangView>());
        return withAVideoReady("kan");
    }
    Node& exitDialog(std::string_view button) {
        toHome();
        game().back();
        game().wait(kSettleSeconds);
        return game().node(button);
    }
    Node& leave() { return exitDialog("tuichu"); }
    Node& exitDialogsMoreApps() { return exitDialog("more_apps"); }
    // The apps in the dialog come from the server, so it has to be running and its answers in
    // before the dialog opens.
    Node& exitDialogsApp() {
        withServer();
        return exitDialog("gengduo").childAt(0);
    }
    Node& moreGames() {
        toHome();
        return game().node("moregames");
    }
    Node& moreAppsPanelsApp() {
        withServer();
        finger().tap(moreGames());
        game().wait(3);
        return game().node("gundong/xin").childAt(0);
    }
    Node& homeBadgesApp() {
        withServer();
        toHome();
        game().wait(2);
        return findAny(game().node("addMoreView"), "root")->childAt(0);
    }
    Node& showScreensApp() {
        withServer();
        openScreen(CURRENTSCENE::ZhanShi);
        game().wait(3);
        return game().node("kuang_root").childAt(0);
    }
    Node& rating() {
        options.silentHost = true;
        options.saved["pingfen_chuxiannum"] = 2;
        game().wait(2.5);
        return game().node("kuang/queding");
    }
    Node& rateUs() {
        toHome();
        return game().node<RateUsView>().ui().child("common");
    }
    Node& policy() {
        toHome();
        return game().node<YinSiZhengCeShuPingView>().ui().child("yinsizhengce").childByTag(1);
    }
    Node& barsHostPage() {
        openScreen(CURRENTSCENE::XuanZe);
        finger().tap(*findAny(ButtonLayer::getInstance(), "set_on"));
        game().wait(kSettleSeconds);
        return *findAny(ButtonLayer::getInstance(), "common");
    }

protected:
    /// A non-silent host closes the splash at once.
    void toHome() { game().wait(6); }
    // Has to be a route's first step, since the address must be in options before game() is
    // called. Waiting until no request is busy lets the app lists arrive. A failed assertion
    // leaves this helper alone; the calling route carries on.
    void withServer() {
        options.server = server.emplace().address();
        game();
        ASSERT_TRUE(game().waitUntil([] { return !http().busy(); }));
    }
    // A patient is seated before the change of scene, so that the new screen finds one. The waits
    // on both sides let the old screen and then the new one settle.
    void openScreen(CURRENTSCENE scene) {
        game().wait(kSettleSeconds);
        seatSomePatient();
        ScreenManager::getInstance().changeScene(scene, false);
        game().wait(kSettleSeconds);
    }
    // The outfit page lies one tap on "next" behind the page that opens first.
    void decorate(bool outfit) {
        openScreen(CURRENTSCENE::ZhuangShi);
        game().wait(1.6);
        tapAndSettle(game().node("xiao/dianji"));
        if (outfit) {
            tapAndSettle(*findAny(ButtonLayer::getInstance(), "next"));
        }
    }
    void tapTool(const std::string& name) { tapAndSettle(game().node("tool1/" + name)); }
    void tapAndSettle(Finger::Spot spot) {
        finger().tap(spot);
        game().wait(1.7);
    }
    // The report comes before the lookup, with time in between for the screen to react to it.
    Node& withAVideoReady(std::string_view button) {
        game().tell(HostCallback::kVideoReady);
        game().wait(kSettleSeconds);
        return game().node(button);
    }

    bool hasCalledHost(const char* pattern) {
        const std::regex calls(pattern);
        // The pattern must match a whole call: "onApp|onDownApp" accepts either name, but not a
        // longer one that contains it.
        return std::ranges::any_of(events.hostCalls(),
                                   [&](const std::string& call) { return std::regex_match(call, calls); });
    }
    /// The view whose button it is.
    static const BaseView* ownerOf(const Node& button) {
        // The search starts at the parent, so a button that is itself a view does not count as its
        // own owner. Without a view above it the result is null, and the test skips its click node
        // check.
        for (const Node* node = button.parent(); node; node = node->parent()) {
            if (const auto* view = dynamic_cast<const BaseView*>(node)) {
                return view;
            }
        }
        return nullptr;
    }

    std::optional<StandInServer> server;
};

TEST_P(CancelledTouch, DoesNothingAndTheNextTapStillWorks) {
    const CommittingButton& button = GetParam();
    // A handle rather than a reference, because the press may remove the button with its dialog;
    // the handle then tests as false instead of dangling.
    const Handle<> pressed = (this->*button.show)();
    const Vec2 spot = centreOf(*pressed);
    const Vec2 restScale = pressed->scale();
    const int actions = pressed->actionCount();
    const int coins = store().getInt("jinbi");
    // Drops the calls made on the way to the button, so that what is recorded from here on stems
    // from the touches below.
    events.clear();

    finger().down(spot);
    finger().cancel();
    game().step();
    ASSERT_TRUE(pressed) << "the button has gone with its dialog";
    EXPECT_EQ(pressed->actionCount(), actions) << "a squash stops whatever the button did";
    // A button that is animated at rest may have another scale by now, so the scales are compared
    // for still buttons alone.
    if (actions == 0) {
        EXPECT_EQ(pressed->scale(), restScale);
    }
    // Gives a delayed effect time to show up before host calls and coins are checked.
    game().wait(kSettleSeconds);
    EXPECT_THAT(events.hostCalls(), IsEmpty());
    EXPECT_EQ(store().getInt("jinbi"), coins);
    ASSERT_TRUE(pressed);
    if (const BaseView* owner = ownerOf(*pressed)) {
        // A click node left over from the cancelled press could upset the next touch.
        EXPECT_EQ(owner->getClickNode(), nullptr);
    }

    finger().tap(spot);
    game().wait(kSettleSeconds);
    // Rows without host calls, the two purchases, are judged by their coins instead.
    if (button.hostCalls) {
        EXPECT_TRUE(hasCalledHost(button.hostCalls)) << testing::PrintToString(events.hostCalls());
    } else {
        EXPECT_LT(store().getInt("jinbi"), coins);
    }
}

constexpr const char* kVideo = "showRewardVideo";
constexpr const char* kApp = "onApp|onDownApp";

const CommittingButton kCommittingButtons[] = {
    {"PremiumTool", &CancelledTouch::premiumTool},
    {"ShortOfCoins", &CancelledTouch::shortOfCoins, kVideo},
    {"ItemForCoins", &CancelledTouch::itemForCoins},
    {"ItemForAVideo", &CancelledTouch::itemForAVideo, kVideo},
    {"PayForAVideo", &CancelledTouch::payForAVideo, kVideo},
    {"OfferOfEnergy", &CancelledTouch::offerOfEnergy, kVideo},
    {"Leave", &CancelledTouch::leave, "onExit"},
    {"ExitDialogsApp", &CancelledTouch::exitDialogsApp, kApp},
    {"MoreAppsPanelsApp", &CancelledTouch::moreAppsPanelsApp, kApp},
    {"HomeBadgesApp", &CancelledTouch::homeBadgesApp, kApp},
    {"ShowScreensApp", &CancelledTouch::showScreensApp, kApp},
    {"Rating", &CancelledTouch::rating, "onCommon"},
    {"RateUs", &CancelledTouch::rateUs, "onCommon"},
    {"Policy", &CancelledTouch::policy, "onYinSiZhengCe"},
    {"BarsHostPage", &CancelledTouch::barsHostPage, "showCommon"},
};

INSTANTIATE_TEST_SUITE_P(Buttons, CancelledTouch, ValuesIn(kCommittingButtons),
                         [](const TestParamInfo<CommittingButton>& info) { return info.param.name; });

using CancelledTouchInTheGame = CancelledTouch;

// These two buttons do act on a cancel, as opening a panel leaves nothing to undo but a press on
// back. Being a plain fixture test it has no parameter, so GetParam() must not be called here.
// Each round closes its panel, so that the next one cannot pass on a panel that was already open.
TEST_F(CancelledTouchInTheGame, OpensTheMoreAppsPanelAsAReleaseWould) {
    for (Node& (CancelledTouch::*show)() :
         {&CancelledTouch::moreGames, &CancelledTouch::exitDialogsMoreApps}) {
        const Handle<> button = (this->*show)();
        finger().down(centreOf(*button));
        finger().cancel();
        game().wait(kSettleSeconds);
        ASSERT_TRUE(game().find<AppView>()) << button->name();
        game().back();
        game().wait(kSettleSeconds);
        ASSERT_FALSE(game().find<AppView>());
    }
}

} // namespace
} // namespace veltrow
