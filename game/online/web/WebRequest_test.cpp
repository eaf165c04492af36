/*
 * Tests both request styles against loopback servers, with real transfers driven by engine frames.
 * The fixture steps the engine until a condition holds, and CallbackSpy copies what each callback
 * could read. The cases cover success, HTTP and connection failures, disposal, completion order,
 * and requests whose loop is missing or destroyed. The last two situations create their own engine
 * or none, so they do not use the fixture.
 */
#include "game/online/web/WebRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "engine/web/testing/LoopbackResponder.h"
#include "game/online/web/WebRequestOperation.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Online::WebRequest_test {
namespace {

using engine::testing::ClosedPort;
using engine::testing::LoopbackResponder;
using engine::testing::Received;
using engine::testing::Reply;

// Every callback a request got, with what it could read inside it.
struct CallbackSpy {
    // The values are copies because the request is disposed once its callback returns; reading it
    // later would give an empty body and header.
    struct Call {
        bool success;
        long code;
        std::string error;
        std::string body;
        std::string header;
        size_t loggedBefore;
    };
    std::vector<Call> calls;
    const kit::LogCapture* log = nullptr;

    WebRequest::Callback Record(bool success) {
        // The callback keeps a pointer to the spy, so the spy has to outlive the request. Without
        // a log attached, loggedBefore is 0.
        return [this, success](const WebRequestOperation& request) {
            calls.push_back({success, request.ResponseCode(), request.Error(), request.Text(),
                             request.GetResponseHeader("X-Reply"), log ? log->Entries().size() : 0});
        };
    }
};

class WebRequestTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    static constexpr int MaxFrames = 600;

    // Steps frames until `done`, letting loopback answers arrive in between;
    // bounded so a broken test fails instead of hanging.
    template <class F> bool PumpUntil(F done) {
        // At most 600 frames of 1/60 s are stepped, ten seconds of game time, and the final done()
        // decides the result even when the frames run out.
        for (int i = 0; i < MaxFrames && !done(); ++i) {
            _engine.Tick(Dt);
            // Checked again after the tick, so that no time is spent waiting for network activity
            // when that frame already brought the answer.
            if (!done()) {
                _engine.Service<engine::WebRequestService>().WaitForActivity(10);
            }
        }
        return done();
    }

    engine::Engine _engine;
    kit::LogCapture _log;
};

// The responder echoes method, path and body, so one string shows that all three arrived as sent.
TEST_F(WebRequestTest, EachVerbSendsItsBodyAndCallsTheSuccessCallbackOnce) {
    LoopbackResponder responder(
        [](const Received& r) { return Reply(200, "OK", r.method + "|" + r.path + "|" + r.body, "X-Reply: yes\r\n"); });
    struct Case {
        const char* verb;
        // A plain function pointer is enough, because the lambdas in the table capture nothing. It
        // gives the three verbs one signature although Get takes no content.
        void (*send)(const std::string&, WebRequest::Callback, WebRequest::Callback);
        std::string expectedBody;
        bool sendsJson;
    };
    const Case cases[] = {
        {"GET",
         [](const std::string& url, WebRequest::Callback ok, WebRequest::Callback fail) {
             WebRequest::Get(url, std::move(ok), std::move(fail));
         },
         "GET|/thing|", false},
        {"PUT",
         [](const std::string& url, WebRequest::Callback ok, WebRequest::Callback fail) {
             // The accented letter makes the body more than plain ASCII, so the echo also shows
             // that its bytes pass unchanged in both directions.
             WebRequest::Put(url, "{\"a\":\"é\"}", std::move(ok), std::move(fail));
         },
         "PUT|/thing|{\"a\":\"é\"}", true},
        {"POST",
         [](const std::string& url, WebRequest::Callback ok, WebRequest::Callback fail) {
             WebRequest::Post(url, "{\"b\":2}", std::move(ok), std::move(fail));
         },
         "POST|/thing|{\"b\":2}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        CallbackSpy spy;
        c.send(responder.Url("/thing"), spy.Record(true), spy.Record(false));
        // The handler is registered during the call itself, and the answer can only come in a
        // later frame, so exactly one entry is pending here.
        EXPECT_EQ(WebRequest::PendingCount(), 1u);
        ASSERT_TRUE(PumpUntil([&] { return !spy.calls.empty(); }));
        // Three further frames give a repeated callback the chance to show up before the calls are
        // counted.
        _engine.Run(3, Dt);
        ASSERT_EQ(spy.calls.size(), 1u);
        EXPECT_TRUE(spy.calls[0].success);
        EXPECT_EQ(spy.calls[0].code, 200);
        EXPECT_EQ(spy.calls[0].body, c.expectedBody);
        EXPECT_EQ(spy.calls[0].header, "yes");
        EXPECT_EQ(WebRequest::PendingCount(), 0u) << "the entry goes with the completion";
        const Received seen = responder.Seen().back();
        // The two sides must agree: the header is present for PUT and POST and absent for GET.
        EXPECT_EQ(seen.headers.find("Content-Type: application/json") != std::string::npos, c.sendsJson);
    }
    EXPECT_EQ(_log.Count(kit::LogLevel::Error), 0u);
}

// One case is a server that answers with an error status, the other a port where nobody listens.
// The second never gets a status, so its code is 0 and only the error text tells what happened.
TEST_F(WebRequestTest, FailuresAreLoggedBeforeTheFailureCallbackAndNeverSucceed) {
    LoopbackResponder responder([](const Received&) { return Reply(404, "Not Found", "{\"missing\":true}"); });
    struct Case {
        std::string url;
        long code;
        std::string error;
    };
    const Case cases[] = {
        {responder.Url("/v2/nothing"), 404, "HTTP/1.1 404 Not Found"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v2/server_time", 0,
         "Cannot connect to destination host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh capture for each case, so the expected count of one error line does not include
        // lines from the case before.
        kit::LogCapture log;
        CallbackSpy spy;
        spy.log = &log;
        WebRequest::Get(c.url, spy.Record(true), spy.Record(false));
        ASSERT_TRUE(PumpUntil([&] { return !spy.calls.empty(); }));
        _engine.Run(3, Dt);
        ASSERT_EQ(spy.calls.size(), 1u);
        EXPECT_FALSE(spy.calls[0].success);
        EXPECT_EQ(spy.calls[0].code, c.code);
        EXPECT_EQ(spy.calls[0].error, c.error);
        ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
        // The spy noted the number of log entries at the moment it was called; 1 means the error
        // line had already been written.
        EXPECT_EQ(spy.calls[0].loggedBefore, 1u) << "the line comes before the callback";
        // The expected message holds the address and code on its first line and the error text on
        // its third, so for the closed port the first line ends in 0.
        EXPECT_EQ(log.Entries().back().message,
                  "WebRequest " + c.url + " " + std::to_string(c.code) + "\nFailed with message : \n" + c.error);
    }
}

// A null pointer becomes an empty std::function, which must be accepted for the success and the
// failure side alike.
TEST_F(WebRequestTest, MissingCallbacksAreFine) {
    LoopbackResponder responder([](const Received& r) {
        return r.path == "/ok" ? Reply(200, "OK", "fine") : Reply(500, "Internal Server Error", "");
    });
    WebRequest::Get(responder.Url("/ok"), nullptr, nullptr);
    WebRequest::Get(responder.Url("/bad"), nullptr, nullptr);
    // With no callbacks to observe, the emptied map is the signal. An entry is removed just before
    // its handler runs, but both happen within one tick, so the log is complete when this
    // condition is next checked.
    ASSERT_TRUE(PumpUntil([] { return WebRequest::PendingCount() == 0; }));
    // Only the 500 answer logs a line; the missing failure callback does not silence it.
    EXPECT_EQ(_log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(WebRequestTest, TheRequestIsDisposedWhenItsCallbackReturnsAndASecondCompletionDoesNothing) {
    LoopbackResponder responder([](const Received&) { return Reply(200, "OK", "body", "X-Reply: yes\r\n"); });
    // The test sends the operation itself and keeps a pointer to it, so its state can still be
    // examined after the callback has returned.
    auto operation = WebRequestOperation::Send({engine::HttpMethod::Get, responder.Url("/once")});
    int successes = 0;
    int failures = 0;
    std::string readInside;
    WebRequest::Send(
        operation,
        [&](const WebRequestOperation& request) {
            ++successes;
            // The server sent X-Reply and the lookup uses lower case, which shows that the case of
            // the name does not matter.
            readInside = request.Text() + "/" + request.GetResponseHeader("x-reply");
        },
        [&](const WebRequestOperation&) { ++failures; });
    ASSERT_TRUE(PumpUntil([&] { return operation->IsDone(); }));
    EXPECT_EQ(readInside, "body/yes");
    EXPECT_TRUE(operation->IsDisposed());
    EXPECT_EQ(operation->Text(), "") << "the body is gone once the callback returned";
    EXPECT_EQ(operation->ResponseCode(), 200) << "the status stays";
    EXPECT_EQ(WebRequest::PendingCount(), 0u);

    // The entry was removed by the first completion, so this call finds no handler and returns
    // before any callback. The counters stay at one success and no failure.
    WebRequest::OnRequestCompleted(*operation);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

// Completion follows the arrival of answers, so callers may not rely on the order in which they
// sent their requests.
TEST(WebRequestOrder, TwoPendingRequestsCompleteAsTheNetworkAnswersNotAsSent) {
    backends::testing::GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    // The first call to arrive is parked on the server until released.
    rig.Server().Faults().Add({backends::FaultKind::Hold, "GET /v2/server_time"});
    const std::string url = rig.Server().BaseUrl() + "/v2/server_time";
    std::vector<std::string> order;
    WebRequest::Get(
        url, [&](const WebRequestOperation&) { order.push_back("first"); }, nullptr);
    // The second request may go out only once the first is known to be held. Sent earlier, it
    // could reach the server first and be parked in its place.
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    WebRequest::Get(
        url, [&](const WebRequestOperation&) { order.push_back("second"); }, nullptr);
    // The one entry at this point comes from the second request, as the first is still held;
    // releasing it then adds the other.
    ASSERT_TRUE(rig.PumpUntil([&] { return order.size() == 1; }));
    rig.Server().Faults().ReleaseHeld();
    ASSERT_TRUE(rig.PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

// The responder returns no reply, so the only way out for this request is the end of its loop. The
// handler must then be dropped without either callback running.
TEST(WebRequestLifetime, AHandlerDiesWithALoopThatNeverAnswered) {
    LoopbackResponder responder([](const Received&) { return std::nullopt; });
    int calls = 0;
    {
        // The engine lives in an inner scope so that its destruction can be observed. It drops the
        // pending transfer, with it the operation and its completion handler, and the lease held
        // there erases the map entry.
        engine::Engine engine;
        WebRequest::Get(
            responder.Url("/never"), [&](const WebRequestOperation&) { ++calls; },
            [&](const WebRequestOperation&) { ++calls; });
        EXPECT_EQ(WebRequest::PendingCount(), 1u);
        engine.Run(3, 1.0f / 60.0f);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
}

// The two styles differ here: callback style logs one line and calls nobody, while task style
// returns a task that is already complete and whose request carries the error.
TEST(WebRequestLifetime, WithoutALoopNothingIsSentAndTheTaskReportsErrors) {
    kit::LogCapture log;
    int calls = 0;
    WebRequest::Get(
        "http://127.0.0.1:1/x", [&](const WebRequestOperation&) { ++calls; },
        [&](const WebRequestOperation&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    WebRequest::RequestTask task = WebRequest::GetAsync("http://127.0.0.1:1/x");
    // No frame is stepped before this check, as there is no engine to step; the task has to be
    // finished when GetAsync returns.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(WebRequest::HadErrors(task));
}

// The last case pairs a 404 with a body, showing that an error does not stop the caller from
// reading what the server sent.
TEST_F(WebRequestTest, TaskStyleYieldsTheFinishedRequestWithoutLoggingOrDisposing) {
    LoopbackResponder responder(
        [](const Received& r) { return r.path == "/ok" ? Reply(200, "OK", r.body) : Reply(404, "Not Found", "nope"); });
    struct Case {
        const char* name;
        WebRequest::RequestTask (*start)(const std::string&);
        std::string path;
        bool hadErrors;
        std::string body;
    };
    const Case cases[] = {
        {"get", [](const std::string& url) { return WebRequest::GetAsync(url); }, "/ok", false, ""},
        {"put", [](const std::string& url) { return WebRequest::PutAsync(url, "{\"p\":1}"); }, "/ok", false,
         "{\"p\":1}"},
        {"post", [](const std::string& url) { return WebRequest::PostAsync(url, "{\"q\":2}"); }, "/ok", false,
         "{\"q\":2}"},
        {"missing", [](const std::string& url) { return WebRequest::GetAsync(url); }, "/gone", true, "nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        WebRequest::RequestTask task = c.start(responder.Url(c.path));
        // An unfinished task counts as having errors, so this holds even for the cases that later
        // succeed.
        EXPECT_TRUE(WebRequest::HadErrors(task)) << "not finished yet";
        EXPECT_EQ(WebRequest::PendingCount(), 0u) << "task-style requests leave no handler";
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const std::shared_ptr<WebRequestOperation>& request = task.Result();
        EXPECT_EQ(WebRequest::HadErrors(task), c.hadErrors);
        // Both overloads are asked, as they must agree once the request is finished.
        EXPECT_EQ(WebRequest::HadErrors(*request), c.hadErrors);
        EXPECT_FALSE(request->IsDisposed());
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace Game::Online::WebRequest_test
