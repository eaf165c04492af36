/*
 * Checks what callers can observe of Dictionary and HashSet, above all the order in which
 * iteration returns entries after removals. Apply turns a short text script into a map and Keys
 * reads the order back, so the first test can state its cases as data. The expected orders rest on
 * one rule: a removal frees a slot, and the next new key takes the slot freed last before a fresh
 * one is used. Later tests check failed look-ups, changes made during iteration and keys with
 * equal low bits, and the final one pins known hash values.
 */
#include "kit/dotnet/Dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/dotnet/HashSet.h"
#include "kit/dotnet/StableHash.h"

namespace kit::Dictionary_test {
namespace {

std::vector<std::string> Keys(const Dictionary<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.Key);
    }
    return keys;
}

// Operations as text: "+k" adds, "-k" removes, "!" clears.
Dictionary<std::string, int> Apply(const std::vector<std::string>& steps) {
    Dictionary<std::string, int> map;
    int value = 0;
    for (const std::string& step : steps) {
        if (step == "!") {
            map.Clear();
        } else if (step[0] == '+') {
            map.Add(step.substr(1), value++);
        } else {
            // Every step that is neither "!" nor "+k" lands here, whatever its first character; an
            // empty step would make substr(1) throw.
            map.Remove(step.substr(1));
        }
    }
    return map;
}

TEST(Dictionary, IterationReusesTheMostRecentlyFreedSlot) {
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> order;
    };
    // In the fourth case a and b free slots 0 and 1 in that order, so c takes slot 1, d takes slot
    // 0 and e needs the fresh slot 2, which reads back as d, c, e.
    const Case cases[] = {
        {{"+a", "+b", "+c"}, {"a", "b", "c"}},
        {{"+a", "+b", "+c", "-b", "+d"}, {"a", "d", "c"}},
        {{"+a", "+b", "+c", "-a", "-c", "+x", "+y"}, {"y", "b", "x"}}, // c's slot first, then a's
        {{"+a", "+b", "-a", "-b", "+c", "+d", "+e"}, {"d", "c", "e"}},
        {{"+a", "-a", "+a"}, {"a"}},
        {{"+a", "+b", "-a", "!", "+c", "+d"}, {"c", "d"}}, // Clear forgets freed slots
        {{"+a", "-z"}, {"a"}},
    };
    for (const Case& c : cases) {
        const auto map = Apply(c.steps);
        EXPECT_EQ(Keys(map), c.order);
        EXPECT_EQ(map.Count(), c.order.size());
    }
}

TEST(Dictionary, OrderSurvivesGrowth) {
    Dictionary<int, int> map;
    for (int i = 0; i < 1000; ++i) {
        map.Add(i, i * 2);
    }
    // Frees 334 slots, the multiples of 3 from 0 to 999, which leaves 666 original entries plus
    // the one added next.
    for (int i = 0; i < 1000; i += 3) {
        map.Remove(i);
    }
    map.Add(5000, 0); // takes slot 999, the last freed
    int previous = -1;
    int count = 0;
    for (const auto& entry : map) {
        // The late key is kept out of `previous`, since it sits at the end by slot and not by
        // size.
        if (entry.Key == 5000) {
            EXPECT_EQ(previous, 998);
        } else {
            EXPECT_GT(entry.Key, previous);
            EXPECT_EQ(entry.Value, entry.Key * 2);
            previous = entry.Key;
        }
        ++count;
    }
    EXPECT_EQ(count, static_cast<int>(map.Count()));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(map.ContainsKey(i), i % 3 != 0) << i;
    }
}

TEST(Dictionary, LookupsAndTheRuntimeErrors) {
    Dictionary<std::string, int> map;
    map.Add("one", 1);
    EXPECT_THROW(map.Add("one", 2), std::invalid_argument);
    EXPECT_FALSE(map.TryAdd("one", 3));
    // Still 1: neither the throwing Add nor the refused TryAdd touched the stored value.
    EXPECT_EQ(map.At("one"), 1);
    EXPECT_THROW(map.At("two"), std::out_of_range);
    int value = 0;
    EXPECT_FALSE(map.TryGetValue("two", value));
    map.Set("two", 2);
    map.Set("one", 11); // replaced in place: the order stays
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(map.TryGetValue("one", value));
    EXPECT_EQ(value, 11);
    // A missing key starts from a zero value and comes back by reference, so += 3 stores 3 in the
    // map.
    map.GetOrAdd("three") += 3;
    EXPECT_EQ(*map.Find("three"), 3);
    EXPECT_FALSE(map.Remove("four"));
}

TEST(Dictionary, RemovingWhileIteratingIsAllowedAddingIsNot) {
    Dictionary<int, int> map;
    for (int i = 0; i < 6; ++i) {
        map.Add(i, i);
    }
    std::vector<int> visited;
    for (const auto& entry : map) {
        // The copy has to be taken before the first Remove, because `entry` is a reference and key
        // + 1 is still needed after the entry is cleared.
        const int key = entry.Key; // a removed entry reads as cleared
        visited.push_back(key);
        map.Remove(key);     // the current entry
        map.Remove(key + 1); // and the next one, which is then skipped
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(map.Empty());

    // The map is empty here, so keys 1 and 2 are all it holds, and Key + 10 is absent whichever
    // comes first: Set then has to insert, not replace.
    map.Add(1, 1);
    map.Add(2, 2);
    auto adding = [&map] {
        for (const auto& entry : map) {
            map.Set(entry.Key + 10, 0);
        }
    };
    EXPECT_THROW(adding(), std::logic_error);
}

// Keys that differ only above their low bits, as heap addresses do, are
// spread over the buckets; whatever the buckets do, look-ups, removals and the
// slot order stay those of the runtime.
TEST(Dictionary, KeysAlikeInTheirLowBitsKeepLookupsAndOrder) {
    // These strides leave the low 4, 8 and 16 bits of all keys equal. The pointers serve only as
    // key values and are not dereferenced.
    for (const uintptr_t stride : {uintptr_t{16}, uintptr_t{256}, uintptr_t{1} << 16}) {
        SCOPED_TRACE(stride);
        Dictionary<const void*, int> map;
        std::vector<const void*> keys;
        for (int i = 0; i < 500; ++i) {
            keys.push_back(reinterpret_cast<const void*>(uintptr_t{0x10000} + stride * static_cast<uintptr_t>(i)));
            map.Add(keys.back(), i);
        }
        for (int i = 0; i < 500; i += 3) {
            EXPECT_TRUE(map.Remove(keys[static_cast<size_t>(i)]));
        }
        for (int i = 0; i < 500; ++i) {
            const int* value = map.Find(keys[static_cast<size_t>(i)]);
            if (i % 3 == 0) {
                EXPECT_EQ(value, nullptr);
            } else {
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(*value, i);
            }
        }
        std::vector<int> order;
        for (const auto& entry : map) {
            order.push_back(entry.Value);
        }
        // Nothing is added after the removals, so no freed slot is refilled and the survivors must
        // appear in insertion order.
        std::vector<int> expected;
        for (int i = 0; i < 500; ++i) {
            if (i % 3 != 0) {
                expected.push_back(i);
            }
        }
        EXPECT_EQ(order, expected);
    }
}

TEST(HashSet, SharesTheSlotOrder) {
    HashSet<int> set;
    for (int v : {5, 3, 9}) {
        EXPECT_TRUE(set.Add(v));
    }
    EXPECT_FALSE(set.Add(3));
    set.Remove(3);
    // 7 takes the slot that 3 left between 5 and 9, hence 5, 7, 9.
    set.Add(7);
    std::vector<int> order(set.begin(), set.end());
    EXPECT_EQ(order, (std::vector<int>{5, 7, 9}));
    EXPECT_TRUE(set.Contains(7));
    EXPECT_FALSE(set.Contains(3));
}

TEST(StableHash, IsThirtyTwoBitFnv1a) {
    struct Case {
        const char* text;
        uint32_t expected;
    };
    const Case cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    for (const Case& c : cases) {
        // The comparison is made on unsigned words because every expected value has its top bit
        // set.
        EXPECT_EQ(static_cast<uint32_t>(StableHash::Of(c.text)), c.expected) << c.text;
    }
    // Forces evaluation at compile time and requires a literal and a string_view of the same text
    // to hash alike.
    static_assert(StableHash::Of("league_end") == StableHash::Of(std::string_view("league_end")));
    EXPECT_NE(StableHash::Of("lootbox_ready"), StableHash::Of("lootbox_readY"));
}

} // namespace
} // namespace kit::Dictionary_test
