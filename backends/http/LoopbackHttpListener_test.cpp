#include "backends/http/LoopbackHttpListener.h"

#include <gtest/gtest.h>

#include <memory>

#include <httplib.h>

namespace {

std::unique_ptr<httplib::Server> PingServer() {
    auto server = std::make_unique<httplib::Server>();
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

} // namespace
