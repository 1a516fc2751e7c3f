/*
 * Runs the HTTP client against a loopback server whose handlers provoke one situation apiece, such
 * as a redirect circle, a stall or an endless body. A request ends in two stages:
 * waitForResponse() waits for it and deliver() runs its callback, which is why callbacks can write
 * to a test's local variables without a lock. Two promises tie a test to the /stall handler: one
 * reports that it was reached, the other lets it go.
 */
#include "engine/http/Http.h"

#include "hosts/desktop/LoopbackServer.h"
#include "support/StrictTest.h"

#include <future>

namespace veltrow {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public StrictTest {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        server.Get("/hello", [](const Request&, Response& reply) { reply.body = kBinary; });
        server.Post("/echo", [](const Request& request, Response& reply) { reply.body = request.body; });
        server.Get("/to", [](const Request& request, Response& reply) {
            reply.set_redirect(request.get_param_value("url"));
        });
        server.Get("/circle", [](const Request&, Response& reply) { reply.set_redirect("/circle"); });
        server.Get("/stall", [this](const Request&, Response&) {
            // A promise can be set just once, so a test may request /stall a single time.
            stalled.set_value();
            testOver.wait();
        });
        server.Get("/flood", [](const Request&, Response& reply) {
            reply.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
                const std::string block(1 << 16, 'x');
                // The sink is never told that the body is done, so blocks of 64 KiB follow one
                // another until a write fails.
                return sink.write(block.data(), block.size());
            });
        });
        base = server.start();
    }

    // Runs while the members still exist, so a handler blocked in /stall is let go before the
    // server's destruction begins.
    ~HttpTest() override { ending.set_value(); }

    static void settle(Http& http) {
        // A callback run by deliver() may send again, hence a loop on busy() instead of one wait.
        while (http.busy()) {
            http.waitForResponse(1s);
            http.deliver();
        }
    }

    static HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
        Http http(limits);
        HttpResponse result;
        http.get(url, [&](const HttpResponse& response) { result = response; });
        settle(http);
        return result;
    }

    // The length is given because the literal holds a zero byte; without it the string would end
    // after the first letter.
    static inline const std::string kBinary{"a\0b", 3};
    std::promise<void> stalled;
    std::promise<void> ending;
    std::future<void> testOver = ending.get_future();
    LoopbackServer server;
    std::string base;
};

TEST_F(HttpTest, RepliesComeOnlyFromDeliverAndMaySendAgain) {
    Http http;
    std::vector<std::string> bodies;
    http.get(base + "/to?url=/hello", [&](const HttpResponse& first) {
        EXPECT_TRUE(first.succeeded);
        bodies.push_back(first.body);
        http.post(base + "/echo");
        http.post(base + "/echo", "ping", [&](const HttpResponse& second) { bodies.push_back(second.body); });
    });
    http.waitForResponse(10s);
    EXPECT_TRUE(bodies.empty());

    settle(http);
    EXPECT_THAT(bodies, ElementsAre(kBinary, "ping"));
    // The redirect to /hello gets no entry of its own, while the post without a callback does.
    EXPECT_THAT(events.requests(), ElementsAre(base + "/to?url=/hello", base + "/echo", base + "/echo"));
}

TEST_F(HttpTest, BadAddressesAndHostileServersFailWithAReason) {
    const std::string secret = "file://" + folder.write("secret", "pin");
    const std::pair<std::string, const char*> cases[] = {
        {base + "/nowhere", "404"},
        {base + "/flood", "too large"},
        {base + "/circle", "redirects"},
        {secret, "protocol"},
        {base + "/to?url=" + secret, "protocol"},
        {base + "/to?url=ftp://127.0.0.1:1/", "protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, AStalledRequestTimesOut) {
    EXPECT_THAT(fetch(base + "/stall", {.totalTime = 200ms}).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherOthersNorQuitting) {
    // With a limit of a day, no timeout can end the stalled request. The client is destroyed
    // before the fixture lets the handler go, so its destructor has to finish with a request still
    // open.
    Http http({.totalTime = 24h});
    http.get(base + "/stall", [](const HttpResponse&) { ADD_FAILURE() << "was answered"; });
    // Ensures that the second request really runs beside one that is already stalled.
    stalled.get_future().wait();

    bool answered = false;
    http.get(base + "/hello", [&](const HttpResponse& response) { answered = response.succeeded; });
    http.waitForResponse(20s);
    http.deliver();
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace veltrow
