/*
 * Pins down when a FireAndSubscribe task completes: with an answer fired during the request, with
 * the first one fired later, or through cancellation. The fixture starts a container with a signal
 * bus and two declared signals, and the tests play the answering side by firing LoadComplete
 * themselves.
 */
#include "game/core/containers/SignalBusExtensions.h"

#include <gtest/gtest.h>

#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Core::SignalBusExtensions_test {
namespace {

struct LoadRequest {
    int level = 0;
};
struct LoadComplete {
    int level = 0;
};

class FireAndSubscribeTest : public testing::Test {
protected:
    // The bus bindings and both signal declarations go in before Start, and the bus is resolved
    // after it.
    FireAndSubscribeTest() {
        kit::SignalBusInstaller::Install(container);
        kit::DeclareSignal<LoadRequest>(container);
        kit::DeclareSignal<LoadComplete>(container);
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
    }

    kit::MainLoop loop;
    kit::DiContainer container{"Project"};
    kit::SignalBus* bus = nullptr;
};

TEST_F(FireAndSubscribeTest, AnAnswerFiredInsideTheRequestsHandlerIsNotMissed) {
    kit::Disposable answerer = bus->Subscribe<LoadRequest>(
        [this](const LoadRequest& request) { bus->Fire(LoadComplete{request.level * 10}); });
    kit::Task<LoadComplete> answer =
        SignalBusExtensions::FireAndSubscribe<LoadRequest, LoadComplete>(*bus, LoadRequest{4}, false);
    // The handler answered inside the fire with 4 * 10 = 40, so the task is already complete when
    // the call returns; subscribing after firing would leave it waiting.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result().level, 40);
}

TEST_F(FireAndSubscribeTest, CompletesWithTheFirstAnswerAfterTheCall) {
    bus->Fire(LoadComplete{1}); // before the call: not the answer
    kit::Task<LoadComplete> answer =
        SignalBusExtensions::FireAndSubscribe<LoadRequest, LoadComplete>(*bus, LoadRequest{2}, false);
    EXPECT_FALSE(answer.IsCompleted());
    bus->Fire(LoadComplete{2});
    // The task already holds level 2, so this later answer must not replace it.
    bus->Fire(LoadComplete{3});
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result().level, 2);
}

TEST_F(FireAndSubscribeTest, TheTokenEndsTheWaitButTheRequestIsStillFired) {
    int requests = 0;
    kit::Disposable counter = bus->Subscribe<LoadRequest>([&requests] { ++requests; });
    kit::CancellationTokenSource source;
    kit::Task<LoadComplete> answer =
        SignalBusExtensions::FireAndSubscribe<LoadRequest, LoadComplete>(*bus, LoadRequest{1}, false, source.Token());
    // The request goes out during the call, before the token is cancelled; cancelling then ends
    // only the wait.
    EXPECT_EQ(requests, 1);
    source.Cancel();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.IsCanceled());
}

} // namespace
} // namespace Game::Core::SignalBusExtensions_test
