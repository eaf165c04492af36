/*
 * Checks the random list helpers against the engine's shared generator, and how ListUtils and
 * ListExtensions treat missing or empty lists. The tests that draw use a fixture that seeds the
 * generator beforehand, which makes their results repeatable.
 */
#include "game/core/util/collections/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "game/core/util/collections/CollectionUtils.h"
#include "game/core/util/collections/ListUtils.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::ListExtensions_test {
namespace {

// The engine's shared generator is seeded per test, as the runner seeds it.
class SharedRandomTest : public testing::Test {
protected:
    void SetUp() override { kit::EngineRandom::Shared().InitState(5); }
    // The generator outlives the test, so it is put back to a fixed seed instead of passing its
    // advanced state on.
    void TearDown() override { kit::EngineRandom::Shared().InitState(0); }
    const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7};
};

TEST_F(SharedRandomTest, EmptyListsRefuseWithTheirMessages) {
    std::vector<int> empty;
    struct Case {
        void (*call)(std::vector<int>&);
        const char* message;
    };
    const Case cases[] = {
        {[](std::vector<int>& l) { ListExtensions::RandomItem(l); }, "Cannot select a random item from an empty list"},
        {[](std::vector<int>& l) { ListExtensions::RemoveRandom(l); },
         "Cannot remove a random item from an empty list"},
    };
    for (const Case& c : cases) {
        try {
            c.call(empty);
            // Reached only when the call did not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(SharedRandomTest, DrawsRepeatWithTheSeed) {
    std::vector<int> a = sorted;
    std::vector<int> b = sorted;
    CollectionUtils::Shuffle(a);
    // Rewinds the generator to where it stood before the first shuffle; otherwise the second would
    // continue the sequence and give another order.
    kit::EngineRandom::Shared().InitState(5);
    CollectionUtils::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, sorted);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), sorted.begin()));

    std::vector<int> first = sorted;
    std::vector<int> second = sorted;
    ListExtensions::Shuffle(first);
    ListExtensions::Shuffle(second);
    // No reseeding between the two calls: each takes the next number from the shared generator as
    // its own seed.
    EXPECT_NE(first, second) << "every call shuffles with a new generator";

    std::vector<int> pool = sorted;
    const int removed = ListExtensions::RemoveRandom(pool);
    EXPECT_EQ(pool.size(), sorted.size() - 1);
    // The values in the list are distinct, so a count of zero proves that the returned element is
    // the one taken out.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), removed), 0);
}

TEST(ListUtils, FirstOrDefaultOfMissingOrEmptyLists) {
    const std::vector<int> list{3, 4};
    EXPECT_EQ(ListUtils::FirstOrDefault(list), 3);
    EXPECT_EQ(ListUtils::FirstOrDefault(std::vector<int>{}), 0);
    // The element type is spelled out because nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_EQ(ListUtils::FirstOrDefault<int>(nullptr), 0);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));
}

} // namespace
} // namespace Game::Core::ListExtensions_test
