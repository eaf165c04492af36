#include "backends/http/LoopbackHttpListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <httplib.h>

#include "backends/http/testing/RawHttpCaller.h"

namespace LoopbackHttpListener_test {

namespace {

using backends::testing::Chunked;
using backends::testing::RawHttpCaller;

std::unique_ptr<httplib::Server> PingServer() {
    auto server = backends::LoopbackHttpListener::NewServer();
    server->set_keep_alive_max_count(1);
    server->Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    return server;
}

TEST(LoopbackHttpListener, ServesUntilStoppedAndListensAgainOnItsPort) {
    backends::LoopbackHttpListener listener;
    ASSERT_TRUE(listener.Start(PingServer(), 0));
    ASSERT_TRUE(listener.Running());
    const int port = listener.Port();
    EXPECT_GT(port, 0);
    EXPECT_EQ(listener.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));
    {
        httplib::Client client(backends::LoopbackHttpListener::Host, port);
        auto answer = client.Get("/ping");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, "pong");
    }

    listener.Stop();
    EXPECT_FALSE(listener.Running());
    {
        httplib::Client client(backends::LoopbackHttpListener::Host, port);
        client.set_connection_timeout(1);
        EXPECT_FALSE(client.Get("/ping"));
    }

    // The game server goes offline and comes back on the same port.
    ASSERT_TRUE(listener.Start(PingServer(), port));
    EXPECT_EQ(listener.Port(), port);
    httplib::Client client(backends::LoopbackHttpListener::Host, port);
    EXPECT_TRUE(client.Get("/ping"));
}

// A listen thread that dies before it accepts anything is a failure: a
// caller told the server started would wait for answers that never come.
TEST(LoopbackHttpListener, AListenThreadThatEndsAtOnceIsAFailure) {
    backends::LoopbackHttpListener listener([](httplib::Server&) { return false; });
    EXPECT_FALSE(listener.Start(PingServer(), 0));
    EXPECT_EQ(listener.Failure(), backends::ListenFailure::ThreadEnded);
    EXPECT_FALSE(listener.Running());
    listener.Stop();
}

TEST(LoopbackHttpListener, SlowRequestHeadsTimeOutAndACrowdOfThemDoesNotKeepACallerWaiting) {
    backends::ListenLimits limits;
    limits.headerSeconds = 0.2;
    limits.maxWaiting = 4;
    backends::LoopbackHttpListener listener;
    ASSERT_TRUE(listener.Start(PingServer(), 0, limits));
    const std::string half = "GET /ping HTTP/1.1\r\nHost: x\r\nAcc";

    // One slow head on its own is answered 408 once its time is up.
    {
        RawHttpCaller slow(listener.Port());
        ASSERT_TRUE(slow.Connected() && slow.Send(half));
        EXPECT_EQ(slow.ReadAll().rfind("HTTP/1.1 408 Request Timeout\r\n", 0), 0u);
    }

    // More half-sent heads than the server has threads: a caller that sends
    // its request whole is still answered, and every slow one is closed.
    std::vector<std::unique_ptr<RawHttpCaller>> crowd;
    // A slow machine takes longer than one head's time to bring the crowd in,
    // and a waiting slot freed by a time-out takes the next head: each
    // head-time of arrival can time out another full set of waiting heads.
    const auto arrivalStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(std::make_unique<RawHttpCaller>(listener.Port()));
        ASSERT_TRUE(crowd.back()->Connected() && crowd.back()->Send(half));
    }
    const double arrivalSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - arrivalStart).count();
    const size_t waitingSets = 1 + static_cast<size_t>(std::ceil(arrivalSeconds / limits.headerSeconds));
    httplib::Client client(backends::LoopbackHttpListener::Host, listener.Port());
    client.set_read_timeout(30);
    auto answer = client.Get("/ping");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "pong");
    size_t timedOut = 0;
    for (auto& slow : crowd) {
        const std::string heard = slow->ReadAll();
        EXPECT_EQ(heard.find("<timeout>"), std::string::npos) << "closed, not left hanging";
        timedOut += heard.rfind("HTTP/1.1 408", 0) == 0 ? 1 : 0;
    }
    EXPECT_LE(timedOut, limits.maxWaiting * waitingSets) << "the others were closed to make room";
    listener.Stop();
}

TEST(LoopbackHttpListener, EveryBodyByteCountsAgainstThePayloadLimitWhateverItsFraming) {
    auto server = backends::LoopbackHttpListener::NewServer();
    server->set_keep_alive_max_count(1);
    server->set_payload_max_length(1024);
    server->Post("/size", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::to_string(req.body.size()), "text/plain");
    });
    backends::LoopbackHttpListener listener;
    ASSERT_TRUE(listener.Start(std::move(server), 0));
    struct Case {
        const char* name;
        std::string request;
        bool endSending;
        std::string answer;
    };
    const std::string chunked = "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    const Case cases[] = {
        {"chunked, within the limit", chunked + Chunked(512, 100), false, "HTTP/1.1 200 OK\r\n"},
        {"chunked, beyond it", chunked + Chunked(64 * 1024, 1000), false, "HTTP/1.1 413 Payload Too Large\r\n"},
        {"chunked, beyond it in the smallest chunks", chunked + Chunked(4096, 1), false, "HTTP/1.1 413 "},
        {"without a length, beyond it", "POST /size HTTP/1.1\r\nHost: x\r\n\r\n" + std::string(8192, 'x'), true,
         "HTTP/1.1 413 "},
        {"an unknown path, chunked, beyond it", "POST /other HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                                    Chunked(64 * 1024, 1000),
         false, "HTTP/1.1 413 "},
        {"a stated length beyond it", "POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n" +
                                          std::string(5000, 'x'),
         false, "HTTP/1.1 413 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpCaller caller(listener.Port());
        ASSERT_TRUE(caller.Connected());
        caller.Send(c.request);
        if (c.endSending) {
            caller.EndSending();
        }
        const std::string heard = caller.ReadAll();
        EXPECT_EQ(heard.rfind(c.answer, 0), 0u) << heard.substr(0, 200);
    }
    listener.Stop();
}

} // namespace

} // namespace LoopbackHttpListener_test
