/*
 * Checks the array-backed free list through its counts and capacity: growth, order of reuse,
 * clearing and a negative maximum.
 */
#include "game/core/pools/Pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/core/Log.h"

namespace Utils::Pool_test {
namespace {

TEST(UtilsPool, ArrayStartsSmallAndDoublesUpToTheMaximum) {
    struct Case {
        int maxPoolSize;
        int initial;
        int returns;
        int capacityAfter;
        int storedAfter;
    };
    // With a maximum of 250, the 101st return finds 100 slots full and doubles them to 200; the
    // 201st would give 400 and is capped at 250. A maximum of 0 drops even the first return.
    const Case cases[] = {
        {250, 100, 100, 100, 100}, {250, 100, 101, 200, 101},
        {250, 100, 201, 250, 201}, {250, 100, 251, 250, 250}, // the 251st return is dropped
        {30, 30, 31, 30, 30},      {0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Pool<int> pool(c.maxPoolSize);
        EXPECT_EQ(pool.Capacity(), c.initial) << c.maxPoolSize;
        for (int i = 0; i < c.returns; ++i) {
            pool.Return(i);
        }
        EXPECT_EQ(pool.Capacity(), c.capacityAfter) << c.maxPoolSize << " " << c.returns;
        EXPECT_EQ(pool.Count(), c.storedAfter) << c.maxPoolSize << " " << c.returns;
    }
}

TEST(UtilsPool, GetTakesTheTopAndReInitialisesOnlyStoredElements) {
    Pool<std::unique_ptr<int>> pool(10);
    int reInits = 0;
    // New elements hold -1, so one that was wrongly re-initialised would read 99.
    auto make = [] { return std::make_unique<int>(-1); };
    auto reInit = [&](std::unique_ptr<int>& e) {
        ++reInits;
        *e += 100;
    };
    EXPECT_EQ(*pool.Get(make, reInit), -1);
    EXPECT_EQ(reInits, 0);

    pool.Return(std::make_unique<int>(1));
    pool.Return(std::make_unique<int>(2));
    // The last element returned comes out first: 2 plus 100 gives 102. The next Get passes no
    // re-initialiser, so 1 stays as it was.
    EXPECT_EQ(*pool.Get(make, reInit), 102);
    EXPECT_EQ(*pool.Get(make), 1);
    EXPECT_EQ(reInits, 1);
    EXPECT_EQ(pool.Count(), 0);
}

TEST(UtilsPool, ClearEmptiesAndShrinks) {
    Pool<int> pool(500);
    // 300 returns grow the array from 100 to 200 to 400 slots, so Clear has something to shrink.
    for (int i = 0; i < 300; ++i) {
        pool.Return(i);
    }
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Capacity(), 100);
}

TEST(UtilsPool, ANegativeMaximumIsLoggedAndStoresNothing) {
    kit::LogCapture log;
    Pool<int> pool(-5);
    // The maximum becomes 0, so this return is dropped.
    pool.Return(1);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Utils::Pool_test
