/*
 * Drives a real engine's web service against loopback servers and checks results, frames and the
 * number of callbacks. A test sends a request with a recording callback, then alternates engine
 * ticks, which advance the transfers and deliver callbacks, with short waits for network activity.
 * Callbacks run on the test thread inside a tick, so the recorded outcomes need no lock. Time-outs
 * count the time passed to the ticks and not real time, which lets a test name the exact frame.
 */
#include "engine/web/WebRequestService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/web/testing/LoopbackResponder.h"

namespace engine::WebRequestService_test {
namespace {

using testing::ClosedPort;
using testing::LoopbackResponder;
using testing::Received;
using testing::Reply;

// One finished request as a test sees it.
struct Outcome {
    // A count instead of a flag, so that a second completion of the same request shows up as 2.
    int calls = 0;
    // Stays -1 until the callback has run.
    int64_t frame = -1;
    WebResponse response;
};

class WebRequestServiceTest : public ::testing::Test {
protected:
    static constexpr float Dt = 0.25f; // exact in binary, so time-outs land on exact frames
    // With a wait of at most 20 ms after each frame, 400 frames bound the waiting to about 8
    // seconds.
    static constexpr int MaxFrames = 400;

    // The callback keeps references to the fixture and the outcome, so the outcome has to live
    // until the request has completed or was aborted.
    WebRequestService::Callback Record(Outcome& outcome) {
        return [this, &outcome](const WebResponse& response) {
            ++outcome.calls;
            // Read inside the callback, so it is the frame whose poll delivered the answer.
            outcome.frame = _engine.GetTime().frameCount;
            outcome.response = response;
        };
    }

    // Steps frames until the outcome arrives, giving the network a moment
    // between frames; bounded so a broken test fails instead of hanging.
    bool PumpUntilDone(const Outcome& outcome) {
        for (int i = 0; i < MaxFrames && outcome.calls == 0; ++i) {
            _engine.Tick(Dt);
            // The tick may have delivered the answer already; then there is nothing left to wait
            // for.
            if (outcome.calls == 0) {
                _web.WaitForActivity(20);
            }
        }
        return outcome.calls > 0;
    }

    // Declared before the service reference, because members are initialised in this order and the
    // reference is taken from the engine.
    Engine _engine;
    WebRequestService& _web = _engine.Service<WebRequestService>();
};

TEST_F(WebRequestServiceTest, EachMethodSendsItsHeadersAndBodyAndReadsTheAnswer) {
    // The script echoes method, path and body joined by bars, so one comparison of the text proves
    // that all three arrived. The second case comes back as POST|/v2/thing?x=1|{"a":1}.
    LoopbackResponder responder(
        [](const Received& r) { return Reply(200, "OK", r.method + "|" + r.path + "|" + r.body, "X-Reply: yes\r\n"); });
    struct Case {
        HttpMethod method;
        std::string body;
    };
    // Delete appears with and without a body, since both forms have to reach the server as given.
    const Case cases[] = {{HttpMethod::Get, ""},
                          {HttpMethod::Post, "{\"a\":1}"},
                          {HttpMethod::Put, "{\"b\":2}"},
                          {HttpMethod::Delete, ""},
                          {HttpMethod::Delete, "{\"c\":3}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HttpMethodName(c.method)) + " " + c.body);
        WebRequest request;
        request.method = c.method;
        request.url = responder.Url("/v2/thing?x=1");
        request.headers = {{"X-Test", "present"}, {"Content-Type", "application/json"}};
        request.body = c.body;
        Outcome outcome;
        const int64_t sentOn = _engine.GetTime().frameCount;
        _web.Send(request, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.calls, 1);
        // Strictly greater: a completion within the frame of the Send would fail here.
        EXPECT_GT(outcome.frame, sentOn);
        EXPECT_EQ(outcome.response.result, WebRequestResult::Success);
        EXPECT_EQ(outcome.response.responseCode, 200);
        EXPECT_EQ(outcome.response.error, "");
        EXPECT_EQ(outcome.response.text, std::string(HttpMethodName(c.method)) + "|/v2/thing?x=1|" + c.body);
        // The server wrote X-Reply; the lookup in lower case requires that the header is found
        // whatever case was sent.
        EXPECT_EQ(outcome.response.headers["x-reply"], "yes");
        auto seen = responder.Seen();
        ASSERT_FALSE(seen.empty());
        // The responder stores a request before it answers, so the last one seen is the request of
        // this case.
        EXPECT_NE(seen.back().headers.find("X-Test: present"), std::string::npos);
    }
    EXPECT_EQ(_web.PendingCount(), 0u);
}

TEST_F(WebRequestServiceTest, HttpErrorStatusesAreProtocolErrorsWithTheStatusLine) {
    struct Case {
        int status;
        std::string reason;
    };
    const Case cases[] = {{404, "Not Found"}, {401, "Unauthorized"}, {500, "Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The script holds the loop's case by reference. The responder is made inside the loop
        // body, so its thread is joined before that case goes away.
        LoopbackResponder responder([&](const Received&) { return Reply(c.status, c.reason, "{\"why\":1}"); });
        Outcome outcome;
        _web.Send({HttpMethod::Get, responder.Url("/missing")}, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.response.result, WebRequestResult::ProtocolError);
        EXPECT_EQ(outcome.response.responseCode, c.status);
        // The error is the whole status line, "HTTP/1.1 404 Not Found" in the first case, and the
        // body is still handed over.
        EXPECT_EQ(outcome.response.error, "HTTP/1.1 " + std::to_string(c.status) + " " + c.reason);
        EXPECT_EQ(outcome.response.text, "{\"why\":1}");
    }
}

TEST_F(WebRequestServiceTest, TransportFailuresGiveStableTexts) {
    struct Case {
        std::string url;
        std::string error;
    };
    // The first address is well formed but nothing listens there; the others have a scheme the
    // service refuses or no host at all, and still have to complete through the callback.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v2/server_time", "Cannot connect to destination host"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {"ftp://127.0.0.1/x", "Unsupported protocol"},
        {"http://", "Malformed URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome outcome;
        _web.Send({HttpMethod::Get, c.url}, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.response.result, WebRequestResult::ConnectionError);
        // No status line was received, so the code stays 0.
        EXPECT_EQ(outcome.response.responseCode, 0);
        EXPECT_EQ(outcome.response.error, c.error);
        EXPECT_FALSE(outcome.response.timedOut);
    }
}

TEST_F(WebRequestServiceTest, TimeOutIsCountedInLoopTimeAndLandsOnAnExactFrame) {
    // The connection is accepted and then left without an answer, so only the time-out can end
    // this request.
    LoopbackResponder responder([](const Received&) { return std::nullopt; });
    WebRequest request{HttpMethod::Get, responder.Url("/slow")};
    request.timeoutSeconds = 1.0;
    Outcome outcome;
    const int64_t sentOn = _engine.GetTime().frameCount;
    _web.Send(request, Record(outcome));
    // Three ticks of 0.25 s make 0.75 s. The waits let the connection come up but add nothing to
    // the loop's time.
    for (int i = 0; i < 3; ++i) {
        _engine.Tick(Dt);
        _web.WaitForActivity(20);
    }
    EXPECT_EQ(outcome.calls, 0) << "0.75 s of 1 s passed";
    _engine.Tick(Dt);
    ASSERT_EQ(outcome.calls, 1);
    // 4 x 0.25 s reaches 1.0 s without rounding, so the time-out falls on the fourth frame after
    // the send.
    EXPECT_EQ(outcome.frame, sentOn + 4);
    EXPECT_EQ(outcome.response.result, WebRequestResult::ConnectionError);
    EXPECT_TRUE(outcome.response.timedOut);
    EXPECT_EQ(outcome.response.error, "Request timeout");
    // Ten more frames show that a timed-out request does not complete a second time.
    _engine.Run(10, Dt);
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(WebRequestServiceTest, AbortedRequestsNeverCallBack) {
    LoopbackResponder responder([](const Received&) { return Reply(200, "OK", "late"); });
    Outcome aborted;
    Outcome kept;
    // Both requests are sent before any tick, so the abort hits one that has not been advanced
    // yet.
    WebRequestId id = _web.Send({HttpMethod::Get, responder.Url("/a")}, Record(aborted));
    _web.Send({HttpMethod::Get, responder.Url("/b")}, Record(kept));
    EXPECT_TRUE(_web.IsPending(id));
    _web.Abort(id);
    _web.Abort(id);     // twice is harmless
    _web.Abort(123456); // unknown too
    EXPECT_FALSE(_web.IsPending(id));
    ASSERT_TRUE(PumpUntilDone(kept));
    // Extra frames give a callback that wrongly survived the abort the chance to run.
    _engine.Run(5, Dt);
    EXPECT_EQ(aborted.calls, 0);
    EXPECT_EQ(kept.response.text, "late");
    EXPECT_EQ(_web.PendingCount(), 0u);
}

TEST_F(WebRequestServiceTest, ACallbackMaySendTheNextRequest) {
    LoopbackResponder responder([](const Received& r) { return Reply(200, "OK", r.path); });
    // Declared outside the callback, because the second request writes to it after the first
    // callback has returned.
    Outcome second;
    Outcome first;
    int64_t firstFrame = -1;
    _web.Send({HttpMethod::Get, responder.Url("/first")}, [&](const WebResponse& response) {
        ++first.calls;
        first.response = response;
        firstFrame = _engine.GetTime().frameCount;
        // This send happens while the service is completing the first request, so it has to accept
        // new requests at that point.
        _web.Send({HttpMethod::Get, responder.Url("/second")}, Record(second));
    });
    ASSERT_TRUE(PumpUntilDone(second));
    EXPECT_EQ(first.response.text, "/first");
    EXPECT_EQ(second.response.text, "/second");
    EXPECT_GT(second.frame, firstFrame);
}

// Uses no fixture, because the engine must be destroyed in the middle of the test. The responder
// and the counter stand outside the block and outlive it, so a late callback would still be
// counted.
TEST(WebRequestServiceLifetime, PendingRequestsDieWithTheLoopWithoutCallingBack) {
    LoopbackResponder responder([](const Received&) { return std::nullopt; });
    int calls = 0;
    {
        Engine engine;
        auto& web = engine.Service<WebRequestService>();
        web.Send({HttpMethod::Post, responder.Url("/never"), {}, "{}"}, [&](const WebResponse&) { ++calls; });
        // A few frames put the transfer under way, so the engine goes while the request is
        // unanswered.
        engine.Run(3, 0.25f);
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace engine::WebRequestService_test
