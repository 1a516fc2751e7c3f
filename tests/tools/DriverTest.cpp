/*
 * Runs the built driver program as a process of its own, feeds it a script of commands and checks
 * the JSON line that it answers to each. The fixture's drive writes the script to the temporary
 * folder, passes it on stdin and returns the replies, so the reply at index i belongs to the
 * command on line i. The tests cover bad commands, host callbacks, the save, scene changes, and
 * how tree, stats and a screenshot agree.
 */
#include "engine/render/Image.h"
#include "support/Shell.h"
#include "support/StrictTest.h"

#include <rapidjson/document.h>

namespace veltrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public StrictTest {
protected:
    // The exit status must be 0 even when the script holds refused commands; a refusal shows in
    // its reply alone.
    std::vector<std::string> drive(const std::string& options, const std::string& script) {
        const ShellResult run =
            runShell(builtProgram("veltrow-drive") + " " + options + " <" + folder.write("script", script));
        EXPECT_EQ(run.status, 0);
        return run.lines;
    }

    static rapidjson::Document parse(const std::string& line) {
        rapidjson::Document json;
        // Parsing also checks the encoding, so a reply that repeats broken bytes from a command,
        // such as \xff\xfe, fails here.
        EXPECT_FALSE(json.Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str()).HasParseError()) << line;
        return json;
    }

    // Counts the node itself and everything below it, so a leaf gives 1. The sum for the root has
    // to equal the node count that stats reports.
    static int countNodes(const rapidjson::Value& node) {
        for (const char* key : {"name", "tag", "type", "visible", "opacity", "pos", "box"}) {
            EXPECT_TRUE(node.HasMember(key)) << key;
        }
        int count = 1;
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            count += countNodes(child);
        }
        return count;
    }
};

TEST_F(DriverTest, EveryBadCommandGetsOneErrorAndTheDriverGoesOn) {
    const std::vector<std::string> bad = {
        "",           "dance",      "\xff\xfe\"", "wait",     "wait -1",
        "wait nan",   "wait 1e300", "wait 1s",    "down 1",   "down 1e99 1",
        "move 1 2 3", "get",        "shot",       "back now", "shot " + folder.file("no/such/folder.png")};
    std::string script;
    for (const std::string& command : bad) {
        script += command + "\n";
    }
    // Nine good commands follow the 15 bad ones, which makes 24 replies. They also show that a
    // leading blank, a double blank, a carriage return and a last line without a newline are
    // accepted.
    const auto replies = drive("", script + " wait  0.1\r\nup 1 1\ndown 1 1\nmove 2 2\ncancel\nback\n"
                                            "background\nforeground\nevents");
    ASSERT_EQ(replies.size(), bad.size() + 9);
    for (std::size_t i = 0; i < replies.size(); ++i) {
        parse(replies[i]);
        EXPECT_THAT(replies[i], StartsWith(i < bad.size() ? R"({"ok":false,"error":")" : R"({"ok":true)"))
            << i;
    }
}

TEST_F(DriverTest, HostCallbacksReachTheGame) {
    const auto replies =
        drive("--silent-host --set yinsi_agree=true",
              "wait 5\nevents\nhost ADSplashActivity.onSplashClose\nwait 5\nevents\nhost No.such\n");
    ASSERT_EQ(replies.size(), 6U);
    EXPECT_THAT(replies[1], testing::Not(HasSubstr("bg.mp3")));
    EXPECT_THAT(replies[4], HasSubstr("bg.mp3"));
    EXPECT_THAT(replies[5], StartsWith(R"({"ok":false)"));
}

TEST_F(DriverTest, SetValuesLastInTheSave) {
    // The second run gets the same save without any --set, so its values can only come from the
    // file.
    const std::string save = "--save " + folder.file("save.db");
    drive(save + " --set flag=false --set number=-12", "");
    EXPECT_THAT(drive(save, "get flag\nget number\nget other\n"),
                ElementsAre(R"({"ok":true,"value":false})", R"({"ok":true,"value":-12})",
                            R"({"ok":true,"value":null})"));
}

TEST_F(DriverTest, SceneChangesOnlyToAScreenThatExists) {
    const auto replies = drive("", "scene 3\nscene 8\nwait 4\ntree\n");
    ASSERT_EQ(replies.size(), 4U);
    EXPECT_THAT(replies[1], StartsWith(R"({"ok":false)"));
    EXPECT_EQ(parse(replies[3])["scene"].GetInt(), 3);
}

TEST_F(DriverTest, TreeStatsAndShotShowTheSameScene) {
    const auto replies =
        drive("--size 720x1600", "wait 1\ntree\nstats\nshot " + folder.file("a b.png") + "\n");
    ASSERT_EQ(replies.size(), 4u);
    const rapidjson::Document tree = parse(replies[1]);
    const rapidjson::Document stats = parse(replies[2]);
    EXPECT_TRUE(tree["scene"].IsInt());
    EXPECT_EQ(tree["root"]["box"][3].GetDouble(), 1600);
    EXPECT_EQ(countNodes(tree["root"]), stats["nodes"].GetInt());
    EXPECT_GT(stats["rss_kb"].GetInt(), 0);
    EXPECT_EQ(Image::peekSize(folder.read("a b.png")), (Size{720, 1600}));
}

TEST_F(DriverTest, ASettingThatIsNoBooleanOrIntegerIsRefused) {
    // The last value is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    for (const std::string setting : {"jinbi", "=1", "jinbi=lots", "jinbi=4294967297"}) {
        // runShell collects stdout alone, so stderr is sent there for the message to be seen.
        const ShellResult run =
            runShell(builtProgram("veltrow-drive") + " --set " + setting + " 2>&1 </dev/null");
        EXPECT_EQ(run.status, 2) << setting;
        EXPECT_THAT(run.lines, ElementsAre(HasSubstr(setting)));
    }
}

} // namespace
} // namespace veltrow
