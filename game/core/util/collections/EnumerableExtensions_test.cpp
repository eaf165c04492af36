/*
 * Checks the list and map helpers, mostly at their edges: empty lists, indexes just outside, empty
 * predicates and null pointers. The random tests use seeded generators, so their results repeat,
 * and a counting subclass shows how many draws were made. The last test follows a list's storage
 * through the shared pool and back.
 */
#include "game/core/util/collections/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/dotnet/Dictionary.h"

namespace Game::Core::EnumerableExtensions_test {
namespace {

// Counts the generator's draws, to show where none may happen.
class CountingRandom final : public kit::SeededRandom {
public:
    using SeededRandom::SeededRandom;
    int draws = 0;

protected:
    // Passes the base result through unchanged, so counting does not alter the sequence a seed
    // gives.
    double Sample() override {
        ++draws;
        return SeededRandom::Sample();
    }
};

// Each value equals its own index, so a picked element also tells which index was drawn.
std::vector<int> Range(int count) {
    std::vector<int> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(EnumerableExtensions, TheCallersGeneratorDecidesTheDraw) {
    // Seed 1's first Next(100) is 24: the element is picked with Next(count).
    kit::SeededRandom random(1);
    EXPECT_EQ(EnumerableExtensions::RandomElement(Range(100), random), 24);

    // One counter serves both the empty pick and the single-element shuffle, so the zero below
    // covers the two together.
    CountingRandom counted(1);
    EXPECT_EQ(EnumerableExtensions::RandomElement(std::vector<int>{}, counted), std::nullopt);
    std::vector<int> one{7};
    EnumerableExtensions::Shuffle(one, counted);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(counted.draws, 0) << "an empty pick and a list of one draw nothing";

    std::vector<int> deck = Range(10);
    CountingRandom shuffler(42);
    EnumerableExtensions::Shuffle(deck, shuffler);
    // With ten elements n runs from 10 down to 2, which makes nine draws; the last remaining
    // element needs none.
    EXPECT_EQ(shuffler.draws, 9) << "one draw per position from the back";
    EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), Range(10).begin()));
    // A fresh generator is needed, since the first one has already moved on by nine draws.
    kit::SeededRandom again(42);
    EXPECT_EQ(EnumerableExtensions::ShuffledToArray(Range(10), again), deck) << "the same seed shuffles the same way";
}

TEST(EnumerableExtensions, IndexOperationsAtAndPastTheEnds) {
    std::vector<int> list{1, 2, 3};
    // Pop reports a bad index by returning nothing, while RemoveAtAndReturnAt throws for the same
    // mistake.
    EXPECT_EQ(EnumerableExtensions::Pop(list, 5), std::nullopt);
    EXPECT_EQ(EnumerableExtensions::Pop(list, -1), std::nullopt);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(EnumerableExtensions::Pop(list, 1), 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    // Two elements are left, so 2 is the first index past the end.
    EXPECT_THROW(EnumerableExtensions::RemoveAtAndReturnAt(list, 2), std::out_of_range);
    EXPECT_EQ(EnumerableExtensions::RemoveAtAndReturnLast(list), 3);
    EXPECT_EQ(EnumerableExtensions::RemoveAtAndReturnLast(list), 1);
    // On an empty list the last index works out as 0 - 1 = -1, which the range check rejects.
    EXPECT_THROW(EnumerableExtensions::RemoveAtAndReturnLast(list), std::out_of_range);
}

TEST(EnumerableExtensions, PredicatesAndTheirAbsence) {
    const std::vector<int> list{5, 2, 8, 2};
    const EnumerableExtensions::Predicate<int> isTwo = [](int v) { return v == 2; };
    // An empty function, which each helper must test for before calling, since calling it would
    // throw std::bad_function_call.
    const EnumerableExtensions::Predicate<int> none;
    // The value 2 stands at indexes 1 and 3; the first match wins.
    EXPECT_EQ(EnumerableExtensions::FindIndex(list, isTwo), 1);
    EXPECT_EQ(EnumerableExtensions::FindIndex(list, EnumerableExtensions::Predicate<int>([](int v) { return v > 9; })),
              -1);
    EXPECT_EQ(EnumerableExtensions::FindAll(list, isTwo), (std::vector<int>{2, 2}));
    EXPECT_EQ(EnumerableExtensions::FindAll(list, none), list);
    EXPECT_EQ(EnumerableExtensions::FirstOrDefault(std::vector<int>{}, 9), 9);
    EXPECT_EQ(EnumerableExtensions::FirstOrDefault(list, isTwo, 9), 2);
    EXPECT_EQ(EnumerableExtensions::RemoveSelectedCopy(list, isTwo), (std::vector<int>{5, 8}));
    std::vector<int> inPlace = list;
    // Without a predicate nothing is selected, so nothing is removed, whereas FindAll above treats
    // the same absence as selecting everything.
    EnumerableExtensions::RemoveSelected(inPlace, none);
    EXPECT_EQ(inPlace, list);
    EnumerableExtensions::RemoveSelected(inPlace, isTwo);
    EXPECT_EQ(inPlace, (std::vector<int>{5, 8}));
    // The 8 is already there and is skipped; the 1 is new and goes to the end.
    EnumerableExtensions::AddIfNotContains(inPlace, 8);
    EnumerableExtensions::AddIfNotContains(inPlace, 1);
    EXPECT_EQ(inPlace, (std::vector<int>{5, 8, 1}));
}

TEST(EnumerableExtensions, SafeCastKeepsOnlyObjectsOfTheType) {
    // The virtual destructor makes the type polymorphic, which dynamic_cast needs in order to
    // check an object's real type.
    struct Unit {
        virtual ~Unit() = default;
    };
    struct Ship : Unit {};
    Ship ship;
    Unit plane;
    // One object of the base type, one null and one match: only the last survives the cast.
    const std::vector<Unit*> units{&plane, nullptr, &ship};
    EXPECT_EQ(EnumerableExtensions::SafeCast<Ship>(units), (std::vector<Ship*>{&ship}));
}

TEST(EnumerableExtensions, AnalyticsArrayTexts) {
    struct Case {
        std::string expected;
        std::string text;
    };
    kit::Dictionary<std::string, int> counts;
    counts.Add("a", 1);
    counts.Add("b", 2);
    // Covers a kit dictionary and standard maps, an empty map, and floats; one third is cut to
    // seven significant digits.
    const Case cases[] = {
        {"[a: 1,b: 2]", EnumerableExtensions::ToAnalyticsArray(counts)},
        {"[]", EnumerableExtensions::ToAnalyticsArray(std::map<std::string, int>{})},
        {"[x: 0.5]", EnumerableExtensions::ToAnalyticsArray(std::map<std::string, float>{{"x", 0.5f}})},
        {"[ratio: 0.3333333]",
         EnumerableExtensions::ToAnalyticsArray(std::map<std::string, float>{{"ratio", 1.0f / 3.0f}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(EnumerableExtensions, PooledListsAreReused) {
    // The first list is the larger one, so its storage has room for the two items that follow and
    // filling it does not reallocate.
    std::vector<int> first = EnumerableExtensions::ToListPooled(Range(50));
    EXPECT_EQ(first, Range(50));
    // Taken before the release, because the list is emptied by it and its storage passes to the
    // pool.
    const int* storage = first.data();
    EnumerableExtensions::ReleaseToPool(first);
    EXPECT_TRUE(first.empty());
    std::vector<int> second = EnumerableExtensions::ToListPooled(std::vector<int>{1, 2});
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.data(), storage) << "the returned list's storage came back";
    EnumerableExtensions::ReleaseToPool(second);
}

} // namespace
} // namespace Game::Core::EnumerableExtensions_test
