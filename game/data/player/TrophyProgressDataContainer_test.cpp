/*
 * Checks the container's saved text and its rules for grants. The first test writes a filled
 * container, reads it back and also loads a save without lists; the second counts change marks
 * around grants and plain assignments.
 */
#include "game/data/player/TrophyProgressDataContainer.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/json/Json.h"

namespace Game::Data::TrophyProgressDataContainer_test {
namespace {

TEST(TrophyProgressDataContainer, SavesItsKeysAndReadsASaveWithoutLists) {
    TrophyProgressDataContainer data;
    data.FeatureUnlockLevel = 7;
    data.IsFeatureUnlocked = true;
    data.IsIntroduced = true;
    data.LastRewardLevel = 9;
    data.LastShownSum = 2;
    data.LatestLevelUpdate = 8;
    data.AddLootbox(8);
    data.AddLootboxRV(8);
    data.AddLootboxRV(9);
    // Comparing the exact text pins the key names and their order as well as the values.
    const std::string text = kit::Json::Serialize(data);
    EXPECT_EQ(text, R"({"feature_unlock_level":7,"is_feature_unlocked":true,"is_introduced":true,)"
                    R"("last_reward_level":9,"last_shown_sum":2,"latest_level_update":8,)"
                    R"("lootboxes":[8],"lootboxesRV":[8,9]})");

    TrophyProgressDataContainer read;
    ASSERT_TRUE(kit::Json::Populate(text, read, {"TrophyProgressDataContainer"}));
    // Writing the copy again must give the same text, which compares all saved fields at once.
    EXPECT_EQ(kit::Json::Serialize(read), text);
    EXPECT_EQ(read.AvailableRewardsSum(), 3);

    // A save made before any box was earned has no lists at all.
    TrophyProgressDataContainer older;
    ASSERT_TRUE(kit::Json::Populate(R"({"feature_unlock_level":3,"is_feature_unlocked":true})", older,
                                    {"TrophyProgressDataContainer"}));
    EXPECT_EQ(older.FeatureUnlockLevel, 3);
    // This first access creates the absent list, so it reads as empty.
    EXPECT_TRUE(older.Lootboxes().empty());
    EXPECT_EQ(older.AvailableRewardsSum(), 0);
}

TEST(TrophyProgressDataContainer, AGrantListsALevelOnceAndMarksTheContainerEachTime) {
    TrophyProgressDataContainer data;
    // Only the difference to this count is checked, so marks made during construction do not
    // matter.
    const uint64_t before = data.ChangeCount();
    data.AddLootbox(4);
    // The repeat adds no entry but still counts as a change, which makes 3 marks for 2 listed
    // boxes.
    data.AddLootbox(4);
    data.AddLootboxRV(4);
    EXPECT_EQ(data.Lootboxes(), std::vector<int32_t>{4});
    EXPECT_EQ(data.LootboxesRV(), std::vector<int32_t>{4});
    EXPECT_EQ(data.AvailableRewardsSum(), 2);
    EXPECT_EQ(data.ChangeCount() - before, 3u);
    data.LastRewardLevel = 5;
    data.IsIntroduced = true;
    EXPECT_EQ(data.ChangeCount() - before, 3u) << "plain values go with the next marked change";
}

} // namespace
} // namespace Game::Data::TrophyProgressDataContainer_test
