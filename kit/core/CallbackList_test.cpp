/*
 * Drives a list through invokes in which listeners leave, join or clear it, and records who was
 * called. The listeners capture locals by reference, so those locals must outlive the invokes.
 * Handles stay in named variables, since a discarded one would unsubscribe at once.
 */
#include "kit/core/CallbackList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CallbackList_test {

TEST(CallbackList, CallsListenersInOrderUntilTheirHandleGoes) {
    kit::CallbackList<int> list;
    std::vector<std::string> heard;
    kit::Disposable first = list.Subscribe([&](int v) { heard.push_back("first " + std::to_string(v)); });
    kit::Disposable second = list.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    list.Invoke(1);
    first.Dispose();
    list.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(list.Count(), 1u);
}

// Removal during an invoke takes effect at once; an addition waits for the next invoke.
TEST(CallbackList, ChangesDuringAnInvoke) {
    kit::CallbackList<> list;
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures both by reference and disposes or fills
    // them while it runs.
    kit::Disposable second;
    kit::Disposable added;
    kit::Disposable first = list.Subscribe([&] {
        heard.push_back("first");
        second.Dispose();
        // Already active on the second invoke, so no further listener joins and "added" is heard
        // once there.
        if (!added.Active()) {
            added = list.Subscribe([&] { heard.push_back("added"); });
        }
    });
    second = list.Subscribe([&] { heard.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(CallbackList, ClearStopsTheRestAndHandlesOutliveTheList) {
    auto list = std::make_unique<kit::CallbackList<>>();
    int calls = 0;
    kit::Disposable clearing = list->Subscribe([&] {
        ++calls;
        list->Clear();
    });
    kit::Disposable later = list->Subscribe([&] { ++calls; });
    list->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(list->Empty());
    // The handles hold only weak references to the list's state, so disposing them afterwards
    // finds nothing and returns.
    list.reset();
    later.Dispose();
    clearing.Dispose();
}

} // namespace CallbackList_test
