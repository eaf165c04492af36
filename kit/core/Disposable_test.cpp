/*
 * Counts or logs release actions to show when a handle runs its action and in what order a group
 * does.
 */
#include "kit/core/Disposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit::Disposable_test {
namespace {

TEST(Disposable, RunsOnceOnDisposeOrScopeEndAndMovesOwnership) {
    int released = 0;
    {
        Disposable a([&] { ++released; });
        Disposable b = std::move(a);
        EXPECT_FALSE(a.Active());
        b.Dispose();
        b.Dispose();
        EXPECT_EQ(released, 1);
        Disposable c([&] { ++released; });
        c = Disposable([&] { released += 10; }); // the old one is released first
        EXPECT_EQ(released, 2);
    }
    // Only c is still active at the brace, giving 2 + 10 = 12; a was emptied by the move and b by
    // its first Dispose.
    EXPECT_EQ(released, 12);
}

TEST(CompositeDisposable, DisposesNewestFirstAndRefusesLateComers) {
    std::vector<std::string> order;
    CompositeDisposable group;
    group.Add(Disposable([&] { order.push_back("first"); }));
    AddTo(Disposable([&] { order.push_back("second"); }), group);
    group.Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

    // The action runs within Add and the item is not stored, so the count stays 0.
    group.Add(Disposable([&] { order.push_back("late"); }));
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(group.Count(), 0u);
}

} // namespace
} // namespace kit::Disposable_test
