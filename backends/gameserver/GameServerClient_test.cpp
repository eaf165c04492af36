/*
 * Drives a GameServerClient frame by frame against a rigged server, a canned loopback responder or
 * a closed port, and checks when and how its calls are answered. A call hands over a callback and
 * returns; its answer comes while the loop is stepped or pumped, so the tests advance frames and
 * then look at an AnswerSpy. Faults put on the rig's server before a call park it there, which
 * lets a test cancel the call or destroy the client in mid-flight. The pumps over canned answers
 * are bounded, so a lost answer fails an assertion and does not hang the run.
 */
#include "backends/gameserver/GameServerClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/web/testing/LoopbackResponder.h"
#include "kit/core/Log.h"

namespace backends::GameServerClient_test {
namespace {

using testing::GameServerTestRig;

// Counts the answers one call gets; a call must get exactly one.
template <typename T> struct AnswerSpy {
    int calls = 0;
    std::optional<ServerResult<T>> last;
    // The returned function keeps a pointer to this spy, so the spy must stay in place for as long
    // as an answer can still come.
    GameServerClient::Callback<T> Callback() {
        return [this](const ServerResult<T>& r) {
            ++calls;
            last = r;
        };
    }
};

TEST(GameServerClient, AnswerDelayCountsFramesFromArrival) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    client->SetAnswerDelayFrames(3);
    AnswerSpy<int64_t> spy;
    client->GetServerTime(spy.Callback());
    // One held answer means the reply has arrived and is waiting out its delay; the frame noted
    // next is the one the delay counts from.
    ASSERT_TRUE(rig.PumpUntil([&] { return client->HeldAnswers() == 1; }));
    const int64_t arrived = rig.Engine().GetTime().frameCount;
    // With a delay of 3 and arrival on frame 100, frames 101 and 102 must stay silent and frame
    // 103 delivers.
    rig.Step(2);
    EXPECT_EQ(spy.calls, 0);
    rig.Step(1);
    ASSERT_EQ(spy.calls, 1);
    EXPECT_EQ(rig.Engine().GetTime().frameCount, arrived + 3);
    EXPECT_TRUE(spy.last->Ok());
    EXPECT_EQ(client->PendingCalls(), 0u);
}

TEST(GameServerClient, CancelAnswersAtOnceAndNeverAgain) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    // A fault hits one call unless told otherwise, so one request is parked and the other is
    // served normally.
    rig.Server().Faults().Add({FaultKind::Hold, "GET /v2/server_time"});
    auto client = rig.NewClient();
    AnswerSpy<int64_t> cancelled;
    AnswerSpy<int64_t> delayed;
    const ServerCallId id = client->GetServerTime(cancelled.Callback());
    // The delay keeps the second answer back in the client, so it can be cancelled after it has
    // arrived but before it is delivered.
    client->SetAnswerDelayFrames(5);
    const ServerCallId heldId = client->GetServerTime(delayed.Callback());
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    // The first call is parked on the server, the second already answered and held here.
    ASSERT_TRUE(rig.PumpUntil([&] { return client->HeldAnswers() == 1; }));

    client->Cancel(id);
    client->Cancel(heldId);
    client->Cancel(id); // twice is harmless
    client->Cancel(9999);
    // No frame was stepped since the cancels, so both callbacks must have run inside Cancel
    // itself.
    for (auto* spy : {&cancelled, &delayed}) {
        ASSERT_EQ(spy->calls, 1);
        EXPECT_EQ(spy->last->error.kind, ServerErrorKind::Cancelled);
        EXPECT_EQ(spy->last->error.StatusCode(), 1);
    }
    // The server now finishes the parked call; twenty frames give a late answer time to show up,
    // and the counts must still be one.
    rig.Server().Faults().ReleaseHeld();
    rig.Step(20);
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(delayed.calls, 1);
    EXPECT_EQ(client->PendingCalls(), 0u);
}

TEST(GameServerClient, ACallbackMayStartTheNextCall) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    AnswerSpy<ServerAccount> account;
    // The next call starts while the client is still delivering this answer. GetAccount is given
    // no session, so it depends on the client having taken over the new one before it runs the
    // callback. A failed assertion in here leaves only the lambda; account.calls then stays 0 and
    // the pump below reports it.
    client->AuthenticateDevice("device-chain-0001", true, [&](const ServerResult<AuthSession>& session) {
        ASSERT_TRUE(session.Ok());
        client->GetAccount(account.Callback());
    });
    ASSERT_TRUE(rig.PumpUntil([&] { return account.calls > 0; }));
    ASSERT_TRUE(account.last->Ok());
    EXPECT_EQ(account.last->Value().deviceIds, std::vector<std::string>{"device-chain-0001"});
}

TEST(GameServerClient, AClientThatGoesTakesItsCallbacksWithIt) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    rig.Server().Faults().Add({FaultKind::Hold, "GET /v2/server_time"});
    AnswerSpy<int64_t> spy;
    {
        // The client lives only in this block and is destroyed while its call is still parked on
        // the server.
        auto client = rig.NewClient();
        client->GetServerTime(spy.Callback());
        ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    }
    rig.Server().Faults().ReleaseHeld();
    rig.Step(20);
    EXPECT_EQ(spy.calls, 0);
    // The web request must be gone as well, not just the callback, or it would stay pending in the
    // engine after its client.
    EXPECT_EQ(rig.Engine().Service<engine::WebRequestService>().PendingCount(), 0u);
}

TEST(GameServerClient, MergeWithCancelIsRefusedWithoutAServerCall) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    AnswerSpy<AuthSession> spy;
    // The session is a dummy, as the refusal comes before any use of it on a server. One frame is
    // enough for the answer because no network is involved.
    client->MergeAccounts(AuthSession{"t", "u"}, AccountMergeOption::Cancel, spy.Callback());
    EXPECT_EQ(spy.calls, 0) << "answers come on a later frame";
    rig.Step(1);
    ASSERT_EQ(spy.calls, 1);
    EXPECT_EQ(spy.last->error.status, ServerStatus::InvalidArgument);
}

// Answers that do not come from our server, to see how the client reads them.
TEST(GameServerClient, ForeignAnswersMapToErrors) {
    struct Case {
        std::string name;
        int status;
        std::string reason;
        std::string body;
        ServerErrorKind kind;
        ServerStatus code;
        std::string message;
        // An unreadable success is logged as an error; a readable or empty error answer reaches
        // the caller through the callback alone.
        size_t errorsLogged;
    };
    // A code in the body decides the status, as 6 gives AlreadyExists. Without a body the HTTP
    // status decides, and the status line serves as the message.
    const Case cases[] = {
        {"gateway error without a body", 502, "Bad Gateway", "", ServerErrorKind::Api, ServerStatus::Internal,
         "HTTP/1.1 502 Bad Gateway", 0},
        {"error in the engine's form", 409, "Conflict", R"({"code":6,"message":"taken","error":"taken"})",
         ServerErrorKind::Api, ServerStatus::AlreadyExists, "taken", 0},
        // An older gateway gives the message as "error" only.
        {"error with the message as \"error\"", 400, "Bad Request", R"({"code":3,"error":"bad"})",
         ServerErrorKind::Api, ServerStatus::InvalidArgument, "bad", 0},
        {"success that is not JSON", 200, "OK", "<html>", ServerErrorKind::BadAnswer, ServerStatus::Unknown,
         "Unreadable answer from the game server", 1},
        {"success of the wrong shape", 200, "OK", R"({"epoch_seconds":"soon"})", ServerErrorKind::BadAnswer,
         ServerStatus::Unknown,
         "Unreadable answer from the game server: member \"epoch_seconds\" must be a whole number", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::LoopbackResponder responder(
            [&](const engine::testing::Received&) { return engine::testing::Reply(c.status, c.reason, c.body); });
        engine::Engine loop;
        kit::LogCapture log;
        GameServerClient client(loop, {responder.Url("")});
        AnswerSpy<int64_t> spy;
        client.GetServerTime(spy.Callback());
        auto& web = loop.Service<engine::WebRequestService>();
        // Gives up after 300 rounds, so a missing answer fails the assertion below.
        for (int i = 0; i < 300 && spy.calls == 0; ++i) {
            loop.Tick(1.0f / 60.0f);
            web.WaitForActivity(10);
        }
        ASSERT_EQ(spy.calls, 1);
        EXPECT_EQ(spy.last->error.kind, c.kind);
        EXPECT_EQ(spy.last->error.status, c.code);
        EXPECT_EQ(spy.last->error.message, c.message);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errorsLogged);
    }
}

TEST(GameServerClient, TransportFailuresAndTimeOuts) {
    engine::Engine loop;
    auto& web = loop.Service<engine::WebRequestService>();
    // A tick moves the loop on by 0.25 seconds whatever the real time, so time-outs fall on exact
    // frames: 1.0 second is 4 ticks and 2.0 seconds are 8.
    auto pump = [&](const auto& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            loop.Tick(0.25f);
            web.WaitForActivity(10);
        }
    };

    GameServerClient refused(loop, {"http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort())});
    AnswerSpy<int64_t> noServer;
    refused.GetServerTime(noServer.Callback());
    pump([&] { return noServer.calls > 0; });
    ASSERT_EQ(noServer.calls, 1);
    EXPECT_EQ(noServer.last->error.kind, ServerErrorKind::Transport);
    EXPECT_EQ(noServer.last->error.status, ServerStatus::Unavailable);
    EXPECT_EQ(noServer.last->error.ToString(), "Cannot connect to destination host");

    // Takes the request but gives no reply, so nothing but the time-out can end the call.
    engine::testing::LoopbackResponder silent([](const engine::testing::Received&) { return std::nullopt; });
    GameServerClient slow(loop, {silent.Url(""), 2.0});
    AnswerSpy<int64_t> defaultTimeout;
    AnswerSpy<int64_t> ownTimeout;
    const int64_t sent = loop.GetTime().frameCount;
    slow.GetServerTime(defaultTimeout.Callback());
    // The time-out given with the call replaces the client's 2.0 seconds for this call only.
    slow.GetServerTime(ownTimeout.Callback(), {1.0});
    int64_t ownFrame = -1;
    // The condition is checked before each tick, so it notes the first frame on which the shorter
    // call has been answered while it goes on waiting for the longer one.
    pump([&] {
        if (ownTimeout.calls && ownFrame < 0) {
            ownFrame = loop.GetTime().frameCount;
        }
        return defaultTimeout.calls > 0;
    });
    ASSERT_EQ(ownTimeout.calls, 1);
    ASSERT_EQ(defaultTimeout.calls, 1);
    EXPECT_EQ(ownFrame, sent + 4);
    EXPECT_EQ(loop.GetTime().frameCount, sent + 8);
    EXPECT_EQ(defaultTimeout.last->error.kind, ServerErrorKind::Timeout);
    EXPECT_EQ(defaultTimeout.last->error.status, ServerStatus::DeadlineExceeded);
}

} // namespace
} // namespace backends::GameServerClient_test
