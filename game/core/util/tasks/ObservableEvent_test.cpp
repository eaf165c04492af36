/*
 * Checks the order in which an event serves its handlers and stream observers, and what a throw, a
 * change during delivery or a clear does to later values. The fixture's tests compare a journal of
 * name plus value, such as "a1", after firing the event.
 */
#include "game/core/util/tasks/ObservableEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Disposable.h"
#include "kit/reactive/RecordingObserver.h"

namespace Game::Core::ObservableEvent_test {
namespace {

// Every handler and observer writes into one journal, so order is visible.
class ObservableEventTest : public testing::Test {
protected:
    // Each call makes a handler with an identity of its own, so a test must keep the result in a
    // variable to remove it later.
    ObservableEvent<int>::Handler Named(const std::string& name) {
        return [this, name](int value) { journal.push_back(name + std::to_string(value)); };
    }
    kit::Disposable Observe(const std::string& name) {
        return event.AsObservable().Subscribe(
            [this, name](int value) { journal.push_back(name + std::to_string(value)); });
    }

    ObservableEvent<int> event;
    std::vector<std::string> journal;
};

TEST_F(ObservableEventTest, HandlersRunInOrderThenObservers) {
    const auto a = Named("a");
    // Subscribed before any handler is added, yet expected last: handlers go before the stream
    // whatever the order of subscription.
    kit::Disposable observer = Observe("o");
    event += a;
    event += Named("b");
    event += a;
    event.SafeInvoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "a1", "o1"}));

    journal.clear();
    // The search runs from the back, so a, b, a becomes a, b; taking the first one would leave b,
    // a.
    event -= a; // the latest occurrence goes
    event -= Named("stranger");
    event.SafeInvoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a2", "b2", "o2"}));
}

TEST_F(ObservableEventTest, AFailingHandlerCostsOnlyThatValue) {
    bool fail = true;
    event += Named("a");
    event += [&fail](int) {
        if (fail) {
            throw std::runtime_error("broken handler");
        }
    };
    event += Named("b");
    kit::Disposable observer = Observe("o");

    // The throw leaves the delivery at the second handler, so neither b nor the observer gets the
    // 1.
    EXPECT_THROW(event.SafeInvoke(1), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1"}));
    fail = false;
    event.SafeInvoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "a2", "b2", "o2"}));
}

TEST_F(ObservableEventTest, ChangesDuringADeliveryCountFromTheNextOne) {
    const auto late = Named("late");
    // Declared before it is assigned, because the lambda has to refer to its own handler to remove
    // it.
    ObservableEvent<int>::Handler self;
    self = [&](int value) {
        journal.push_back("self" + std::to_string(value));
        event -= self;
        event += late;
    };
    event += self;
    event += Named("b");
    event.SafeInvoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"self1", "b1"}));
    event.SafeInvoke(2);
    // The list is now b, late: the first firing removed self and appended late.
    EXPECT_EQ(journal, (std::vector<std::string>{"self1", "b1", "b2", "late2"}));
}

TEST_F(ObservableEventTest, TheStreamKeepsNoValuesAndClearEndsItQuietly) {
    event.SafeInvoke(1); // nobody listens yet
    kit::testing::RecordingObserver<int> first;
    kit::Disposable s1 = event.AsObservable().Subscribe(first.Observe());
    event += Named("h");
    event.SafeInvoke(2);
    EXPECT_EQ(first.values, (std::vector<int>{2}));

    event.Clear();
    // Clear dropped the handler h as well, so the 3 reaches neither the journal nor the first
    // observer.
    event.SafeInvoke(3);
    EXPECT_EQ(first.values, (std::vector<int>{2}));
    EXPECT_EQ(first.completed, 0) << "not told that it ended";
    EXPECT_EQ(journal, (std::vector<std::string>{"h2"}));

    kit::testing::RecordingObserver<int> second;
    kit::Disposable s2 = event.AsObservable().Subscribe(second.Observe());
    event.SafeInvoke(4);
    EXPECT_EQ(second.values, (std::vector<int>{4}));
    // The second subscription is on a new subject, which the first observer never joined.
    EXPECT_EQ(first.values, (std::vector<int>{2}));
}

TEST(ObservableEventWithoutValue, HandlersAndStreamHearEveryCall) {
    ObservableEvent<> clicked;
    int handled = 0;
    const ObservableEvent<>::Handler count = [&handled] { ++handled; };
    clicked += count;
    kit::testing::RecordingObserver<kit::Unit> stream;
    kit::Disposable subscription = clicked.AsObservable().Subscribe(stream.Observe());
    clicked.SafeInvoke();
    clicked.SafeInvoke();
    clicked -= count;
    clicked.SafeInvoke();
    EXPECT_EQ(handled, 2);
    // Removing the handler leaves the stream subscribed, so it hears the third call too.
    EXPECT_EQ(stream.values.size(), 3u);
}

} // namespace
} // namespace Game::Core::ObservableEvent_test
