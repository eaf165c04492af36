/*
 * Checks where a target is stored, how moves hand it over and when it ends, with a shared owner's
 * reference count as the gauge. Empty sources, mutable state and an action that disposes its own
 * handle are covered too.
 */
#include "kit/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "kit/core/Disposable.h"

namespace kit::InlineFunction_test {
namespace {

using Small = InlineFunction<int(int), 32>;

// Counts the live copies of a capture through its shared owner.
struct Probe {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // Subtracts the probe's own reference. Weak references do not raise use_count, so a weak
    // capture adds nothing here.
    long Live() const { return owner.use_count() - 1; }
};

TEST(InlineFunction, KeepsSmallTargetsInlineLargeOnesOnTheHeapAndEndsEachOnce) {
    Probe probe;
    {
        // A weak reference and two ids: the shape of every subscription's handle.
        std::weak_ptr<int> weak = probe.owner;
        // The probe keeps the weak reference from expiring, so the call gives 1 + 7 + 2 + 0 = 10.
        Small small([weak, id = uint64_t{7}, p = 2](int x) {
            return x + static_cast<int>(id) + p + (weak.expired() ? 100 : 0);
        });
        EXPECT_TRUE(small.IsInline());
        EXPECT_EQ(small(1), 10);

        // Sixteen ints plus the shared owner exceed the 32 bytes of storage, which forces the heap
        // path.
        std::array<int, 16> big{};
        big[15] = 5;
        Small large([big, held = probe.owner](int x) { return x + big[15]; });
        EXPECT_FALSE(large.IsInline());
        EXPECT_EQ(probe.Live(), 1);

        // For a heap target only the pointer changes hands, so the capture is neither copied nor
        // destroyed.
        Small moved = std::move(large);
        EXPECT_FALSE(static_cast<bool>(large));
        EXPECT_EQ(moved(1), 6);
        EXPECT_EQ(probe.Live(), 1);

        Small inlineHeld([held = probe.owner](int x) { return x * 2; });
        Small other = std::move(inlineHeld);
        EXPECT_TRUE(other.IsInline());
        // One reference is held by moved, the other by other.
        EXPECT_EQ(probe.Live(), 2) << "a move leaves one live target";
        other = nullptr;
        EXPECT_EQ(probe.Live(), 1);
    }
    EXPECT_EQ(probe.Live(), 0);
}

TEST(InlineFunction, AnEmptyStdFunctionOrPointerMakesAnEmptyOne) {
    // The constructor tests such a source before storing it; otherwise the wrapper would hold a
    // target and convert to true.
    Small fromFunction{std::function<int(int)>()};
    Small fromPointer{static_cast<int (*)(int)>(nullptr)};
    Small full{std::function<int(int)>([](int x) { return -x; })};
    EXPECT_FALSE(static_cast<bool>(fromFunction));
    EXPECT_FALSE(static_cast<bool>(fromPointer));
    ASSERT_TRUE(static_cast<bool>(full));
    EXPECT_EQ(full(3), -3);
}

TEST(InlineFunction, AMutableTargetKeepsItsStateAcrossCalls) {
    Small counter([n = 0](int step) mutable { return n += step; });
    counter(2);
    EXPECT_EQ(counter(3), 5);
}

TEST(Disposable, AnActionThatDisposesItsOwnHandleRunsOnceAndMoveOnlyCapturesWork) {
    int released = 0;
    auto box = std::make_unique<int>(4);
    Disposable self;
    // Dispose moves the action into a local before running it, so the inner call finds the handle
    // empty and the captures stay alive until the action returns.
    self = Disposable([&released, &self, box = std::move(box)] {
        released += *box;
        self.Dispose();
    });
    self.Dispose();
    EXPECT_EQ(released, 4);
    EXPECT_FALSE(self.Active());
}

} // namespace
} // namespace kit::InlineFunction_test
