/*
 * Checks that MaybeExtensions calls its function only for values that are there and otherwise
 * returns a default, and that DictionaryExtensions::AddOrUpdate acts alike on std::map and
 * kit::Dictionary.
 */
#include "game/core/util/collections/MaybeExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/util/collections/DictionaryExtensions.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Core::MaybeExtensions_test {
namespace {

TEST(MaybeExtensions, ActsOnlyOnValuesThatAreThere) {
    int calls = 0;
    // Returning nothing selects the form of May that reports presence, and the generic parameter
    // lets one lambda serve both pointers and flags.
    const auto count = [&calls](const auto&) { ++calls; };
    const std::shared_ptr<int> none;
    const auto some = std::make_shared<int>(4);
    EXPECT_FALSE(MaybeExtensions::May(none, count));
    EXPECT_TRUE(MaybeExtensions::May(some, count));
    EXPECT_FALSE(MaybeExtensions::May(false, count));
    EXPECT_EQ(calls, 1);

    // Dereferences without a null check, so it depends on May not calling it for the empty
    // pointer.
    const auto twice = [](const std::shared_ptr<int>& p) { return *p * 2; };
    EXPECT_EQ(MaybeExtensions::May(some, twice), 8);
    EXPECT_EQ(MaybeExtensions::May(none, twice), 0);
    EXPECT_EQ(MaybeExtensions::May(none, twice, -1), -1);
    EXPECT_EQ(MaybeExtensions::May(true, [](bool) { return std::string("on"); }), "on");
    EXPECT_EQ(MaybeExtensions::May(false, [](bool) { return std::string("on"); }), "");
    EXPECT_EQ(MaybeExtensions::TryGetHashCode(std::optional<int>()), 0u);
}

TEST(DictionaryExtensions, AddOrUpdateOnEveryKindOfMap) {
    std::map<std::string, int> ordered;
    kit::Dictionary<std::string, int> runtime;
    // The first pass adds the key and the second overwrites 1 with 2, leaving a single entry.
    for (int value : {1, 2}) {
        DictionaryExtensions::AddOrUpdate(ordered, std::string("k"), value);
        DictionaryExtensions::AddOrUpdate(runtime, std::string("k"), value);
    }
    EXPECT_EQ(ordered.at("k"), 2);
    EXPECT_EQ(runtime.At("k"), 2);
    EXPECT_EQ(runtime.Count(), 1u);
}

} // namespace
} // namespace Game::Core::MaybeExtensions_test
