/*
 * Checks how a Subject delivers values and how it ends. The first tests cover order and observers
 * that come, go, push or throw during a delivery; the later ones cover completion, error, disposal
 * and destruction. Unlike a ReactiveProperty, a Subject keeps no current value, so subscribing
 * replays nothing. Ending by completion or error is told to present and later subscribers, while
 * disposal and destruction are silent.
 */
#include "kit/reactive/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/reactive/RecordingObserver.h"

namespace kit::Subject_test {
namespace {

using testing::RecordingObserver;

TEST(Subject, DeliversInSubscriptionOrderAndStopsAtDispose) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable a = subject.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Disposable b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_TRUE(subject.HasObservers());
    b.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

// Who removes whom during a delivery, and who is still called in it.
struct RemovalCase {
    const char* name;
    int remover;              // index of the observer that disposes
    int removed;              // index of the observer it disposes
    std::vector<int> firstRound;  // observers called for the value that triggers it
    std::vector<int> secondRound; // observers called for the next value
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class SubjectRemovalDuringDelivery : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(SubjectRemovalDuringDelivery, FollowsTheSnapshotRule) {
    const auto& c = GetParam();
    Subject<int> subject;
    std::vector<int> called;
    // Created at full size because the handlers index into it by reference while they run, and the
    // element to be disposed of must already exist.
    std::vector<Disposable> subscriptions(3);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since each handler needs its own number after the loop
        // variable has moved on.
        subscriptions[i] = subject.Subscribe([&, i](int) {
            called.push_back(i);
            if (i == c.remover) {
                subscriptions[c.removed].Dispose();
            }
        });
    }
    subject.OnNext(1);
    EXPECT_EQ(called, c.firstRound);
    called.clear();
    // The remover disposes of the same subscription again in this round, so the second Dispose
    // must change nothing.
    subject.OnNext(2);
    EXPECT_EQ(called, c.secondRound);
}

// The remover and the removed come first, then the two rounds. When 0 removes 2, observer 2 is
// already skipped for the value being delivered. When 2 removes 0, observer 0 has had that value
// and goes missing only from the next round.
INSTANTIATE_TEST_SUITE_P(Cases, SubjectRemovalDuringDelivery,
                         ::testing::Values(RemovalCase{"RemovesItself", 1, 1, {0, 1, 2}, {0, 2}},
                                           RemovalCase{"RemovesALaterOne", 0, 2, {0, 1}, {0, 1}},
                                           RemovalCase{"RemovesAnEarlierOne", 2, 0, {0, 1, 2}, {1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Subject, ObserverAddedDuringDeliveryIsFirstCalledByTheNextOne) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable added;
    Disposable adder = subject.Subscribe([&](int v) {
        calls.push_back("adder" + std::to_string(v));
        // Without this check the handler would subscribe again on 2 and replace the observer it
        // added on 1.
        if (!added.Active()) {
            added = subject.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
        }
    });
    subject.OnNext(1);
    subject.OnNext(2);
    // There is no "added1": the newcomer waits for the next value, and nothing replays the current
    // one to it.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder1", "adder2", "added2"}));
}

TEST(Subject, NestedDeliveryRunsAtOnce) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable first = subject.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            // The inner OnNext finishes before the outer one goes on, so the second observer gets
            // 2 first and the older 1 last. Values pushed from inside a handler can therefore
            // reach later observers out of order.
            subject.OnNext(2);
        }
    });
    Disposable second = subject.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "second2", "second1"}));
}

TEST(Subject, ThrowingObserverEndsThatDeliveryOnlyAndReachesTheCaller) {
    Subject<int> subject;
    std::vector<int> after;
    Disposable thrower = subject.Subscribe([](int v) {
        if (v == 1) {
            throw std::runtime_error("bad");
        }
    });
    Disposable later = subject.Subscribe([&](int v) { after.push_back(v); });
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    subject.OnNext(2);
    EXPECT_EQ(after, (std::vector<int>{2}));
    // Throwing doesn't unsubscribe: the thrower is called again with 2, which it accepts.
    EXPECT_TRUE(subject.HasObservers());
}

TEST(Subject, CompletionAndErrorAreFinalAndToldToLateSubscribers) {
    Subject<int> completes;
    RecordingObserver<int> early;
    Disposable e = completes.Subscribe(early.Observe());
    completes.OnNext(1);
    completes.OnCompleted();
    // Both this value and the error after it are dropped, because the completed flag already makes
    // the subject count as stopped.
    completes.OnNext(2);
    completes.OnError(std::make_exception_ptr(std::runtime_error("ignored")));
    RecordingObserver<int> late;
    // Told of the completion inside Subscribe itself and never added to the list, which is why
    // HasObservers is still false below.
    Disposable l = completes.Subscribe(late.Observe());
    EXPECT_EQ(early.values, (std::vector<int>{1}));
    EXPECT_EQ(early.completed, 1);
    EXPECT_TRUE(early.errors.empty());
    EXPECT_EQ(late.completed, 1);
    EXPECT_FALSE(completes.HasObservers());

    Subject<int> fails;
    RecordingObserver<int> failing;
    Disposable f = fails.Subscribe(failing.Observe());
    fails.OnError(std::make_exception_ptr(std::runtime_error("lost connection")));
    RecordingObserver<int> afterError;
    // The subject keeps the exception it ended with, so a late subscriber receives the same
    // message as the one present at the time.
    Disposable a = fails.Subscribe(afterError.Observe());
    EXPECT_EQ(failing.errors, (std::vector<std::string>{"lost connection"}));
    EXPECT_EQ(afterError.errors, (std::vector<std::string>{"lost connection"}));
}

TEST(Subject, ErrorWithoutAHandlerSurfacesAtTheCaller) {
    Subject<int> subject;
    Disposable onlyValues = subject.Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::logic_error("unhandled"))), std::logic_error);
    // The exception leaves OnError partway through telling the observers. The list is emptied by a
    // destructor as the stack unwinds, so nobody stays subscribed to a subject that has failed.
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, DisposeDropsObserversSilently) {
    Subject<Unit> pressed;
    RecordingObserver<Unit> seen;
    Disposable s = pressed.Subscribe(seen.Observe());
    pressed.OnNext();
    pressed.Dispose();
    pressed.OnNext();
    RecordingObserver<Unit> late;
    // A disposed subject returns an empty Disposable and calls nothing on the observer, in
    // contrast to a completed one.
    Disposable l = pressed.Subscribe(late.Observe());
    EXPECT_EQ(seen.values.size(), 1u);
    EXPECT_EQ(seen.completed, 0);
    EXPECT_EQ(late.completed, 0);
    EXPECT_TRUE(pressed.IsDisposed());
}

TEST(Subject, ObserverMayDestroyTheSubjectDuringDelivery) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    Disposable first = subject->Subscribe([&](int) {
        ++calls;
        // The subject's destructor clears the observer list while OnNext is still running. OnNext
        // holds its own reference to the shared state, so the list outlives the subject, and the
        // second observer, already removed, isn't called.
        subject.reset();
    });
    Disposable second = subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(calls, 1);
    first.Dispose(); // outlived the subject: harmless
}

TEST(Subject, SubscriptionsOutlivingTheSubjectAreHarmless) {
    Disposable subscription;
    Observable<int> stream;
    {
        Subject<int> subject;
        subscription = subject.Subscribe([](int) {});
        // The stream holds the shared state strongly and so keeps it alive beyond the subject. The
        // Dispose below therefore still reaches that state but finds the list already cleared, and
        // the new subscription sees a disposed subject and gets neither a value nor a completion.
        stream = subject.AsObservable();
    }
    subscription.Dispose();
    RecordingObserver<int> seen;
    Disposable again = stream.Subscribe(seen.Observe());
    EXPECT_TRUE(seen.values.empty());
    EXPECT_EQ(seen.completed, 0);
}

} // namespace
} // namespace kit::Subject_test
