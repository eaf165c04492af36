/*
 * Checks a dictionary that keeps a list of authored pairs beside a lookup map, and which of the
 * two a call touches. The fixture holds an engine, so its tests see changes land in the map while
 * the pairs stay put. The last test runs without one and sees the same calls edit the pairs
 * instead.
 */
#include "game/core/util/collections/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::SerializableDictionary_test {
namespace {

using Sprites = SerializableDictionary<std::string, std::optional<int>>;

// Authored data reaching the game through the JSON layer, as a data asset would.
struct MissionSprites {
    Sprites sprites;
    static void Describe(kit::TypeBuilder<MissionSprites>& type) {
        type.Field("sprites", &MissionSprites::sprites).Json("sprites");
    }
};

class SerializableDictionaryTest : public testing::Test {
protected:
    engine::Engine engine; // a running game: lookups use the run-time map
};

TEST_F(SerializableDictionaryTest, TheFirstPairOfAKeyWinsAndEmptyValuesAreLeftOut) {
    Sprites sprites({{"k", 1}, {"k", 2}, {"j", std::nullopt}});
    std::optional<int> value;
    EXPECT_TRUE(sprites.TryGetValue("k", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(sprites.TryGetValue("j", value));
    EXPECT_EQ(sprites.Count(), 1);
    // Keys and Values list the pairs as authored, duplicates and empty values included, so they
    // give three entries where Count, which follows the map, gives one.
    EXPECT_EQ(sprites.Keys(), (std::vector<std::string>{"k", "k", "j"}));
    EXPECT_EQ(sprites.Values().size(), 3u);
}

TEST_F(SerializableDictionaryTest, RunTimeChangesLeaveTheAuthoredPairsAlone) {
    Sprites sprites({{"a", 1}});
    sprites.Add("b", 2);
    sprites.Set("a", 10);
    EXPECT_TRUE(sprites.TryAdd("c", 3));
    EXPECT_FALSE(sprites.TryAdd("c", 4));
    EXPECT_THROW(sprites.Add("b", 5), std::invalid_argument);
    EXPECT_EQ(sprites["a"], 10);
    EXPECT_THROW(sprites["missing"], std::out_of_range);
    EXPECT_EQ(sprites.Count(), 3);
    // Clear drops the three run-time entries (a, b, c) only; the authored pair still holds 1, not
    // the 10 set above.
    sprites.Clear();
    EXPECT_EQ(sprites.Count(), 0);
    ASSERT_EQ(sprites.pairs.size(), 1u);
    EXPECT_EQ(sprites.pairs[0].Value, 1);
}

TEST_F(SerializableDictionaryTest, PairsTravelAsJsonAndTheMapFollowsARead) {
    MissionSprites asset;
    asset.sprites.Add("stale", 1); // builds the map before the read
    ASSERT_TRUE(kit::Json::Populate(
        R"({"sprites": {"pairs": [{"Key": "storm", "Value": 4}, {"Key": "fog", "Value": null}]}})", asset));
    std::optional<int> value;
    EXPECT_TRUE(asset.sprites.TryGetValue("storm", value));
    EXPECT_EQ(value, 4);
    // The read has to discard the map built earlier, or this key would still be found.
    EXPECT_FALSE(asset.sprites.TryGetValue("stale", value));
    EXPECT_EQ(kit::Json::Serialize(asset.sprites),
              R"({"pairs":[{"Key":"storm","Value":4},{"Key":"fog","Value":null}]})");
}

// A plain TEST, because the fixture's engine would count as a running game.
TEST(SerializableDictionaryAuthoring, WithoutARunningGameThePairsAreEdited) {
    ASSERT_EQ(kit::MainLoop::Current(), nullptr);
    Sprites sprites({{"a", 1}});
    sprites.Add("a", 2);
    EXPECT_TRUE(sprites.TryAdd("b", 3));
    // While authoring, TryAdd overwrites an existing key and still returns true, so b ends at 4
    // without a second pair.
    EXPECT_TRUE(sprites.TryAdd("b", 4));
    ASSERT_EQ(sprites.pairs.size(), 2u);
    EXPECT_EQ(sprites.pairs[0].Value, 2);
    EXPECT_EQ(sprites.pairs[1].Value, 4);
    std::optional<int> value;
    EXPECT_TRUE(sprites.TryGetValue("b", value));
    EXPECT_EQ(value, 4);
    sprites.Clear();
    EXPECT_TRUE(sprites.pairs.empty());
}

} // namespace
} // namespace Game::Core::SerializableDictionary_test
