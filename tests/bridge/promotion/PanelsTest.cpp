#include "bridge/promotion/Panels.h"

#include "bridge/PingFenView.h"
#include "bridge/SDKManager.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/MoreGamesBtnView.h"
#include "hosts/desktop/StandInServer.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

using namespace testing;

class PanelsTest : public ClinicTest {
protected:
    PanelsTest() { options.server = server.address(); }

    /// Goes there from the home screen, once every icon is in.
    void goTo(CURRENTSCENE scene) {
        game().wait(6);
        ASSERT_TRUE(game().waitUntil([] { return !http().busy(); }));
        open(scene);
        game().wait(1);
    }
    void back() {
        game().back();
        game().wait(1);
    }
    Node& in(std::string_view panel, std::string_view path) { return *findAny(game().node(panel), path); }
    static bool wantsBanner() { return SDKManager::getInstance().getBannerVisible(); }

    void expectTapOpens(const Node& cell, const AppList& list) {
        const auto app = std::ranges::find(list, cell.name(), &APP_TYPE::app_name);
        ASSERT_NE(app, list.end()) << cell.name();
        finger().tap(cell);
        EXPECT_EQ(game().host().lastText, app->is_recommend ? app->package : app->app_link);
    }
    static std::set<std::string> shownNames(const Node& cells) {
        std::set<std::string> names;
        for (const Node& cell : cells.children()) {
            if (cell.isShown()) {
                names.insert(cell.name());
            }
        }
        return names;
    }
    static AppManager& apps() { return AppManager::getInstance(); }

    StandInServer server;
};

TEST_F(PanelsTest, TheBarsButtonOpensAPageThatScrollsToItsLastAppAndGivesTheBannerBack) {
    goTo(CURRENTSCENE::XuanZe);
    tap(*findAny(game().node<MoreGamesBtnView>(), "moregames"));
    game().wait(3);
    EXPECT_FALSE(wantsBanner());
    const Node& rows = game().node("gundong/gengduo");
    const Node& lastRow = rows.childByTag(4).child("gengduo");
    EXPECT_THAT(shownNames(lastRow), SizeIs(2));
    const auto isBadge = [](const Node& node) { return factsOf(node).picture == "apps/more_new.png"; };
    EXPECT_THAT(descendants(rows, isBadge), SizeIs(6));
    for (const int place : apps().Bottom_New()) {
        EXPECT_THAT(descendants(*findAny(rows, apps().huobaoList()[place].app_name), isBadge), SizeIs(1));
    }
    const std::set<int> groups[] = {{1, 4, 6, 11}, {2, 5, 8, 12},  {3, 6, 8, 11},
                                    {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};
    const Node& newCells = game().node("gundong/xin");
    for (int place = 0; place < newCells.childCount(); ++place) {
        EXPECT_THAT(descendants(newCells.childAt(place), isBadge),
                    SizeIs(groups[apps().badgeGroup()].count(place)));
    }

    const Node& first = newCells.childAt(0);
    finger().drag(first, centreOf(first) + Vec2{25, 0});
    EXPECT_EQ(game().host().lastText, "");
    expectTapOpens(first, apps().xinList());
    for (int stroke = 0; stroke < 2; ++stroke) {
        finger().drag({340, 100}, {340, 1000});
    }
    game().wait(1);
    EXPECT_NEAR(centreOf(in(kAppViewName, "end")).y, 20, 1);
    expectTapOpens(lastRow.childAt(1), apps().huobaoList());

    tap(in(kAppViewName, "close"));
    game().wait(0.5);
    EXPECT_FALSE(isUp<AppView>());
    EXPECT_TRUE(wantsBanner());
}

TEST_F(PanelsTest, TheBackKeyOpensOneExitDialogAndClosesOnlyThePanelOverIt) {
    goTo(CURRENTSCENE::XuanZe);
    awaitPatient();
    // However many popups came before, the dialog is asked before the one it covers.
    for (int count = 0; count < 10; ++count) {
        tap("bingren");
        tap("close");
    }
    tap("bingren");
    back();
    back();
    ASSERT_THAT(game().scene().children(kTuiChuViewName), SizeIs(1));
    const Node& cells = in(kTuiChuViewName, "gengduo");
    EXPECT_THAT(shownNames(cells), SizeIs(3));
    EXPECT_EQ(in(kTuiChuViewName, "loading_node").childCount(), 0);
    expectTapOpens(cells.childAt(2), apps().tuichuList());

    tap("more_apps");
    ASSERT_TRUE(isUp<AppView>());
    tap("tuichu");
    EXPECT_EQ(events.count("host", "onExit"), 0) << "the panel covers it";
    back();
    EXPECT_FALSE(isUp<AppView>());
    EXPECT_FALSE(wantsBanner());
    tap("tuichu");
    EXPECT_EQ(events.count("host", "onExit"), 1);
    tap(in(kTuiChuViewName, "close"));
    EXPECT_FALSE(game().find(kTuiChuViewName));
    EXPECT_TRUE(wantsBanner());
}

TEST_F(PanelsTest, TheHomeButtonsBadgeOpensItsAppsAndTheHomeGetsNoBanner) {
    goTo(CURRENTSCENE::Home);
    game().wait(2);
    const Node& slots = in("addMoreView", "root");
    expectTapOpens(slots.childAt(0), apps().xinList());
    expectTapOpens(slots.childAt(2), apps().huobaoList());
    EXPECT_FALSE(isUp<AppView>());
    tap("moregames");
    ASSERT_TRUE(isUp<AppView>());
    back();
    EXPECT_FALSE(isUp<AppView>());
    EXPECT_FALSE(wantsBanner());
    tap("common");
    EXPECT_EQ(events.count("host", "onCommon"), 1);
}

TEST_F(PanelsTest, TheShowScreensBoxStaysBehindADialogThatCameFirst) {
    goTo(CURRENTSCENE::XuanZe);
    seat(1, {1});
    open(CURRENTSCENE::ZhanShi);
    back();
    game().wait(2);
    EXPECT_LT(game().node(kCaiViewName).z(), game().node(kTuiChuViewName).z());
    tap(in(kTuiChuViewName, "close"));
    EXPECT_FALSE(wantsBanner());

    const Node& slots = game().node("kuang_root");
    EXPECT_THAT(shownNames(slots), SizeIs(slots.childCount()));
    expectTapOpens(slots.childAt(4), apps().huobaoList());
    tap("btn_more");
    ASSERT_TRUE(isUp<AppView>());
    back();
    EXPECT_FALSE(wantsBanner());
    tap("btn_close");
    EXPECT_FALSE(game().find(kCaiViewName));
    EXPECT_TRUE(wantsBanner());
}

TEST_F(PanelsTest, WithTheServerDownEveryPanelStillCloses) {
    options.server = StandInServer().address();
    goTo(CURRENTSCENE::XuanZe);
    seat(1, {1});
    open(CURRENTSCENE::ZhanShi);
    game().wait(3);
    back();
    tap("more_apps");
    ASSERT_TRUE(isUp<AppView>());
    EXPECT_TRUE(Autoplayer(game()).playUntil(wantsBanner, 10));
    EXPECT_EQ(events.count("host", "onExit"), 0);
}

TEST_F(PanelsTest, TheBackKeyDoesNothingBeforeConsent) {
    options.saved = {};
    back();
    EXPECT_FALSE(game().find(kTuiChuViewName));
}

using RatingTest = ClinicTest;

TEST_F(RatingTest, ThePromptComesOnceARunUntilItIsConfirmed) {
    const auto answer = [this](std::string_view button) {
        options.silentHost = true;
        game().wait(2.5);
        tap(button);
        ScreenManager::getInstance().changeScene(CURRENTSCENE::Home, false);
        game().wait(3);
        EXPECT_FALSE(isUp<PingFenView>());
    };
    inEarlierRun([&] {
        options.saved["pingfen_chuxiannum"] = 2;
        answer("quxiao");
        EXPECT_EQ(events.count("host", "onCommon"), 0);
    });
    answer("queding");
    EXPECT_EQ(events.count("host", "onCommon"), 1);
    EXPECT_TRUE(store().getBool("pingfen_ispingfen"));
    EXPECT_EQ(store().getInt("pingfen_chuxiannum", -1), 0);
}

} // namespace
} // namespace veltrow
