#pragma once

#include "bridge/promotion/AppType.h"

#include <array>
#include <map>
#include <set>
#include <string_view>

namespace veltrow {

struct HttpResponse;

/// The promotion server's client: fetches the three lists of apps and their icons, once a run.
/// A list never changes once it is ready, so views may keep references to its entries.
class AppManager {
public:
    static constexpr int kBadgeGroups = 6;
    /// What `getNotGoodIndex` answers when no two badges are too close.
    static constexpr int kBadgesAreSpread = 666;
    /// Of a longer reply only this many apps are read.
    static constexpr std::size_t kLongestList = 200;
    /// A list or an icon is asked for this often in all, with a rest after each failure.
    static constexpr int kMostAttempts = 4;
    static constexpr float kRetrySeconds = 3;

    static AppManager& getInstance();

    // Each asks for its list, unless that is under way or answered.

    void addTuiChuAppHttp() { requestList(tuichu_); }
    void addXinAppHttp() { requestList(xin_); }
    void addHuoBaoAppHttp() { requestList(huobao_); }

    // Each asks for the icon of an entry: of the new, the exit and the hot list. Asking again costs nothing.

    void addPngHttp(int index) { requestIcon(xin_, index); }
    void addPngHttp2(int index) { requestIcon(tuichu_, index); }
    void addPngHttp3(int index) { requestIcon(huobao_, index); }

    /// The apps of the exit dialog, the new apps and the hot apps, and whether each list is ready.
    const AppList& tuichuList() const { return tuichu_.apps; }
    const AppList& xinList() const { return xin_.apps; }
    const AppList& huobaoList() const { return huobao_.apps; }
    bool isTuiChu() const { return tuichu_.isReady; }
    bool isXin() const { return xin_.isReady; }
    bool isHuoBao() const { return huobao_.isReady; }

    /// Which group of new apps wears the badge in this run.
    int badgeGroup() const { return badgeGroup_; }
    /// The places in the hot list that wear the badge.
    const std::array<int, 6>& Bottom_New() const { return bottomNew_; }
    /// Sorts those places and points at one that is too close to its neighbour.
    int getNotGoodIndex();

    /// Whether a recommended app may be downloaded directly. The server says so by recommending this app.
    bool selfType() const { return selfType_; }

    /// The more-apps panel has not been closed yet in this run.
    bool getisFirst() const { return isFirst_; }
    void setisFirst(bool first) { isFirst_ = first; }

    /// Keeps empty pieces, except the one after the last separator.
    static std::vector<std::string> split(std::string_view text, char separator);
    static bool ishadValueFromVector(const std::vector<std::string>& texts, std::string_view text);
    static bool ishadValueFromVector(const AppList& apps, const APP_TYPE& app);

private:
    struct Listing {
        /// The server's number for it.
        int kind;
        std::string word;
        AppList apps;
        bool isReady = false;
        int failures = 0;

        std::string tag() const { return "http_" + word + "_app"; }
        std::string iconTag(const APP_TYPE& app) const { return word + "_" + app.app_name; }
    };
    struct IconFailures {
        int count = 0;
        bool isResting = false;
    };

    AppManager();

    void requestList(Listing& list);
    void onResponseCallback(Listing& list, const HttpResponse& response);
    void keepApps(Listing& list, AppList apps);
    void drawBadgePlaces();

    void startIconFetcher();
    void fetchNextIcon();
    void requestIcon(Listing& list, int index);
    void onResponseCallbackApp(Listing& list, const std::string& tag, const HttpResponse& response);
    /// Gives the icon to every entry of the list that waits for it under that tag, and counts them.
    static int setIcon(Listing& list, const std::string& tag, const std::shared_ptr<Texture>& icon);

    Listing tuichu_{1, "tuichu"};
    Listing xin_{2, "xin"};
    Listing huobao_{5, "huobao"};
    int badgeGroup_;
    std::array<int, 6> bottomNew_{1, 6, 10, 20, 30, 40};
    bool selfType_ = true;
    bool isFirst_ = true;
    /// The requests that were sent and have not failed.
    std::set<std::string> listTags_, iconTags_;
    std::map<std::string, IconFailures> iconFailures_;
};

/// Reports the download of an app to the server.
void addTongJi(int appId);

} // namespace veltrow
