/*
 * Fetches three app lists and their icons over HTTP and keeps them for the views to poll. A list
 * request leads to its reply handler, which filters the apps into the list and, for the hot one,
 * draws the badge places. When all three lists are ready, a repeating action on the scene loads
 * the icons still lacking, while views can ask for theirs sooner. Both routes meet in
 * `requestIcon`, where the tag sets keep a request from being sent twice. Failures are retried
 * after a rest, up to a limit.
 */
#include "bridge/promotion/AppManager.h"

#include "app/DataManager.h"
#include "bridge/ServerAddress.h"
#include "bridge/promotion/AppReplies.h"
#include "engine/Log.h"
#include "engine/action/Actions.h"
#include "engine/http/Http.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace veltrow {
namespace {

constexpr std::string_view kFetcherName = "http_request_node";
constexpr float kFetcherTickSeconds = 0.02f;

/// The first badge is drawn from this many places at the head of the list.
constexpr int kFirstBadgePlaces = 6;
/// A shorter list has no room to keep the badges apart.
constexpr int kShortestSpreadList = 15;
constexpr int kLeastBadgeDistance = 2;

// Without an address the reply is dropped uncalled. A list asked for then keeps its tag and is not
// asked for again, so the address has to be set first.
void askServer(const std::string& request, Http::Reply reply) {
    if (!serverAddress().empty()) {
        http().get(serverAddress() + "/port/api/" + request, std::move(reply));
    }
}

bool isWebAddress(std::string address) {
    std::ranges::transform(address, address.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

AppManager& AppManager::getInstance() {
    static AppManager instance;
    return instance;
}

AppManager::AppManager() : badgeGroup_(std::rand() % kBadgeGroups) {}

void AppManager::requestList(Listing& list) {
    // The tag goes in before the request is sent, so a second call does nothing while the first is
    // under way or once it is answered.
    if (listTags_.insert(list.tag()).second) {
        askServer("appList?type=" + std::to_string(list.kind),
                  [this, &list](const HttpResponse& response) { onResponseCallback(list, response); });
    }
}

void AppManager::onResponseCallback(Listing& list, const HttpResponse& response) {
    if (!response.succeeded) {
        logInfo("http fail: " + response.error);
        // The tag must go first, or the retry would be taken for a request under way. Failures 1
        // to 3 each plan another attempt; the fourth plans none, though a view may still ask
        // again.
        listTags_.erase(list.tag());
        if (++list.failures < kMostAttempts) {
            stage().scene().after(kRetrySeconds, [this, &list] { requestList(list); });
        }
        return;
    }
    if (list.isReady) {
        return;
    }
    keepApps(list, readAppList(response.body));
    if (&list == &huobao_) {
        drawBadgePlaces();
    }
    // The replies come in any order, so each one checks whether it was the last.
    if (isTuiChu() && isXin() && isHuoBao()) {
        DataManager::getInstance().setISAPPQUEST(true);
        startIconFetcher();
    }
}

void AppManager::keepApps(Listing& list, AppList apps) {
    const std::vector<std::string> installed = DataManager::getInstance().getAppList();
    // Judged by the reply, before installed apps are left out: a list can be ready and yet hold no
    // apps.
    list.isReady = !apps.empty();
    for (APP_TYPE& app : apps) {
        const bool isInstalled = ishadValueFromVector(installed, app.package);
        logDetail((isInstalled ? "installed: " : "not installed: ") + app.package);
        if (isInstalled && app.package == kAppPackage) {
            selfType_ = app.is_recommend;
        }
        // Entries with the same link count as one app, and the first is kept.
        if (!isInstalled && !ishadValueFromVector(list.apps, app)) {
            list.apps.push_back(std::move(app));
        }
    }
}

void AppManager::drawBadgePlaces() {
    const int count = static_cast<int>(huobao_.apps.size());
    bottomNew_[0] = std::rand() % kFirstBadgePlaces;
    if (count > 0) {
        std::generate(bottomNew_.begin() + 1, bottomNew_.end(), [count] { return std::rand() % count; });
    }
    // Six places two apart span at least 11 entries, so with 15 or more a fitting set exists and
    // the redrawing can end. A redrawn place comes from the whole list, the first badge's
    // included.
    if (count >= kShortestSpreadList) {
        for (int index = getNotGoodIndex(); index != kBadgesAreSpread; index = getNotGoodIndex()) {
            bottomNew_[index] = std::rand() % count;
            logDetail("badge redrawn: " + std::to_string(bottomNew_[index]));
        }
    }
}

int AppManager::getNotGoodIndex() {
    // Sorting puts the closest places side by side. The index returned is one in the sorted order,
    // so it must be used before the places change.
    std::ranges::sort(bottomNew_);
    for (int index = 0; index + 1 < std::ssize(bottomNew_); ++index) {
        if (const int gap = bottomNew_[index + 1] - bottomNew_[index]; gap < kLeastBadgeDistance) {
            // In 1, 4, 4, 9, 12, 14 the gap of 0 gives index 1; in 1, 4, 5, 9, 12, 14 the gap of 1
            // gives index 2, the later of the two.
            return gap == 0 ? index : index + 1;
        }
    }
    return kBadgesAreSpread;
}

void AppManager::startIconFetcher() {
    // Found by name, so that a scene gets no second fetcher.
    if (!stage().scene().find(kFetcherName)) {
        Node& fetcher = stage().scene().add<Node>();
        fetcher.setName(kFetcherName);
        fetcher.run(forever(delay(kFetcherTickSeconds), call([this] { fetchNextIcon(); })));
    }
}

// From the ends of the lists, because the panels ask for theirs from the front.
void AppManager::fetchNextIcon() {
    for (Listing* list : {&tuichu_, &xin_, &huobao_}) {
        for (int index = static_cast<int>(list->apps.size()) - 1; index >= 0; --index) {
            const APP_TYPE& app = list->apps[index];
            if (!app.icon) {
                // Stops at the first entry without an icon, even if its request is under way or
                // resting. The fetcher thus works on one icon at a time and moves on when that
                // entry has one, be it empty.
                return requestIcon(*list, index);
            }
        }
    }
}

void AppManager::requestIcon(Listing& list, int index) {
    // An index outside the list is ignored, so callers need not check theirs.
    if (index < 0 || index >= std::ssize(list.apps) || list.apps[index].icon) {
        return;
    }
    APP_TYPE& app = list.apps[index];
    if (!isWebAddress(app.app_image)) {
        // An empty frame, so that the cells after it do not wait for ever.
        app.icon = readIcon({});
        return;
    }
    const std::string tag = list.iconTag(app);
    // The rest is tested before the tag is inserted; the other way round, a resting icon would be
    // marked as requested without a request. Entries of one list with the same name share a tag,
    // and so one download.
    if (!iconFailures_[tag].isResting && iconTags_.insert(tag).second) {
        http().get(app.app_image, [this, &list, tag](const HttpResponse& response) {
            onResponseCallbackApp(list, tag, response);
        });
    }
}

void AppManager::onResponseCallbackApp(Listing& list, const std::string& tag, const HttpResponse& response) {
    if (!response.succeeded) {
        logInfo("http fail: " + response.error);
        iconTags_.erase(tag);
        IconFailures& failures = iconFailures_[tag];
        failures = {.count = failures.count + 1, .isResting = true};
        if (failures.count >= kMostAttempts) {
            // An empty frame, as for an icon that is no picture: the cells after it must not wait for ever.
            setIcon(list, tag, readIcon({}));
        } else {
            // The reference outlives this call: a map's entries stay where they are when others
            // are added, and none is erased here.
            stage().scene().after(kRetrySeconds, [&failures] { failures.isResting = false; });
        }
        return;
    }
    for (int count = setIcon(list, tag, readIcon(response.body)); count > 0 && &list == &tuichu_; --count) {
        logDetail("http png success");
    }
}

int AppManager::setIcon(Listing& list, const std::string& tag, const std::shared_ptr<Texture>& icon) {
    int count = 0;
    for (APP_TYPE& app : list.apps) {
        // Entries that have an icon keep it; the others under the tag share one texture.
        if (!app.icon && list.iconTag(app) == tag) {
            app.icon = icon;
            ++count;
        }
    }
    return count;
}

std::vector<std::string> AppManager::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator the rest is the last piece. "a,,b," gives "a", "" and "b":
        // after "b," is taken off nothing remains, and the loop ends.
        const std::size_t length = std::min(text.find(separator), text.size());
        pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

bool AppManager::ishadValueFromVector(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

bool AppManager::ishadValueFromVector(const AppList& apps, const APP_TYPE& app) {
    return std::ranges::find(apps, app.app_link, &APP_TYPE::app_link) != apps.end();
}

void addTongJi(int appId) {
    // No handler is passed for the reply, so a report that fails is not repeated.
    askServer("appDown?app_id=" + std::to_string(appId), {});
}

} // namespace veltrow
