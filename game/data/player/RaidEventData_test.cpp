/*
 * Checks the raid container's counting, its dirty mark, its JSON form and the announcement of a
 * new level. The JSON cases cover a full round trip, an object with additional keys and a value of
 * the wrong type.
 */
#include "game/data/player/RaidEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Data::RaidEventData_test {
namespace {

TEST(RaidEventData, CountsLossesInARowUnderItsKeyAndStaysDirtyUntilTheServerHasThem) {
    RaidEventData data;
    EXPECT_EQ(data.LosingStreak(), 0);
    // Cleared so that the dirty mark below is due to the losses alone.
    data.SetIsDirty(false);
    data.AddLosingStreak();
    data.AddLosingStreak();
    EXPECT_EQ(data.LosingStreak(), 2);
    EXPECT_TRUE(data.IsDirty());
    data.OnAfterSave(false);
    EXPECT_TRUE(data.IsDirty()) << "a device-only save keeps it for the next cloud save";
    data.OnAfterSave(true);
    EXPECT_FALSE(data.IsDirty());

    const std::string text = kit::Json::Serialize(data);
    // The exact text also fixes the order of the keys and shows that the reactive level is saved
    // as a plain number.
    EXPECT_EQ(text, R"({"lose_streak":2,"level":0})");
    RaidEventData read;
    ASSERT_TRUE(kit::Json::Populate(text, read, {"RaidEventData"}));
    EXPECT_EQ(read.LosingStreak(), 2);
}

TEST(RaidEventData, ReadsTheRaidsOtherKeysWithoutLosingItsStreak) {
    // The raid event's full object, as the event writes it.
    RaidEventData read;
    // Keys the container does not describe, such as vehicle_hp, must not make the read fail.
    ASSERT_TRUE(kit::Json::Populate(
        R"({"introduced": true, "is_active": true, "lose_streak": 3, "vehicle_hp": 700, "level": 4})", read,
        {"RaidEventData"}));
    EXPECT_EQ(read.LosingStreak(), 3);
    EXPECT_EQ(read.Level(), 4) << "the raid level, which the mission label follows";
}

TEST(RaidEventData, ARaidLevelIsAnnouncedAndSaved) {
    RaidEventData data;
    data.SetIsDirty(false);
    std::vector<int32_t> seen;
    kit::Disposable subscription = data.LevelReactive().Subscribe([&seen](int32_t level) { seen.push_back(level); });
    data.SetLevel(2);
    // Subscribing delivers the current level at once, hence the 0 before the 2.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(kit::Json::Serialize(data), R"({"lose_streak":0,"level":2})");
}

TEST(RaidEventData, ADamagedStreakIsOneErrorAndLeavesTheContainerAsItWas) {
    kit::LogCapture log;
    RaidEventData read;
    // The streak starts at 1 here, so a failed read that reset it to 0 would be noticed.
    read.AddLosingStreak();
    EXPECT_FALSE(kit::Json::Populate(R"({"lose_streak": "many"})", read, {"RaidEventData"}));
    EXPECT_EQ(read.LosingStreak(), 1);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Data::RaidEventData_test
