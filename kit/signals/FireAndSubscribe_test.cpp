/*
 * Runs requests through FireAndSubscribe on real buses and checks how the returned task ends:
 * succeeded, still pending, cancelled or faulted. Each test, and each row of a case table, builds
 * its own Fixture, so no subscription or request count carries over. The bus delivers
 * synchronously, so an answer fired by a responder has already reached the wait when the call
 * returns. Where a coroutine does the waiting, the loop is ticked before its trace is read.
 */
#include "kit/signals/FireAndSubscribe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Waits.h"

namespace kit::FireAndSubscribe_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ILoadRequest {
    virtual ~ILoadRequest() = default;
};
struct LoadRequest : ILoadRequest {
    int level = 0;
};
struct LoadComplete {
    int level = 0;
};

// A bus with the request/answer pair declared, and a responder that answers
// either at once (inside the request's fire) or when told to.
struct Fixture {
    // Listing ILoadRequest gives it a channel of its own, so a responder can subscribe to the
    // interface even when the request is fired plainly.
    Fixture() {
        bus.DeclareSignalWithInterfaces<LoadRequest, ILoadRequest>();
        bus.DeclareSignal<LoadComplete>();
    }
    MainLoop loop;
    SignalBus bus;
    int requests = 0;
};

TEST(FireAndSubscribe, AnAnswerFromInsideTheRequestIsNotMissed) {
    struct Case {
        const char* name;
        bool fireAbstract;
        bool responderHearsInterface;
        TaskStatus status;
    };
    // In the last row a plain Fire delivers to the LoadRequest channel alone, so the interface
    // responder never runs, no LoadComplete is fired and the task stays pending.
    const Case cases[] = {
        {"plain request, plain responder", false, false, TaskStatus::Succeeded},
        {"abstract request, interface responder", true, true, TaskStatus::Succeeded},
        {"plain request, interface responder", false, true, TaskStatus::Pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Disposable responder;
        if (c.responderHearsInterface) {
            // A handler without a parameter cannot read the level, so it answers with a fixed 3,
            // the same level the request carries below; one check then fits both responders.
            responder = f.bus.Subscribe<ILoadRequest>([&f] { f.bus.Fire(LoadComplete{3}); });
        } else {
            responder = f.bus.Subscribe<LoadRequest>([&f](const LoadRequest& r) { f.bus.Fire(LoadComplete{r.level}); });
        }
        LoadRequest request;
        request.level = 3;
        Task<LoadComplete> answer = FireAndSubscribe<LoadRequest, LoadComplete>(f.bus, request, c.fireAbstract);
        EXPECT_EQ(answer.Status(), c.status);
        if (c.status == TaskStatus::Succeeded) {
            EXPECT_EQ(answer.Result().level, 3);
        }
    }
}

// The coroutine keeps references to the bus and the trace across its suspension, so both must
// outlive the returned task.
Task<int> LoadAndReport(SignalBus& bus, std::vector<std::string>& trace) {
    LoadRequest request;
    request.level = 5;
    trace.push_back("request");
    LoadComplete done = co_await FireAndSubscribe<LoadRequest, LoadComplete>(bus, request, false);
    trace.push_back("complete " + std::to_string(done.level));
    co_return done.level;
}

TEST(FireAndSubscribe, ALaterAnswerResumesTheWaiterAndOnlyTheFirstCounts) {
    Fixture f;
    std::vector<std::string> trace;
    Disposable counter = f.bus.Subscribe<LoadRequest>([&f] { ++f.requests; });
    Task<int> task = LoadAndReport(f.bus, trace);
    f.loop.Run(2, kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"request"}));
    EXPECT_EQ(f.requests, 1);

    // This answer completes the wait and disposes its subscription; the handler is dropped as the
    // fire ends, so the 6 that follows finds no subscriber.
    f.bus.Fire(LoadComplete{5});
    f.bus.Fire(LoadComplete{6}); // nobody waits any more
    f.loop.Tick(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"request", "complete 5"}));
    EXPECT_EQ(task.Result(), 5);
}

TEST(FireAndSubscribe, TheWaitEndsCancelledWithoutAnAnswer) {
    struct Case {
        const char* name;
        // The bus is passed as its owning pointer so that a case can destroy it.
        std::function<void(Fixture&, CancellationTokenSource&, std::unique_ptr<SignalBus>&)> end;
    };
    const Case cases[] = {
        {"cancelled before the fire", [](Fixture&, CancellationTokenSource&, std::unique_ptr<SignalBus>&) {}},
        {"cancelled while waiting",
         [](Fixture&, CancellationTokenSource& source, std::unique_ptr<SignalBus>&) { source.Cancel(); }},
        {"the bus goes", [](Fixture&, CancellationTokenSource&, std::unique_ptr<SignalBus>& bus) { bus.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // LoadRequest is not declared on the scene bus, so the lookup climbs to the fixture's bus
        // and the counter there hears it.
        auto sceneBus = std::make_unique<SignalBus>(&f.bus); // the answer is waited for on a scene bus
        sceneBus->DeclareSignal<LoadComplete>();
        Disposable counter = f.bus.Subscribe<LoadRequest>([&f] { ++f.requests; });
        CancellationTokenSource source;
        if (std::string(c.name) == "cancelled before the fire") {
            source.Cancel();
        }
        Task<LoadComplete> answer =
            FireAndSubscribe<LoadRequest, LoadComplete>(*sceneBus, LoadRequest{}, false, source.Token());
        // For "the bus goes", the reset ends the handler holding the wait, and the wait's
        // destructor cancels the task.
        c.end(f, source, sceneBus);
        f.loop.Tick(kFrame);
        EXPECT_EQ(answer.Status(), TaskStatus::Canceled);
        EXPECT_EQ(f.requests, 1); // the request goes out all the same
        if (sceneBus) {
            sceneBus->Fire(LoadComplete{}); // a late answer changes nothing
            EXPECT_EQ(answer.Status(), TaskStatus::Canceled);
        }
    }
}

TEST(FireAndSubscribe, AnUndeclaredAnswerFaultsAtOnce) {
    struct Unknown {};
    LogCapture log;
    Fixture f;
    Disposable counter = f.bus.Subscribe<LoadRequest>([&f] { ++f.requests; });
    // The missing declaration faults the task before anything is subscribed, then the request is
    // still fired, so the counter reaches 1.
    Task<Unknown> answer = FireAndSubscribe<LoadRequest, Unknown>(f.bus, LoadRequest{}, false);
    EXPECT_EQ(answer.Status(), TaskStatus::Faulted);
    EXPECT_EQ(f.requests, 1);
    (void)answer.Exception();
}

} // namespace
} // namespace kit::FireAndSubscribe_test
