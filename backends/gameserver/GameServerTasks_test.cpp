/*
 * Runs the task forms of the game-server calls against the test rig's server and checks how a call
 * can end: with an answer, with a ServerException, or canceled. Each test builds the rig, then the
 * client, then GameServerTasks, which keeps only a reference to the client, so the locals are
 * destroyed in the reverse, valid order. Answers arrive while the rig is pumped, so tests wait
 * with PumpUntil before reading a result.
 */
#include "backends/gameserver/GameServerTasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"

namespace backends::GameServerTasks_test {
namespace {

using testing::GameServerTestRig;

// A save as the cloud store would write it: sign in, write, and write again
// with the version it no longer holds.
kit::Task<std::string> SaveTwice(GameServerTasks& server, std::vector<std::string>& log) {
    auto signIn = server.AuthenticateDevice("device-task-00001", true);
    const AuthSession session = co_await signIn;
    log.push_back(session.created ? "created" : "found");

    // The empty version is a condition, not a gap: it goes out as "*", so this write passes only
    // while the object does not exist yet.
    std::vector<StorageObjectWrite> first = {{"PlayerData", "MetaData", "{\"rank\":1}", ""}};
    auto firstWrite = server.WriteStorageObjects(first);
    const std::vector<StorageObjectAck> acks = co_await firstWrite;
    const std::string version = acks.front().version;

    std::vector<StorageObjectWrite> stale = {{"PlayerData", "MetaData", "{\"rank\":2}", "not-the-version"}};
    try {
        auto staleWrite = server.WriteStorageObjects(stale);
        co_await staleWrite;
        log.push_back("stale write passed");
    } catch (const ServerException& e) {
        log.push_back(std::string(e.Error().IsVersionMismatch() ? "mismatch " : "other ") +
                      std::to_string(e.StatusCode()));
    }
    co_return version;
}

// SaveTwice holds server and log by reference across its awaits, so both are declared before the
// task and outlive it.
TEST(GameServerTasks, CallsAwaitAsTasksAndFailuresThrow) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    GameServerTasks server(*client);
    std::vector<std::string> log;
    kit::Task<std::string> save = SaveTwice(server, log);
    ASSERT_TRUE(rig.PumpUntil([&] { return save.IsCompleted(); }));
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_FALSE(save.Result().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"created", "mismatch 3"}));
}

TEST(GameServerTasks, CancellingTheTokenCancelsTheCall) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    GameServerTasks server(*client);
    rig.Server().Faults().Add({FaultKind::Hold, "GET /v2/server_time"});

    kit::CancellationTokenSource source;
    kit::Task<int64_t> time = server.GetServerTime(source.Token());
    // Waiting until the server holds the request makes sure the cancel below hits a call that has
    // already left.
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    EXPECT_FALSE(time.IsCompleted());
    source.Cancel();
    // Nothing is pumped between Cancel and these checks, so the task must end and the pending call
    // must go within Cancel itself.
    EXPECT_TRUE(time.IsCanceled());
    EXPECT_EQ(client->PendingCalls(), 0u);
    // Lets the held answer go after the cancel; the task must stay canceled.
    rig.Server().Faults().ReleaseHeld();
    rig.Step(10);
    EXPECT_TRUE(time.IsCanceled());
    EXPECT_THROW(time.Result(), kit::OperationCanceledException);

    // Cancelled before it starts: nothing is sent.
    kit::Task<int64_t> never = server.GetServerTime(source.Token());
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_EQ(client->PendingCalls(), 0u);

    // A token that is never cancelled changes nothing.
    kit::CancellationTokenSource unused;
    kit::Task<int64_t> answered = server.GetServerTime(unused.Token());
    ASSERT_TRUE(rig.PumpUntil([&] { return answered.IsCompleted(); }));
    EXPECT_EQ(answered.Result(), GameServerTestRig::StartTime);
}

TEST(GameServerTasks, ATimeOutFaultsTheTaskWithDeadlineExceeded) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    GameServerTasks server(*client);
    rig.Server().Faults().Add({FaultKind::Hold, "GET /v2/server_time"});
    kit::Task<int64_t> time = server.GetServerTime({}, {0.5});
    ASSERT_TRUE(rig.PumpUntil([&] { return time.IsCompleted(); }, 120));
    ASSERT_TRUE(time.IsFaulted());
    try {
        // Result() rethrows what the task faulted with, so FAIL is reached only when nothing is
        // thrown.
        time.Result();
        FAIL() << "the task should have faulted";
    } catch (const ServerException& e) {
        EXPECT_EQ(e.Error().kind, ServerErrorKind::Timeout);
        EXPECT_EQ(e.StatusCode(), 4);
        EXPECT_STREQ(e.what(), "Request timeout");
    }
    rig.Server().Faults().ReleaseHeld();
}

} // namespace
} // namespace backends::GameServerTasks_test
