#include "hosts/desktop/StandInServer.h"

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
constexpr int kToyCount = kToys.size();

/// The sample apps that a list holds.
struct Range {
    int first = 0;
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

void writeApp(JsonWriter& json, int number, const std::string& address) {
    const bool isSequel = number >= kToyCount;
    std::string toy = kToys[number % kToyCount];
    const std::string id = toy + (isSequel ? "_night" : "");
    toy[0] = static_cast<char>(std::toupper(toy[0]));

    json.StartObject();
    json.Key("app_id");
    json.Int(number + 1);
    writeText(json, "app_name", "示例 " + toy + (isSequel ? " 2" : ""));
    writeText(json, "app_link", "https://store.example/app?package=example.sample." + id);
    writeText(json, "app_image", address + "/icons/" + id + ".png");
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
    writeMembers(json);
    json.EndObject();
    json.EndObject();
    response.set_content(buffer.GetString(), "application/json");
}

void listApps(const httplib::Request& request, httplib::Response& response) {
    const auto list = kLists.find(request.get_param_value("type"));
    const Range range = list == kLists.end() ? Range{} : list->second;
    const std::string address = "http://" + request.local_addr + ":" + std::to_string(request.local_port);
    replyWith(response, [&](JsonWriter& json) {
        json.Key("apps");
        json.StartArray();
        for (int number = range.first; number < range.end; ++number) {
            writeApp(json, number, address);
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

StandInServer::StandInServer(const std::string& resources) : server_(std::make_unique<LoopbackServer>()) {
    // Stopping waits for idle connections, and quitting must not.
    server_->set_keep_alive_max_count(1);
    server_->Post("/port/api/setIp", acknowledge);
    server_->Get("/port/api/appDown", acknowledge);
    server_->Get("/port/api/appList", listApps);
    server_->Get("/port/api/protocal", tellPolicy);
    server_->set_mount_point("/icons", resources + "/samples");
    address_ = server_->start();
}

StandInServer::~StandInServer() = default;

} // namespace veltrow
