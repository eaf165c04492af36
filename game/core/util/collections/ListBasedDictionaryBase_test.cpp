/*
 * Takes one ListBasedDictionary through a chain of edits, checking order, duplicate keys, missing
 * keys and copy bounds; each step relies on the entries the earlier ones left.
 */
#include "game/core/util/collections/ListBasedDictionaryBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core::ListBasedDictionaryBase_test {
namespace {

TEST(ListBasedDictionary, KeepsOrderAndTheFirstEntryWins) {
    ListBasedDictionary d;
    d.Add("b", "1");
    d.Add("a", "2");
    d.Set("b", "3"); // replaced in place
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.Values(), (std::vector<std::string>{"3", "2"}));

    d.Add({"a", "second"}); // no key check
    EXPECT_EQ(d.Count(), 3u);
    EXPECT_EQ(d.Get("a"), "2");
    // Only {"a", "2"} goes, which uncovers the duplicate appended behind it.
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d.Get("a"), "second");
    EXPECT_TRUE(d.Contains({"a", "second"}));
    EXPECT_FALSE(d.Contains({"a", "2"}));
    EXPECT_FALSE(d.ContainsKey("A")); // exact case

    std::string value;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    EXPECT_THROW(d.Get("missing"), std::out_of_range);
    EXPECT_THROW(d.Add("b", "again"), std::out_of_range);

    std::vector<ListBasedDictionary::Pair> copy(3);
    // The two remaining entries exactly fill slots 1 and 2; starting at 2 leaves one slot, so the
    // copy is refused.
    d.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], (ListBasedDictionary::Pair{"b", "3"}));
    EXPECT_THROW(d.CopyTo(copy, 2), std::out_of_range);
}

} // namespace
} // namespace Game::Core::ListBasedDictionaryBase_test
