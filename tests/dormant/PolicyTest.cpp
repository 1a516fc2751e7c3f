/*
 * Drives the policy text from raw server reply to painted label. The manager is a single shared
 * object that turns HTML into plain lines and holds the result, and the view shows that text or a
 * loading picture until it arrives. Some tests feed the manager directly, one goes through a
 * loopback HTTP server, and the last two put in a long text before the box opens.
 */
#include "dormant/DormantTest.h"
#include "dormant/policy/YinSiZhengCeKuangView.h"
#include "dormant/policy/YinSiZhengCeManager.h"
#include "engine/http/Http.h"
#include "engine/render/DrawList.h"
#include "engine/widget/Label.h"
#include "hosts/desktop/LoopbackServer.h"

#include <atomic>
#include <malloc.h>

namespace veltrow {
namespace {

using PolicyTest = DormantTest;

TEST_F(PolicyTest, HtmlBecomesPlainLinesAndLosesNoText) {
    // Each closing p and each br gives one line break, and the result ends in a break even for
    // empty input. Entities become a space: "a;&amp;b" gives "a; b". A lone <, > or & that starts
    // no tag or entity stays as text, as in "1 < 2 & more".
    const std::pair<std::string, std::string> cases[] = {
        {"<p>A</p><p>B<br/>C</p>", "A\nB\nC\n"},
        {"A</p></p>B<br/><br/>C<br/>", "A\n\nB\n\nC\n"},
        {"", "\n"},
        {"<b>Terms</b>&nbsp;of use", "Terms of use\n"},
        {"a > b <i>c</i> d", "a > b c d\n"},
        {"one; two&nbsp;three", "one; two three\n"},
        {"a;&amp;b", "a; b\n"},
        {"1 < 2 & more", "1 < 2 & more\n"},
        {"<a href=\"?x&y\">隐私</a>; 好", "隐私; 好\n"},
    };
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    for (const auto& [html, text] : cases) {
        policy.decodeNeiRong(html);
        EXPECT_EQ(policy.getYinSiNeiRong(), text) << html;
    }
}

TEST_F(PolicyTest, HostileRepliesLeaveNoText) {
    // Pastes the content into the JSON unquoted, so each case brings its own quotes or leaves them
    // out on purpose.
    const auto replyOf = [](const std::string& content) {
        return R"({"data":{"p_content":)" + content + "}}";
    };
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    // In turn: a number instead of a string, a byte that is not valid UTF-8, nesting 100,000 deep,
    // and a string one character over the longest length accepted.
    for (const std::string& content :
         {std::string("7"), std::string("\"\xff\""), std::string(100'000, '[') + std::string(100'000, ']'),
          '"' + std::string(YinSiZhengCeManager::kLongestPolicy + 1, 'w') + '"'}) {
        policy.onResponseCallback({.succeeded = true, .body = replyOf(content)});
        EXPECT_TRUE(policy.getYinSiNeiRong().empty()) << content.substr(0, 20);
    }
    // An empty policy string is still a valid reply. It decodes to one line break, which tells it
    // apart from having no text at all.
    policy.onResponseCallback({.succeeded = true, .body = replyOf(R"("")")});
    EXPECT_EQ(policy.getYinSiNeiRong(), "\n");
}

TEST_F(PolicyTest, TheBoxAsksUntilThePolicyComesAndThenNeverAgain) {
    // Three failures of different kinds come first: a status 500 with no body, a body that is not
    // JSON, and JSON whose data is a list. Only the fourth reply holds a policy.
    const std::string replies[] = {"", "<html>", R"({"data":[7]})",
                                   R"({"data":{"p_content":"<p>Hello</p>"}})"};
    std::atomic<int> asked = 0;
    LoopbackServer server;
    server.Get("/port/api/protocal", [&](const httplib::Request& request, httplib::Response& response) {
        // The index stops at 3, so a fifth request would get the good reply again and show up only
        // in the final count. The counter is atomic because httplib calls handlers on its own
        // threads.
        const std::string& reply = replies[std::min(asked++, 3)];
        response.status = reply.empty() || request.get_param_value("p_type") != "2" ? 500 : 200;
        response.set_content(reply, "application/json");
    });
    options.server = server.start();

    open<YinSiZhengCeKuangView>();
    YinSiZhengCeManager::getInstance().addYinSiHttp();
    // Opening the box and asking again by hand must lead to one request between them, not two.
    EXPECT_THAT(events.requests(), testing::Contains(testing::HasSubstr("protocal")).Times(1));
    EXPECT_TRUE(game().shows("video_loading"));
    ASSERT_TRUE(game().waitUntil([&] { return game().shows("scroll_view"); }));
    EXPECT_FALSE(game().find("video_loading"));
    finger().tap(game().node("close"));
    ASSERT_FALSE(game().find<YinSiZhengCeKuangView>());

    EXPECT_EQ(open<YinSiZhengCeKuangView>().ui().child<Label>("info").text(), "Hello\n");
    // Leaves time for a stray request to reach the server before the count is compared.
    game().wait(1);
    EXPECT_EQ(asked, 4);
}

TEST_F(PolicyTest, AHugePolicyPaintsOnlyTheLinesInSight) {
    // Adds up heap blocks and separately mapped blocks, because glibc serves large allocations by
    // mapping and leaves them out of uordblks.
    const auto heapBytes = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    YinSiZhengCeManager::getInstance().setYinSiNeiRong(std::string(60'000, 'w'));
    const Node& info = popUp<YinSiZhengCeKuangView>().ui().child("info");
    // Measured after the box is built, so only painting counts. The draw list outlives the second
    // reading, which therefore includes its memory.
    const std::size_t before = heapBytes();
    DrawList list;
    list.reset(windowSize());
    info.render(list, info.parent()->toWorldTransform(), 1);
    EXPECT_FALSE(list.batches().empty());
    EXPECT_LT(heapBytes(), before + (40U << 20U));
}

TEST_F(PolicyTest, ALongPolicyStartsAtItsTopAndScrollsToItsEnd) {
    options.size = {768, 1024};
    YinSiZhengCeManager::getInstance().setYinSiNeiRong(std::string(3000, 'w'));
    const Node& info = popUp<YinSiZhengCeKuangView>().ui().child("info");
    const float barBottom = game().node("tiao").worldBox().min.y;
    EXPECT_NEAR(info.worldBox().max.y, barBottom - 20, 2);
    for (int swipe = 0; swipe < 8; ++swipe) {
        finger().drag({380, 50}, {380, 850});
    }
    // With y pointing up, the end of the text comes to rest at 1024 / 4 - 20 = 236.
    EXPECT_NEAR(info.worldBox().min.y, 1024.0 / 4 - 20, 2);
}

} // namespace
} // namespace veltrow
