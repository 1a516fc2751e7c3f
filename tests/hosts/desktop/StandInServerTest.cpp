#include "hosts/desktop/StandInServer.h"
#include "hosts/desktop/LoopbackServer.h"
#include "support/StrictTest.h"

#include <rapidjson/document.h>

#include <regex>

namespace veltrow {
namespace {

/// The address that the stand-in gives for one app's icon.
std::string iconAddress(const std::string& server, int app) {
    httplib::Client client(server);
    const httplib::Result reply = client.Get("/port/api/appList?type=1");
    // A failed request gives an empty address, which then fails the pattern match in the test
    // instead of dereferencing a missing reply.
    if (!reply) {
        return {};
    }
    rapidjson::Document json;
    json.Parse(reply->body.c_str());
    const auto& apps = json["data"]["apps"];
    return apps[static_cast<rapidjson::SizeType>(app)]["app_image"].GetString();
}

TEST(StandInServerTest, ADeadHostKeepsItsPortWhereNothingAnswersForAsLongAsTheServerRuns) {
    constexpr int kDeadApp = 2;
    const StandInServer server(Files::besideProgram(), {.deadIcon = kDeadApp, .why = DeadIcon::OnADeadHost});
    const std::string icon = iconAddress(server.address(), kDeadApp);
    std::smatch parts;
    // Group 1 is the scheme, host and port, group 2 the port alone and group 3 the path.
    ASSERT_TRUE(std::regex_match(icon, parts, std::regex("(http://127\\.0\\.0\\.1:([0-9]+))(/.*)"))) << icon;
    ASSERT_NE(parts[1].str(), server.address());

    LoopbackServer newcomer;
    // The failed bind shows that the port is held, and the connection error below that nobody
    // listens on it.
    EXPECT_FALSE(newcomer.bind_to_port("127.0.0.1", std::stoi(parts[2].str()))) << "another server took it";
    httplib::Client client(parts[1].str());
    const httplib::Result reply = client.Get(parts[3].str());
    EXPECT_FALSE(reply);
    EXPECT_EQ(reply.error(), httplib::Error::Connection);
}

} // namespace
} // namespace veltrow
