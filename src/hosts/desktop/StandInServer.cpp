/*
 * Serves the promotion server's routes from memory and from the resources' "samples" folder. A
 * request for a list picks a range of app numbers by its type, and each number alone determines
 * the app's name, link and icon. The twists can rename apps or send one icon's address to a place
 * where it cannot be fetched. The handlers run on the server's threads, so they hold their own
 * copies of what they need.
 */
#include "hosts/desktop/StandInServer.h"

#include "hosts/desktop/HeldPort.h"
#include "hosts/desktop/LoopbackServer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>

namespace veltrow {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// Each has two icons in the resources' folder "samples", and so makes two apps.
constexpr std::array kToys{"rocket", "fish", "car",     "cake",    "drum",  "paints",
                           "flower", "boat", "balloon", "rainbow", "apple", "twinkle"};
// Numbers below this are the first apps of the toys; the next twelve are their sequels.
constexpr int kToyCount = kToys.size();

/// The sample apps that a list holds.
struct Range {
    int first = 0;
    // One past the last, so a default Range holds no app.
    int end = 0;
};

/// By the request's "type": the exit list, the new apps and the hot apps.
const std::map<std::string, Range> kLists{{"1", {0, 6}}, {"2", {0, kToyCount}}, {"5", {6, 2 * kToyCount}}};

constexpr const char* kPolicy =
    "<p>这是示例服务器的示例文本。它只在这台电脑上运行，不保存任何信息。</p>"
    "<p>This is a sample text from the stand-in server, which runs on this computer "
    "alone and keeps nothing.</p>";

void writeText(JsonWriter& json, const char* key, const std::string& text) {
    json.Key(key);
    json.String(text.c_str());
}

/// Where the icons are, and where one of them is not.
struct IconPlaces {
    std::string address;
    int deadIcon = -1;
    /// The start of the dead one's address.
    std::string deadPlace;

    std::string of(int number, const std::string& id) const {
        // Apps are numbered from 0, so a deadIcon of -1 matches none of them.
        return (number == deadIcon ? deadPlace : address + "/icons/") + id + ".png";
    }
};

void writeApp(JsonWriter& json, int number, const IconPlaces& icons, const StandInTwists& twists) {
    // Number 13, for example, is a sequel, as 13 >= 12, and 13 % 12 = 1 picks "fish". Its id is
    // "fish_night", its name "示例 Fish 2" unless the twists give another, its app_id 14, and it is
    // recommended.
    const bool isSequel = number >= kToyCount;
    std::string toy = kToys[number % kToyCount];
    const std::string id = toy + (isSequel ? "_night" : "");
    // Only the shown name gets a capital. The id is made before this, because the icon's file name
    // and the link use the small letters.
    toy[0] = static_cast<char>(std::toupper(toy[0]));
    const auto name = twists.names.find(number);

    json.StartObject();
    json.Key("app_id");
    json.Int(number + 1);
    writeText(json, "app_name",
              name == twists.names.end() ? "示例 " + toy + (isSequel ? " 2" : "") : name->second);
    writeText(json, "app_link", "https://store.example/app?package=example.sample." + id);
    writeText(json, "app_image", icons.of(number, id));
    writeText(json, "ac_image1", "");
    writeText(json, "ac_image2", "");
    json.Key("is_recommend");
    json.Int(isSequel ? 1 : 0);
    json.EndObject();
}

/// Every reply is an object whose member "data" is an object.
void replyWith(httplib::Response& response, const std::function<void(JsonWriter&)>& writeMembers) {
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    json.StartObject();
    json.Key("data");
    json.StartObject();
    // The callback writes members of "data" only; both objects are opened and closed here.
    writeMembers(json);
    json.EndObject();
    json.EndObject();
    response.set_content(buffer.GetString(), "application/json");
}

std::string deadPlace(DeadIcon why, const std::string& address, const std::string& deadHost) {
    switch (why) {
    case DeadIcon::Missing:
        // No route and no mount point covers this path, so the server answers 404.
        return address + "/gone/";
    case DeadIcon::RedirectedAway:
        return address + "/moved/";
    case DeadIcon::OnADeadHost:
        return deadHost + "/icons/";
    }
    // Each enumerator returns above; this satisfies the compiler.
    return {};
}

void listApps(const httplib::Request& request, httplib::Response& response, const StandInTwists& twists,
              const std::string& deadHost) {
    const auto list = kLists.find(request.get_param_value("type"));
    // An unknown or absent type gets an empty "apps" array. Type "5" runs from 6 to 23, the last
    // six first apps and all twelve sequels.
    const Range range = list == kLists.end() ? Range{} : list->second;
    // The icons' address is taken from the connection itself, because the port is known only once
    // the server has started, after this handler was registered.
    const std::string address = "http://" + request.local_addr + ":" + std::to_string(request.local_port);
    const IconPlaces icons{.address = address,
                           .deadIcon = twists.deadIcon,
                           .deadPlace = deadPlace(twists.why, address, deadHost)};
    replyWith(response, [&](JsonWriter& json) {
        json.Key("apps");
        json.StartArray();
        for (int number = range.first; number < range.end; ++number) {
            writeApp(json, number, icons, twists);
        }
        json.EndArray();
    });
}

void tellPolicy(const httplib::Request&, httplib::Response& response) {
    replyWith(response, [](JsonWriter& json) { writeText(json, "p_content", kPolicy); });
}

void acknowledge(const httplib::Request&, httplib::Response& response) {
    replyWith(response, [](JsonWriter&) {});
}

} // namespace

StandInServer::StandInServer(const std::string& resources, StandInTwists twists)
    : server_(std::make_unique<LoopbackServer>()) {
    // Stopping waits for idle connections, and quitting must not.
    server_->set_keep_alive_max_count(1);
    server_->Post("/port/api/setIp", acknowledge);
    server_->Get("/port/api/appDown", acknowledge);
    // A server that has gone leaves a port where nothing answers.
    if (twists.why == DeadIcon::OnADeadHost) {
        deadHost_ = std::make_unique<HeldPort>();
    }
    // Copied into the handler below. The port itself stays held by the member, which is destroyed
    // after the server, so it is not freed while requests are still being answered.
    const std::string deadHost = deadHost_ ? deadHost_->address() : "";
    server_->Get("/port/api/appList",
                 [twists = std::move(twists), deadHost](const auto& request, auto& response) {
                     listApps(request, response, twists, deadHost);
                 });
    // To a place that no web client may go.
    server_->Get("/moved/(.*)", [resources](const httplib::Request& request, httplib::Response& response) {
        // The match is what follows "/moved/": "/moved/fish.png" leads to samples/fish.png as a
        // file address.
        response.set_redirect("file://" + resources + "/samples/" + request.matches[1].str());
    });
    server_->Get("/port/api/protocal", tellPolicy);
    // "/icons/fish.png" is read from samples/fish.png.
    server_->set_mount_point("/icons", resources + "/samples");
    // Comes last, since the routes must be in place before the server's thread begins to answer.
    // The address stays empty if no port was free.
    address_ = server_->start();
}

// Defined here because the header only declares HeldPort and LoopbackServer, and destroying them
// needs their full types.
StandInServer::~StandInServer() = default;

} // namespace veltrow
