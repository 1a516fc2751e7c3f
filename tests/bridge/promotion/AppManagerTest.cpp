/*
 * Follows promoted apps from the server's reply to the panels: parsing a reply, fetching the lists
 * and then their icons, and filling cells from them. The parsing tests call the reader functions
 * directly, while the others serve replies from a local server and start the fetching with the
 * host's report of installed apps. The recorded requests show order, repeats and retries. A list
 * or icon that fails must cost a bounded number of requests and never leave a panel waiting.
 */
#include "bridge/promotion/AppManager.h"

#include "app/DataManager.h"
#include "bridge/BuildSettings.h"
#include "bridge/HostCallbacks.h"
#include "bridge/SDKManager.h"
#include "bridge/promotion/AddMoreView.h"
#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppReplies.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/CaiNiXiHuanView.h"
#include "bridge/promotion/TuiChuView.h"
#include "dormant/policy/YinSiZhengCeKuangView.h"
#include "engine/render/Texture.h"
#include "hosts/desktop/LoopbackServer.h"
#include "hosts/desktop/StandInServer.h"
#include "support/GameTest.h"

namespace veltrow {
namespace {

using namespace testing;

std::string listOf(const std::string& elements) {
    return R"({"data":{"apps":[)" + elements + "]}}";
}

// The texts go in unescaped, so they must not hold quotes or backslashes. The entry has neither
// app_id nor is_recommend.
std::string entry(const std::string& name, const std::string& link, const std::string& image = "") {
    return R"({"app_name":")" + name + R"(","app_link":")" + link + R"(","app_image":")" + image + R"("})";
}

AppManager& apps() {
    return AppManager::getInstance();
}

TEST(AppRepliesTest, HostileRepliesYieldNothingOrHarmlessEntries) {
    // Makes 100,001 empty objects, far beyond what a list may hold, to show that the reader stops
    // at kLongestList.
    std::string crowd = "{}";
    for (int count = 0; count < 100'000; ++count) {
        crowd += ",{}";
    }
    // Elements that are not objects are skipped. An object whose fields have the wrong kind is
    // still counted, with those fields at their defaults: 1e30 fits no int and gives app_id 0, and
    // 0.5 does not count as recommended. Bad UTF-8, an overlong name, an extreme exponent or very
    // deep nesting yields no entry.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"<html>", 0},
        {"[1]", 0},
        {R"({"data":[]})", 0},
        {R"({"data":{"apps":"x"}})", 0},
        {listOf(R"(1,null,"x",[])"), 0},
        {listOf(R"({"app_id":"1","app_name":7,"app_link":{},"app_image":null,"is_recommend":true})"), 1},
        {listOf(R"({"app_id":1e30,"is_recommend":0.5})"), 1},
        {listOf(R"({"app_id":0.00000000000000000001e-2147483639})"), 0},
        {listOf(entry("\xff\xfe", "a")), 0},
        {"{\"data\":\"\xf0", 0},
        {listOf(entry(std::string(100'000, 'x'), "a")), 0},
        {listOf(std::string(1'000'000, '[') + std::string(1'000'000, ']')), 0},
        {listOf(crowd), AppManager::kLongestList},
    };
    for (const auto& [body, count] : cases) {
        EXPECT_THAT(readAppList(body),
                    AllOf(SizeIs(count),
                          Each(AllOf(Field(&APP_TYPE::app_id, 0), Field(&APP_TYPE::is_recommend, false)))))
            << body.substr(0, 80);
    }
    // The counterpart to the cases above: a negative id is kept, and 2 counts as true.
    EXPECT_THAT(readAppList(listOf(R"({"app_id":-7,"is_recommend":2})")),
                ElementsAre(AllOf(Field(&APP_TYPE::app_id, -7), Field(&APP_TYPE::is_recommend, true))));
}

TEST(AppRepliesTest, ThePackageIsTheFirstInTheLinksQuery) {
    // The query starts after the question mark, or at the beginning if there is none. The first
    // key that is exactly "package" decides, even without a value, so "package&package=b" gives
    // nothing and "mypackage" does not match. The value ends at the next "=", which makes "b=c"
    // into "b".
    const std::pair<const char*, const char*> cases[] = {{"package=x", "x"},
                                                         {"page?id=7&package=one&package=two", "one"},
                                                         {"p?&=a&package=b=c", "b"},
                                                         {"p?package&package=b", ""},
                                                         {"package=x?mypackage=y", ""},
                                                         {"", ""}};
    for (const auto& [link, package] : cases) {
        EXPECT_EQ(packageOf(link), package) << link;
    }
}

TEST(AppRepliesTest, NamesAreCutBetweenCharacters) {
    // The limit counts bytes: 18 letters fit, or six Chinese characters of 3 bytes each. With the
    // "a" in front, five characters make 16 bytes and a sixth would make 19, so it is left out
    // whole.
    EXPECT_EQ(cutName("abcdefghijklmnopqrst", kShortName), "abcdefghijklmnopqr");
    EXPECT_EQ(cutName("一二三四五六七", kShortName), "一二三四五六");
    EXPECT_EQ(cutName("a一二三四五六", kShortName), "a一二三四五");
}

/// The game waits on the consent screen, so nothing but the client asks for anything.
class AppManagerTest : public GameTest {
protected:
    AppManagerTest() {
        server.Get("/port/api/appList", [this](const httplib::Request&, httplib::Response& response) {
            // An empty list stands for a failing server, so a test that sets no list gets errors.
            response.status = list.empty() ? 500 : 200;
            response.body = list;
        });
        server.Get("/junk.*",
                   [](const httplib::Request&, httplib::Response& response) { response.body = "junk"; });
        // Or the end of each test would wait for an idle connection.
        server.set_keep_alive_max_count(1);
        options.server = server.start();
    }

    // The short wait lets the start go by before the record is cleared, so that the counts which
    // follow belong to this report.
    void reportInstalled(const std::string& packages = "") {
        game().wait(0.1);
        events.clear();
        game().tell(HostCallback::kInstalledApps, packages);
    }
    int requestsFor(const std::string& path) { return events.count("http", options.server + path); }

    // Declared before the server, whose handler reads it, so that the server is destroyed first.
    std::string list;
    LoopbackServer server;
};

TEST_F(AppManagerTest, FetchesTheStandInsListsThenEachIconOnceFromTheBack) {
    const StandInServer standIn;
    options.server = standIn.address();
    reportInstalled("example.sample.fish,,other");
    // Icons are fetched from the back of each list, so the front icon of the last list is the last
    // to come.
    ASSERT_TRUE(game().waitUntil([] { return apps().isHuoBao() && apps().huobaoList().front().icon; }));
    // A second report once all is fetched must cause no request; the exact comparison below would
    // show one.
    game().tell(HostCallback::kInstalledApps);

    EXPECT_TRUE(DataManager::getInstance().getISAPPQUEST());
    const std::string api = options.server + "/port/api/appList?type=";
    std::vector<std::string> expected{api + "2", api + "5", api + "1"};
    // The three lists of apps are fetched first, then the icons list by list in this order, each
    // from its last app to its first.
    for (const AppList* each : {&apps().tuichuList(), &apps().xinList(), &apps().huobaoList()}) {
        for (auto app = each->rbegin(); app != each->rend(); ++app) {
            expected.push_back(app->app_image);
            EXPECT_NE(app->package, "example.sample.fish");
            EXPECT_GT(app->icon->size().width, 0) << app->app_image;
        }
    }
    EXPECT_EQ(events.requests(), expected);
    const auto& places = apps().Bottom_New();
    // Looks for neighbours less than 2 apart and must find none: 3 and 5 pass, 3 and 4 or a
    // descending pair do not. Since the places therefore ascend, checking the last against the
    // list's size covers all.
    EXPECT_EQ(std::ranges::adjacent_find(places, [](int a, int b) { return b - a < 2; }), places.end());
    EXPECT_LT(places.back(), std::ssize(apps().huobaoList()));
}

TEST_F(AppManagerTest, ListingThisAppUnrecommendedTurnsDirectDownloadsOff) {
    // The first entry names this app and is not recommended; the last two share their link.
    list = listOf(entry("self", "s?package=" + std::string(kAppPackage)) + "," + entry("a", "x") + "," +
                  entry("b", "x"));
    game();
    SDKManager::getInstance().onApp("link", "package", true);
    EXPECT_EQ(events.hostCalls().back() + " " + game().host().lastText, "onDownApp package");

    reportInstalled(kAppPackage);
    ASSERT_TRUE(game().waitUntil([] { return apps().isXin(); }));
    // The installed app is left out, and "b" is dropped because it repeats the link of "a".
    EXPECT_THAT(apps().xinList(), ElementsAre(Field(&APP_TYPE::app_name, "a")));
    SDKManager::getInstance().onApp("link", "package", true);
    // The same call that led to a direct download before the list arrived now opens the link.
    EXPECT_EQ(events.hostCalls().back() + " " + game().host().lastText, "onApp link");
}

TEST_F(AppManagerTest, AFailingListIsRetriedWithRestsAndThenLeftUntilTheHostAsksAgain) {
    reportInstalled();
    // Half a second before the first retry is due, just the first attempt may have been made.
    game().wait(AppManager::kRetrySeconds - 0.5);
    EXPECT_EQ(requestsFor("/port/api/appList?type=5"), 1);
    game().wait(60);
    // The count stops at the limit however long the game goes on waiting.
    EXPECT_EQ(requestsFor("/port/api/appList?type=5"), AppManager::kMostAttempts);
    EXPECT_FALSE(apps().isHuoBao());

    list = listOf(entry("a", "a"));
    reportInstalled();
    EXPECT_TRUE(game().waitUntil([] { return apps().isHuoBao(); }));
}

TEST_F(AppManagerTest, BadIconsHoldUpNeitherTheFetcherNorAPanel) {
    // Four kinds of trouble: an address that is not http, two apps of one name whose answers are
    // no pictures, and an address the server does not know.
    list = listOf(
        entry("file", "1", "file:///etc/passwd") + "," + entry("junk", "2", options.server + "/junk") + "," +
        entry("junk", "3", options.server + "/junk2") + "," + entry("gone", "4", options.server + "/gone"));
    reportInstalled();
    game().wait(60);
    // Each of the three lists tries the missing icon up to the limit on its own.
    EXPECT_EQ(requestsFor("/gone"), 3 * AppManager::kMostAttempts);
    // One request for each of the three lists. An answer that is no picture is not asked for
    // again, unlike one that fails to come.
    EXPECT_EQ(requestsFor("/junk") + requestsFor("/junk2"), 3) << "apps of one name share their icon";
    EXPECT_THAT(events.requests(), Each(StartsWith("http://")));

    AppView::open();
    game().wait(2);
    const Node& cells = game().node("gundong/xin");
    EXPECT_TRUE(cells.childAt(3).isVisible()) << "the icon that never came has an empty frame";
    EXPECT_FALSE(game().node(kSpinnerName).isVisible());
    // Fitting an icon of size zero to its frame would divide by zero; an infinite or undefined
    // scale would give that away.
    EXPECT_THAT(descendants(cells, [](const Node& node) { return !std::isfinite(node.scale().x); }),
                IsEmpty());
}

TEST_F(AppManagerTest, EverySmallPanelFillsPastIconsThatAreNoPictures) {
    // This name takes 1 + 6 * 3 = 19 bytes, one more than the short form allows. The exit dialog
    // shows it in full, the other two cut it to 16 bytes.
    const std::string name = "a一二三四五六";
    const std::string junk = options.server + "/junk";
    list = listOf(entry(name, "1", junk) + "," + entry(name, "2", junk) + "," + entry(name, "3", junk));
    reportInstalled();
    Node& scene = game().scene();
    const std::pair<const Node&, std::string> panelsAndTexts[] = {
        {scene.add<TuiChuView>(), name},
        {scene.add<CaiNiXiHuanView>(), "a一二三四五"},
        {scene.add<AddMoreView>(), "a一二三四五"}};
    game().wait(2);
    for (const auto& each : panelsAndTexts) {
        const auto showsName = [&](const Node& node) { return factsOf(node).text == each.second; };
        EXPECT_THAT(descendants(each.first, showsName), SizeIs(3)) << each.first.name();
    }
    EXPECT_THAT(descendants(scene, [](const Node& node) { return !std::isfinite(node.scale().x); }),
                IsEmpty());
}

TEST_F(AppManagerTest, ALargeIconIsShrunkAndAHugeOrBrokenOneLeftEmpty) {
    // Writes a white picture of the given width and 64 high, and returns the bytes of the PNG
    // file.
    const auto pngOf = [this](int width) {
        EXPECT_TRUE(Image(width, 64, kWhite).save(folder.file("icon.png")));
        return folder.read("icon.png");
    };
    // The longer side comes down from 1024 to 256, a quarter, and so 64 becomes 16. One pixel more
    // in width and the picture is refused; what comes back is then an icon without size, not a
    // null pointer.
    EXPECT_EQ(readIcon(pngOf(1024))->size(), (Size{256, 16}));
    EXPECT_EQ(readIcon(pngOf(1025))->size(), Size{});
    // The first 40 bytes still hold the whole PNG header with its dimensions, but not the pixels.
    EXPECT_EQ(readIcon(pngOf(64).substr(0, 40))->size(), Size{});
}

TEST_F(AppManagerTest, WithoutAServerAddressNothingIsSent) {
    options.server = {};
    game().tell(HostCallback::kInstalledApps);
    addTongJi(1);
    AppView::open();
    game().scene().add<TuiChuView>();
    game().scene().add<YinSiZhengCeKuangView>();
    // The report, addTongJi and the three views have had their chance; the long wait would also
    // bring out a delayed request.
    game().wait(10);
    EXPECT_THAT(events.requests(), IsEmpty());
}

} // namespace
} // namespace veltrow
