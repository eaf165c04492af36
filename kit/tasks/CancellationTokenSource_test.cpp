/*
 * Exercises cancellation sources, their tokens, registrations and linked sources through the
 * public interface. Callbacks run inside Cancel(), so the tests compare plain locals right after
 * the call and need no scheduler. Those locals, a call log or a counter, are captured by reference
 * and show which callbacks ran, in what order and how often.
 */
#include "kit/tasks/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/tasks/ObjectDisposedException.h"
#include "kit/tasks/OperationCanceledException.h"

namespace kit::CancellationTokenSource_test {
namespace {

TEST(CancellationTokenSource, CancelRunsCallbacksOnceInRegistrationOrder) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto dropped = token.Register([&] { calls.push_back("dropped"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    dropped.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());

    cts.Cancel();
    // The log must still hold just two entries after this call: a repeated cancel neither throws
    // nor runs the callbacks again.
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // Registering on a cancelled token calls back at once.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST(CancellationTokenSource, CallbacksMayRegisterAndUnregisterDuringCancel) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<std::string> calls;
    // Both handles exist before killer because its lambda captures them by reference; victim is
    // filled in after killer is registered, which puts its callback later in the order.
    CancellationTokenRegistration victim;
    CancellationTokenRegistration nested;
    auto killer = token.Register([&] {
        calls.push_back("killer");
        victim.Dispose();
        // The source already counts as cancelled while its callbacks run, so this one is called
        // inside Register() instead of joining those still to come.
        nested = token.Register([&] { calls.push_back("nested, at once"); });
    });
    victim = token.Register([&] { calls.push_back("victim"); });
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "nested, at once"}));
}

TEST(CancellationTokenSource, ACallbackErrorDoesNotStopTheOthers) {
    CancellationTokenSource cts;
    int ran = 0;
    auto a = cts.Token().Register([&] {
        ++ran;
        throw std::runtime_error("listener failed");
    });
    auto b = cts.Token().Register([&] { ++ran; });
    EXPECT_THROW(cts.Cancel(), std::runtime_error);
    // The count reaches 2 only if b runs although a has thrown; the error leaves Cancel() and the
    // source stays cancelled.
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(CancellationTokenSource, DisposedSourceIsDetectableAndRefusesUse) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    int ran = 0;
    auto registration = token.Register([&] { ++ran; });
    cts.Dispose();
    // Disposing twice is allowed, unlike cancelling after a dispose, which throws below.
    cts.Dispose();

    EXPECT_TRUE(cts.IsDisposed());
    EXPECT_THROW(cts.Cancel(), ObjectDisposedException);
    EXPECT_THROW((void)cts.Token(), ObjectDisposedException);
    EXPECT_FALSE(cts.IsCancellationRequested());
    // The token can still be asked after the dispose; as its source was never cancelled, it
    // reports that no cancellation can come.
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_EQ(ran, 0);

    // A copy refers to the same source, as every holder of the object would.
    CancellationTokenSource copy = cts;
    EXPECT_TRUE(copy.IsDisposed());
    try {
        copy.Cancel();
        FAIL() << "expected ObjectDisposedException";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.ObjectName(), "CancellationTokenSource");
    }

    // Cancelled, then disposed: still reads as cancelled.
    CancellationTokenSource cancelled;
    CancellationToken cancelledToken = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(cancelled.IsCancellationRequested());
    EXPECT_TRUE(cancelledToken.IsCancellationRequested());
}

TEST(CancellationTokenSource, NoneTokenIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCanceled());
    auto registration = none.Register([] { FAIL(); });
    // Inactive from the start: a None token has nothing to keep the callback for.
    EXPECT_FALSE(registration.Active());
    EXPECT_EQ(none, CancellationToken());
}

TEST(CancellationTokenSource, LinkedSourceFollowsAnyParent) {
    CancellationTokenSource level;
    CancellationTokenSource screen;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(level.Token(), screen.Token());
    int ran = 0;
    auto registration = linked.Token().Register([&] { ++ran; });

    linked.Cancel(); // cancelling the child leaves the parents alone
    EXPECT_FALSE(level.IsCancellationRequested());

    CancellationTokenSource second = CancellationTokenSource::CreateLinkedTokenSource({level.Token(), screen.Token()});
    auto secondRegistration = second.Token().Register([&] { ++ran; });
    screen.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    // One call comes from linked.Cancel() and one from screen reaching second. screen is also a
    // parent of linked, but linked was cancelled already, so its callback does not run again and
    // the count is not 3.
    EXPECT_EQ(ran, 2);
}

TEST(CancellationTokenSource, LinkedSourceOfACancelledOrDisposedParent) {
    CancellationTokenSource parent;
    parent.Cancel();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token(), CancellationToken::None()});
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource other;
    auto child = CancellationTokenSource::CreateLinkedTokenSource({other.Token()});
    child.Dispose(); // stops listening to its parent
    other.Cancel();
    EXPECT_FALSE(child.IsCancellationRequested());

    // The parent may go first; the child simply can no longer be cancelled by it.
    auto orphan = CancellationTokenSource::CreateLinkedTokenSource({CancellationTokenSource().Token()});
    // The parent's only handle was a temporary, gone once the statement above ended. Losing it
    // must not read as a cancellation, and orphan can still be cancelled directly.
    EXPECT_FALSE(orphan.IsCancellationRequested());
    orphan.Cancel();
    EXPECT_TRUE(orphan.IsCancellationRequested());
}

} // namespace
} // namespace kit::CancellationTokenSource_test
