#include "bridge/promotion/Panels.h"

#include "bridge/PingFenView.h"
#include "bridge/SDKManager.h"
#include "bridge/promotion/AddMoreView.h"
#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/CaiNiXiHuanView.h"
#include "bridge/promotion/MoreGamesBtnView.h"
#include "bridge/promotion/TuiChuView.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"
#include "engine/widget/TextWrap.h"
#include "hosts/desktop/StandInServer.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

using namespace testing;

class PanelsTest : public ClinicTest {
protected:
    // The server is started with its twists before its address goes into the options, so derived
    // fixtures pass their twists up here instead of changing the server later.
    explicit PanelsTest(StandInTwists twists = {}) : server(Files::besideProgram(), std::move(twists)) {
        options.server = server.address();
    }

    /// Goes there from the home screen, once every icon is in.
    void goTo(CURRENTSCENE scene) {
        // The client is also idle before it has begun, so time passes before idleness is taken to
        // mean that the icons are in.
        game().wait(6);
        ASSERT_TRUE(game().waitUntil([] { return !http().busy(); }));
        open(scene);
        game().wait(1);
    }
    void back() {
        game().back();
        game().wait(1);
    }
    // The path must exist below the panel, since the result is dereferenced at once.
    Node& in(std::string_view panel, std::string_view path) { return *findAny(game().node(panel), path); }
    // Tells whether the game asks for a banner, not whether one is loaded.
    static bool wantsBanner() { return SDKManager::getInstance().getBannerVisible(); }

    void expectTapOpens(const Node& cell, const AppList& list) {
        // Cells carry the full name of their app, which leads back to its entry. If two apps
        // shared a name, the first would be taken.
        const auto app = std::ranges::find(list, cell.name(), &APP_TYPE::app_name);
        ASSERT_NE(app, list.end()) << cell.name();
        finger().tap(cell);
        // A recommended app is opened by its package, another by its link.
        EXPECT_EQ(game().host().lastText, app->is_recommend ? app->package : app->app_link);
    }
    // Being a set, the result also shows repeats: three cells with the same app would give a size
    // of 1.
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
    // Row tags count from 0. The 18 hot apps fill four rows of four, which leaves two for the row
    // with tag 4.
    const Node& lastRow = rows.childByTag(4).child("gengduo");
    EXPECT_THAT(shownNames(lastRow), SizeIs(2));
    const auto isBadge = [](const Node& node) { return factsOf(node).picture == "apps/more_new.png"; };
    EXPECT_THAT(descendants(rows, isBadge), SizeIs(6));
    for (const int place : apps().Bottom_New()) {
        EXPECT_THAT(descendants(*findAny(rows, apps().huobaoList()[place].app_name), isBadge), SizeIs(1));
    }
    // The places of the new apps that bear a badge, for each badge group. With group 0, the cells
    // 1, 4, 6 and 11 must have one badge and the others none.
    const std::set<int> groups[] = {{1, 4, 6, 11}, {2, 5, 8, 12},  {3, 6, 8, 11},
                                    {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};
    const Node& newCells = game().node("gundong/xin");
    for (int place = 0; place < newCells.childCount(); ++place) {
        EXPECT_THAT(descendants(newCells.childAt(place), isBadge),
                    SizeIs(groups[apps().badgeGroup()].count(place)));
    }

    const Node& first = newCells.childAt(0);
    // Moving 25 units aside before lifting makes this a drag, so no app may open. The tap that
    // follows shows that the cell does react.
    finger().drag(first, centreOf(first) + Vec2{25, 0});
    EXPECT_EQ(game().host().lastText, "");
    expectTapOpens(first, apps().xinList());
    // Two strokes of 900 units each push the page to its end, where it must stop with "end" close
    // to 20.
    for (int stroke = 0; stroke < 2; ++stroke) {
        finger().drag({340, 100}, {340, 1000});
    }
    EXPECT_TRUE(game().node<AppView>().touchLast() == (Vec2{340, 1000}))
        << "where the page last saw the finger";
    game().wait(1);
    EXPECT_NEAR(centreOf(in(kAppViewName, "end")).y, 20, 1);
    // The second cell of the last row is the very last app, so this also shows that it can be
    // reached.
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
    // This popup stays open, so that the dialog has something to cover when the back key is
    // pressed.
    tap("bingren");
    back();
    back();
    // The key was pressed twice, but the second press must not add another dialog.
    ASSERT_THAT(game().scene().children(kTuiChuViewName), SizeIs(1));
    const Node& cells = in(kTuiChuViewName, "gengduo");
    EXPECT_THAT(shownNames(cells), SizeIs(3));
    EXPECT_EQ(in(kTuiChuViewName, "loading_node").childCount(), 0);
    expectTapOpens(cells.childAt(2), apps().tuichuList());

    tap("more_apps");
    ASSERT_TRUE(isUp<AppView>());
    tap("tuichu");
    EXPECT_EQ(events.count("host", "onExit"), 0) << "the panel covers it";
    // Closes the panel on top and leaves the dialog up, which is why the banner stays unwanted.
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
    // The badge mixes two lists: its first slot takes a new app and its third a hot one.
    expectTapOpens(slots.childAt(0), apps().xinList());
    expectTapOpens(slots.childAt(2), apps().huobaoList());
    EXPECT_FALSE(isUp<AppView>());
    tap("moregames");
    ASSERT_TRUE(isUp<AppView>());
    back();
    EXPECT_FALSE(isUp<AppView>());
    // Elsewhere closing the last panel brings the banner back; the home screen goes without.
    EXPECT_FALSE(wantsBanner());
    tap("common");
    EXPECT_EQ(events.count("host", "onCommon"), 1);
}

TEST_F(PanelsTest, TheShowScreensBoxStaysBehindADialogThatCameFirst) {
    goTo(CURRENTSCENE::XuanZe);
    seat(1, {1});
    open(CURRENTSCENE::ZhanShi);
    // The key is pressed before the box has come up, so the dialog is there first and the box must
    // slip in below it.
    back();
    game().wait(2);
    EXPECT_LT(game().node(kCaiViewName).z(), game().node(kTuiChuViewName).z());
    tap(in(kTuiChuViewName, "close"));
    // The box is still open underneath and goes on holding the banner back.
    EXPECT_FALSE(wantsBanner());

    const Node& slots = game().node("kuang_root");
    // Each slot is filled, and no app appears twice.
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
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    options.server = StandInServer().address();
    goTo(CURRENTSCENE::XuanZe);
    seat(1, {1});
    open(CURRENTSCENE::ZhanShi);
    game().wait(3);
    back();
    tap("more_apps");
    ASSERT_TRUE(isUp<AppView>());
    // With the exit dialog, the page of apps and the box stacked up, the banner is wanted again
    // only after all of them are closed. The player has to manage that without leaving the game.
    EXPECT_TRUE(Autoplayer(game()).playUntil(wantsBanner, 10));
    EXPECT_EQ(events.count("host", "onExit"), 0);
}

TEST_F(PanelsTest, TheBackKeyDoesNothingBeforeConsent) {
    // Without saved data the run begins at the consent screen.
    options.saved = {};
    back();
    EXPECT_FALSE(game().find(kTuiChuViewName));
}

/// A place that shows promoted apps, and the app whose icon is never to be had there.
struct DeadIconCase {
    const char* place;
    // Counts from 0, while the app's app_id is one higher: 6 means the app with id 7.
    int deadApp;
    DeadIcon why;
    std::function<Node&()> open;
    /// Its cells that are to be filled, in the order of filling; fewer while it is still building them.
    std::function<std::vector<Node*>(const Node& view)> cells;
    // The number of cells that must be there before the view counts as filled.
    std::size_t cellCount;
};

std::vector<Node*> firstChildren(const Node* parent, int count) {
    std::vector<Node*> cells;
    // A missing parent gives no cells, and so does a count of zero or less; both happen while a
    // view is being built.
    for (int index = 0; parent && index < std::min(count, parent->childCount()); ++index) {
        cells.push_back(&parent->childAt(index));
    }
    return cells;
}

/// The 12 new apps, then the 18 hot apps in rows of four.
std::vector<Node*> moreAppsCells(const Node& panel) {
    std::vector<Node*> cells = firstChildren(findAny(panel, "gundong/xin"), 12);
    const Node& rows = *findAny(panel, "gundong/gengduo");
    for (int row = 0; row < rows.childCount(); ++row) {
        // The count is what remains of the 18 apps: 18 in row 0, where the row's own children set
        // the limit, and 2 in row 4. A row beyond that would get a negative count and add nothing.
        std::ranges::copy(firstChildren(rows.childByTag(row).find("gengduo"), 18 - 4 * row),
                          std::back_inserter(cells));
    }
    return cells;
}

template <class View>
Node& addToScene() {
    View& view = stage().scene().add<View>();
    // This view has to be set going by hand after it is added; the others fill themselves.
    if constexpr (std::is_same_v<View, AddMoreView>) {
        view.play_anim();
    }
    return view;
}

Node& openMoreApps() {
    AppView::open();
    // The panel is looked up by name after opening, so this relies on there being just one.
    return *stage().scene().find(kAppViewName);
}

std::function<std::vector<Node*>(const Node&)> childrenOf(std::string_view parent) {
    // The lambda keeps only a view of the name, so callers must pass text that outlives it, such
    // as a literal.
    return [parent](const Node& view) {
        return firstChildren(findAny(view, parent), std::numeric_limits<int>::max());
    };
}

// Found by the test library through the type's namespace; a failing case is then printed by its
// place.
void PrintTo(const DeadIconCase& each, std::ostream* out) {
    *out << each.place;
}

/// Against a stand-in whose one icon never comes.
class DeadIconTest : public PanelsTest, public WithParamInterface<DeadIconCase> {
protected:
    /// The places that draw their apps at random are opened until the dead one is drawn before another.
    static constexpr int kMostOpenings = 100;
    // Has to cover the tries for the dead icon, rests included.
    static constexpr double kPatienceSeconds = 60;

    DeadIconTest() : PanelsTest({.deadIcon = GetParam().deadApp, .why = GetParam().why}) {}

    /// The sprite that the game adds for the icon, unlike those of the layout, has no picture file.
    static const Sprite* iconOf(const Node& cell) {
        // Gives null as long as the icon has not been added. A dead icon does get its sprite, but
        // one without a texture.
        for (const Sprite* sprite : findAll<Sprite>(cell)) {
            if (!factsOf(*sprite).picture) {
                return sprite;
            }
        }
        return nullptr;
    }
    static bool isComplete(const Node& view, const std::vector<Node*>& cells, std::size_t count) {
        const auto isSpinning = [](const Node& node) {
            return node.name() == kSpinnerName && node.isVisible();
        };
        // The count is compared first, because an empty list of cells would pass the check on all
        // cells. No spinner may be visible either.
        return cells.size() == count &&
               std::ranges::all_of(cells,
                                   [](const Node* cell) { return cell->isShown() && iconOf(*cell); }) &&
               descendants(view, isSpinning).empty();
    }
    std::string deadName() const {
        for (const AppList* list : {&apps().tuichuList(), &apps().xinList(), &apps().huobaoList()}) {
            // The lists number their apps from 1. If no list had the app, the empty name would
            // match no cell and the test would fail at its end.
            const auto app = std::ranges::find(*list, GetParam().deadApp + 1, &APP_TYPE::app_id);
            if (app != list->end()) {
                return app->app_name;
            }
        }
        return {};
    }
};

TEST_P(DeadIconTest, GetsAnEmptyFrameAfterItsLastTryAndHoldsUpNoCell) {
    const DeadIconCase& place = GetParam();
    game();
    // A dead app drawn last proves nothing, since no cell is left for it to hold up. The view is
    // therefore opened again until the app comes before another and the later cells are filled all
    // the same.
    bool hasComeBeforeAnother = false;
    for (int opening = 0; opening < kMostOpenings && !hasComeBeforeAnother; ++opening) {
        // The first opening waits through every try.
        Node& view = place.open();
        std::vector<Node*> cells;
        ASSERT_TRUE(game().waitUntil(
            [&] {
                // Gathered anew at each look, because cells are still being added while the view
                // builds itself.
                cells = place.cells(view);
                return isComplete(view, cells, place.cellCount);
            },
            kPatienceSeconds))
            << "opening " << opening;
        for (const Node* cell : cells) {
            const bool isDead = cell->name() == deadName();
            // Works both ways: the dead app must have no texture, and each of the others must have
            // one.
            EXPECT_EQ(iconOf(*cell)->texture() == nullptr, isDead) << cell->name();
            hasComeBeforeAnother |= isDead && cell != cells.back();
        }
        // Taken away so that the next opening draws its apps afresh.
        view.removeFromParent();
    }
    EXPECT_TRUE(hasComeBeforeAnother) << deadName() << " was never drawn early";
}

// The place becomes part of the test's name, so it must be a single word without punctuation. The
// 30 cells of the first case are the 12 new and 18 hot apps.
INSTANTIATE_TEST_SUITE_P(
    , DeadIconTest,
    // The stand-in's app 6 is the 7th new app and the first hot one, app 2 the 3rd on the exit list and app
    // 15 the 10th hot app; app 4 is new, and a new app fills the first slot of the badge.
    Values(DeadIconCase{"MoreAppsPanel", 6, DeadIcon::Missing, openMoreApps, moreAppsCells, 30},
           DeadIconCase{"ExitDialog", 2, DeadIcon::OnADeadHost, addToScene<TuiChuView>, childrenOf("gengduo"),
                        3},
           DeadIconCase{"SuggestionBox", 15, DeadIcon::RedirectedAway, addToScene<CaiNiXiHuanView>,
                        childrenOf("kuang_root"), 6},
           DeadIconCase{"MoreGamesBadge", 4, DeadIcon::Missing, addToScene<AddMoreView>, childrenOf("root"),
                        3}),
    [](const auto& info) { return std::string(info.param.place); });

/// Against a stand-in whose exit apps, also the first six new apps, have names too long for their cells.
class LongNameTest : public PanelsTest {
protected:
    // The keys count apps from 0. The six names differ from one another, because taps look up the
    // app by its cell's name, and the added characters shift the point where the cut falls.
    LongNameTest()
        : PanelsTest({.names = {{0, kChinese},
                                {1, kEnglish},
                                {2, kOneWord},
                                {3, kChinese + "！"},
                                {4, "A " + kEnglish},
                                {5, "一" + kEnglish}}}) {}

    /// Its lines stay within the label's box, and the box within the cell's column and above `floor`.
    static void expectNameInsideCell(const Node& cell, float columnWidth, float floor) {
        const auto& label = *findAny<Label>(cell, "name");
        const Rect box = label.worldBox();
        SCOPED_TRACE(cell.name());
        EXPECT_LE(label.textSize().height, label.size().height);
        EXPECT_LE(label.textSize().width, label.size().width);
        EXPECT_GE(box.min.y, floor);
        // The farthest reach of the box from the cell's centre must stay within half a column. In
        // a column of 100, a box 80 wide may sit at most 10 off centre, as 10 + 40 = 50.
        EXPECT_LE(std::abs(box.centre().x - centreOf(cell).x) + box.size().width / 2, columnWidth / 2);
        EXPECT_EQ(label.lineCount(), 2) << "as many lines as there is room for";
        // The shown text must be the beginning of the full name, with nothing such as dots added;
        // the cell itself keeps the full name.
        EXPECT_TRUE(cell.name().starts_with(label.text()));
        // A character cut in the middle of its bytes would decode to the replacement character.
        EXPECT_EQ(decodeUtf8(label.text()).find(U'\uFFFD'), std::u32string::npos) << label.text();
    }

    inline static const std::string kChinese =
        "森林里的小牙医和她的动物朋友们一起去海边看日出然后回家刷牙睡觉";
    inline static const std::string kEnglish =
        "The Little Dentist and Her Animal Friends Go to the Seaside to Watch the Sunrise";
    inline static const std::string kOneWord = "Supercalifragilisticexpialidociousdentistryadventure";
};

TEST_F(LongNameTest, ANameIsCutBetweenCharactersWhereItWouldLeaveItsCell) {
    goTo(CURRENTSCENE::XuanZe);
    back();
    const Node& exitCells = in(kTuiChuViewName, "gengduo");
    // The distance between neighbouring centres is the width a cell may use without touching the
    // next.
    const float exitColumn = centreOf(exitCells.childAt(1)).x - centreOf(exitCells.childAt(0)).x;
    for (const Node& cell : exitCells.children()) {
        // The floor is the top edge of the exit button below the cells.
        expectNameInsideCell(cell, exitColumn, in(kTuiChuViewName, "tuichu").worldBox().max.y);
    }
    expectTapOpens(exitCells.childAt(0), apps().tuichuList());

    tap("more_apps");
    game().wait(3);
    const Node& newCells = in(kAppViewName, "gundong/xin");
    const float column = centreOf(newCells.childAt(1)).x - centreOf(newCells.childAt(0)).x;
    for (int index = 0; index < 6; ++index) {
        const Node& cell = newCells.childAt(index);
        ASSERT_TRUE(cell.isShown());
        // New apps stand four to a row, so the cell four places on lies directly below, and its
        // top edge is the floor.
        expectNameInsideCell(cell, column, newCells.childAt(index + 4).worldBox().max.y);
    }
    // Tapping a cell with a cut name must still open the right app.
    expectTapOpens(newCells.childAt(2), apps().xinList());
}

using RatingTest = ClinicTest;

TEST_F(RatingTest, ThePromptComesOnceARunUntilItIsConfirmed) {
    // Waits for the prompt, answers it, then goes to the home scene again, where it must not
    // return within the same run. The options are set first because game() starts the run.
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
    // Declining in the earlier run did not settle the matter, so the prompt has to be there again
    // for this tap.
    answer("queding");
    EXPECT_EQ(events.count("host", "onCommon"), 1);
    EXPECT_TRUE(store().getBool("pingfen_ispingfen"));
    // The default of -1 tells a stored 0 from a missing value: confirming must have reset the
    // count of 2 that the earlier run began with.
    EXPECT_EQ(store().getInt("pingfen_chuxiannum", -1), 0);
}

} // namespace
} // namespace veltrow
