/*
 * Plays a session in the real Java host and checks what the shared library exports. Since the JVM
 * cannot be asked where a node is, the test first makes the moves in its own headless game and
 * writes them down as script lines. The JVM then plays the script from an equal save, and its
 * printed lines and the final save are compared with what is expected.
 */
#include "bridge/HostCallbacks.h"
#include "hosts/desktop/LoopbackServer.h"
#include "support/GameTest.h"
#include "support/Shell.h"

namespace veltrow {
namespace {

using namespace testing;

/// The Java host cannot see the scene. So each move is rehearsed here, and goes into the script that it
/// plays.
class JavaHostTest : public GameTest {
protected:
    void note(const std::string& line) { script_ += line + "\n"; }
    void wait(int seconds) {
        game().wait(seconds);
        // The script counts frames, not seconds, so both games advance by the same number of
        // steps.
        note("frames " + std::to_string(seconds * Stage::kStepsPerSecond));
    }
    // Writes the tap down without making it here; tap does both.
    void noteTap(const Node& node) {
        const Vec2 point = centreOf(node);
        // The script measures y from the top and the scene from the bottom: in a window 1210 high,
        // y 210 becomes 1000.
        note("tap " + std::to_string(point.x) + " " + std::to_string(options.size.height - point.y));
    }
    void tap(std::string_view path, int seconds = 1) {
        noteTap(game().node(path));
        finger().tap(game().node(path));
        wait(seconds);
    }

    /// Everything that the JVM prints, its warnings included.
    ShellResult playInJava(const std::string& save) {
        folder.write("script", script_);
        // The arguments are, in order, the resources, the save, the server and the script.
        // -Xcheck:jni makes the JVM report misuse of JNI, which the test looks for in the output.
        return runShell(
            "SDL_AUDIODRIVER=dummy '" VELTROW_JAVA "' -Xcheck:jni -Djava.library.path=" + builtProgram("") +
            " -cp " + builtProgram("java-host.jar") + " org.veltrow.host.Main " + builtProgram("resources") +
            " '" + save + "' " + options.server + " '" + folder.file("script") + "' 2>&1");
    }

private:
    std::string script_;
};

TEST_F(JavaHostTest, PlaysFromConsentThroughAVideoAndAnAppToTheExit) {
    LoopbackServer server;
    server.Get("/port/api/appList", [](const httplib::Request&, httplib::Response& response) {
        // The first app's link names a package that the script later reports as installed, so just
        // the second may be offered. The accents and emoji test that text survives the way through
        // JNI.
        response.body = R"({"data":{"apps":[{"app_name":"a","app_link":"a?package=已装é😀"},
                                            {"app_name":"b","app_link":"商店é🦷"}]}})";
    });
    options.server = server.start();
    options.saved = {{"xinshou", 9}, {"jinbi", 0}};
    const std::string save = folder.file("java.db");
    {
        // The JVM's save gets the same values as the rehearsal. The block closes the store before
        // Java opens the file.
        Store prepared(save);
        for (const auto& [key, value] : options.saved) {
            prepared.set(key, value);
        }
        prepared.commit();
    }

    wait(1);
    tap("agree");
    if (game().shows("btn_ok")) {
        tap("btn_ok");
    }
    wait(8);
    // This goes to the script alone; the rehearsal is not told of installed apps.
    note("installed other,已装é😀");
    tap("start", 10);
    tap("bingren", 2);
    tap("jinbi/num");
    tap("goumai", 2);
    tap("kanshipin", 5);
    note("draw");
    note("pause");
    note("resume");
    note("back");
    // The back key is rehearsed too, because the exit dialog must be open here for its buttons to
    // be located.
    game().back();
    wait(1);
    const Node& dialog = *game().node("tuichu").parent();
    // Were the installed app on offer too, it would hardly miss the first cell in eight draws.
    for (int draw = 0; draw < 8; ++draw) {
        noteTap(dialog.child("gengduo").childAt(0));
        noteTap(dialog.child("close"));
        // Each round closes the dialog and opens it again with the back key, so it is open for the
        // next round and for the final tap on "tuichu".
        note("frames 40\nback\nframes 40");
    }
    tap("tuichu");
    note("back\ndraw");

    const ShellResult run = playInJava(save);
    std::vector<std::string> said;
    // The JVM prints other lines as well; the exact order is checked for the host's own alone.
    std::ranges::copy_if(run.lines, std::back_inserter(said),
                         [](auto& line) { return line.starts_with("host: "); });
    std::vector<std::string> expected{"host: started true", "host: started again false", "host: showSplash",
                                      "host: showRewardVideo", "host: drawn true, into too little false"};
    // One line for each of the eight rounds, each naming the app that is not installed.
    expected.insert(expected.end(), 8, "host: onApp 商店é🦷");
    expected.insert(expected.end(), {"host: onExit", "host: drawn false, into too little false"});
    EXPECT_EQ(run.status, 0) << PrintToString(run.lines);
    EXPECT_EQ(said, expected);
    EXPECT_THAT(run.lines, Each(Not(AnyOf(HasSubstr("WARNING"), HasSubstr("NoSuchMethod")))));
    EXPECT_THAT(run.lines, Contains(HasSubstr("a fault in the host")));
    // The coins went from 0 to 200 in Java's own save, so the video's reward was stored there.
    EXPECT_EQ(Store(save).getInt("jinbi"), 200);
}

TEST_F(JavaHostTest, TheLibraryExportsTheCallbacksAndTheEntryPointsAlone) {
    const std::string prefix = "Java_org_veltrow_host_";
    std::vector<std::string> expected;
    for (const HostCallback& callback : hostCallbacks()) {
        // JNI joins class and method with an underscore, so the dot in a callback's name is
        // replaced in the string just added.
        std::ranges::replace(expected.emplace_back(prefix + std::string(callback.name)), '.', '_');
    }
    for (const char* method : {"setServer", "start", "frame", "draw", "touchDown", "touchMove", "touchUp",
                               "touchCancel", "back", "pause", "resume", "stop"}) {
        expected.push_back(prefix + "Game_" + method);
    }
    // The match is exact in both directions: a missing export fails, and so does an extra one.
    EXPECT_THAT(runShell("nm -D --defined-only -j " + builtProgram("libveltrow.so")).lines,
                UnorderedElementsAreArray(expected));
}

} // namespace
} // namespace veltrow
