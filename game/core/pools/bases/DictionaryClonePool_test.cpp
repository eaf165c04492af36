#include "game/core/pools/bases/DictionaryClonePool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace PoolingSystem::source::Bases::DictionaryClonePool_test {
namespace {

using Pool = DictionaryClonePool<std::string, int>;

std::map<std::string, int> Entries(const Pool::DictionaryType& dictionary) {
    std::map<std::string, int> entries;
    for (const auto& entry : dictionary) {
        entries.emplace(entry.Key, entry.Value);
    }
    return entries;
}

Pool::DictionaryType Template() {
    Pool::DictionaryType dictionary;
    dictionary.Add("torpedo", 3);
    dictionary.Add("shell", 12);
    return dictionary;
}

TEST(DictionaryClonePool, EveryDictionaryTakenHoldsTheTemplatesEntries) {
    Pool::DictionaryType given = Template();
    Pool pool(given);
    // The pool copied the template: the caller's later changes are its own.
    given.Add("mine", 1);

    Pool::Pointer first = pool.GetObject();
    Pool::Pointer second = pool.GetObject();
    ASSERT_NE(first, second);
    const std::map<std::string, int> expected{{"shell", 12}, {"torpedo", 3}};
    EXPECT_EQ(Entries(*first), expected);
    EXPECT_EQ(Entries(*second), expected);

    // A dictionary used, changed and given back is cleared, and comes out
    // again as the template, not as it was left.
    first->Set("torpedo", 0);
    first->Remove("shell");
    first->Add("rocket", 4);
    pool.ReleaseObject(first);
    EXPECT_TRUE(first->Empty());
    Pool::Pointer again = pool.GetObject();
    EXPECT_EQ(again, first) << "the returned dictionary is reused";
    EXPECT_EQ(Entries(*again), expected);
    EXPECT_EQ(Entries(pool.Template()), expected);
}

TEST(DictionaryClonePool, DisposingClearsEveryDictionaryItHandedOut) {
    Pool pool(Template());
    Pool::Pointer busy = pool.GetObject();
    Pool::Pointer idle = pool.GetObject();
    pool.ReleaseObject(idle);
    pool.Dispose();
    EXPECT_TRUE(busy->Empty());
    EXPECT_TRUE(idle->Empty());
    EXPECT_EQ(pool.PooledObjectCount(), 0);

    // An empty template gives empty dictionaries.
    Pool empty{Pool::DictionaryType{}};
    EXPECT_TRUE(empty.GetObject()->Empty());
}

} // namespace
} // namespace PoolingSystem::source::Bases::DictionaryClonePool_test
