// The race for glory, the sharp shooter and the leaderboards' bots as the
// game ships them, and the lookups their events make.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/config/sections/events/BotsConfiguration.h"
#include "game/data/config/sections/events/RaceForGloryConfiguration.h"
#include "game/data/config/sections/events/SharpShooterConfig.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::LiveEventSections_test {
namespace {

// Pins the counting rule of GetRewardPlacesNum: places are the ";" separators plus one, whatever
// stands between them.
TEST(RaceForGloryConfiguration, CountsTheRewardedPlacesOfFinishRewards) {
    // Commas join the rewards inside one place and add nothing, so the first case stays at 1
    // although it names two rewards. In "a;;c" two separators give 3, the empty middle part
    // included.
    const struct {
        const char* finishRewards;
        int32_t places;
    } cases[] = {
        {"ammo:HomingTorpedo:3,upgrade_points:3000", 1},
        {"a;b", 2},
        {"a;b;c;d;e", 5},
        {"", 1},
        {"a;;c", 3},
    };
    for (const auto& c : cases) {
        RaceForGloryConfiguration section;
        section.FinishRewards = c.finishRewards;
        EXPECT_EQ(section.GetRewardPlacesNum(), c.places) << '"' << c.finishRewards << '"';
    }
    // The default text holds two separators, hence 3. Adding or removing a place in the header's
    // default changes this number.
    EXPECT_EQ(RaceForGloryConfiguration().GetRewardPlacesNum(), 3) << "the default";
}

// Covers both lookups of the typed part on a small table with deliberate duplicates: rewards of
// the same division and place are joined, while of two entries for one division only the first
// counts.
TEST(RfgRewardConfigDeserialized, JoinsTheRewardsOfAPlaceAndFindsDivisions) {
    RfgRewardConfigDeserialized race;
    // The keys here are the ones given to Json() in Describe. The content server's names,
    // "rfg_reward_config" and "rfg_division_config", are used by the served files further down.
    ASSERT_TRUE(kit::Json::Populate(R"({
        "RfgRewards": [
            {"division_id": 0, "position_in_leaderboard": 1, "rewards": [{"combined_id": "Currency-UpgradePoints", "amount": 3000}]},
            {"division_id": 1, "position_in_leaderboard": 1, "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 50}]},
            {"division_id": 0, "position_in_leaderboard": 2, "rewards": [{"combined_id": "Currency-UpgradePoints", "amount": 1500}]},
            {"division_id": 0, "position_in_leaderboard": 1, "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 7}]}],
        "RfgDivisions": [
            {"division_id": 1, "levels_to_complete": 10, "h_bot_jump": 0.7},
            {"division_id": 1, "levels_to_complete": 99},
            {"division_id": 2, "levels_to_complete": 20}]})",
                                    race));
    // Division 0, place 1 appears in the first and the last entry, so its amounts come out as 3000
    // and then 7, in list order. Place 3 has no entry, and division 2 is listed only among the
    // divisions, so both yield an empty list.
    const struct {
        int32_t division;
        int32_t place;
        std::vector<int32_t> amounts;
    } cases[] = {{0, 1, {3000, 7}}, {0, 2, {1500}}, {1, 1, {50}}, {0, 3, {}}, {2, 1, {}}};
    for (const auto& c : cases) {
        std::vector<int32_t> amounts;
        // The pointers can be followed without a check, because RfgRewardConfig drops null rewards
        // once an entry has been read.
        for (const auto& reward : race.GetRewards(c.division, c.place)) {
            amounts.push_back(reward->Amount);
        }
        EXPECT_EQ(amounts, c.amounts) << "division " << c.division << ", place " << c.place;
    }
    // An ASSERT ends the test here if the division is not found, before the next lines follow the
    // pointer.
    ASSERT_NE(race.GetDivisionConfig(1), nullptr);
    // Division 1 is listed with 10 levels and again with 99; the lookup must keep the 10.
    EXPECT_EQ(race.GetDivisionConfig(1)->LevelsToComplete, 10) << "the first entry of a division";
    EXPECT_FLOAT_EQ(race.GetDivisionConfig(1)->HighPerformanceBotJumpProbability, 0.7f);
    EXPECT_EQ(race.GetDivisionConfig(3), nullptr) << "the section's own values apply";
    // Joining builds a new list, so the first entry still holds its single reward after the
    // lookups above.
    EXPECT_EQ(race.RfgRewards[0].GetRewards().size(), 1u);
}

// Each reward is a bracket that reaches down to its position, and a player gets the share of the
// first bracket whose position is not smaller than their own.
TEST(SharpShooterConfigDeserialized, PaysTheShareOfTheFirstBracketReachingThePosition) {
    SharpShooterConfigDeserialized event;
    ASSERT_TRUE(kit::Json::Populate(R"({"Rewards": [{"id": "a", "position": 1, "reward_percentage": 25},
        {"id": "b", "position": 3, "reward_percentage": 12}, {"id": "c", "position": 10, "reward_percentage": 4}]})",
                                    event));
    // Position 2 is past the bracket ending at 1 and falls in the one ending at 3, so it gets 12.
    // Position 11 is past the last bracket, which ends at 10, and gets 0. Position 0 is caught by
    // the first bracket and gets 25.
    const struct {
        int32_t position;
        float share;
    } cases[] = {{0, 25.0f}, {1, 25.0f}, {2, 12.0f}, {3, 12.0f}, {4, 4.0f}, {10, 4.0f}, {11, 0.0f}, {50, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(event.GetRewardPercentage(c.position), c.share) << c.position;
    }
    // With no table read there is no bracket to match, so even the first position gets 0.
    EXPECT_FLOAT_EQ(SharpShooterConfigDeserialized().GetRewardPercentage(1), 0.0f);
}

// Runs the three sections through the whole configuration start twice, first with the shipped
// tables alone and then with content-server files and A/B values laid over them.
TEST(LiveEventSections, ShipTheirTablesAndTakeTheContentServersFiles) {
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<RfgRewardConfigDeserialized>(bed);
        testing::ShipDefault<SharpShooterConfigDeserialized>(bed);
        testing::ShipDefault<BotsConfigDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            // The CdnFileName set for a section must match the name of the file written below
            // without its ".json", as "rfg_v2" does with "rfg_v2.json".
            bed.SetText("RaceForGloryConfiguration", "CdnFileName", "rfg_v2");
            bed.SetText("SharpShooterConfig", "CdnFileName", "sharp_v2");
            bed.SetText("BotsConfiguration", "CdnFileName", "bots_v2");
            bed.SetVariable("RaceForGloryConfiguration", "IsPrestigeModeEnabled", "true");
            bed.SetVariable("SharpShooterConfig", "DurationHours", "48.5");
            // Served files name their lists by the content server's keys, which the
            // CdnJsonProviderAttribute of each field ties to the typed part.
            bed.WriteServed("morsk_config/prod/rfg_v2.json", R"({"rfg_reward_config": [], "rfg_division_config": [
                {"division_id": 4, "levels_to_complete": 30}]})");
            bed.WriteServed("morsk_config/prod/sharp_v2.json", R"({"bot_behaviours": [], "rewards": [
                {"id": "winner", "position": 1, "reward_percentage": 50}], "tiers": []})");
            bed.WriteServed("morsk_config/prod/bots_v2.json", R"({"bots": [
                {"id": "bot_x", "name": "Tirpitz", "country": "NO", "flag_id": "flag_no"}]})");
        }
        // Tables, file names and values are all in place before the start, so the sections fetched
        // below already reflect them.
        ASSERT_TRUE(bed.Start());
        // Capturing begins after the start, so the error count at the end covers fetching the
        // sections and the lookups made on them.
        kit::LogCapture log;
        RaceForGloryConfiguration& race = bed.Config().Get<RaceForGloryConfiguration>();
        SharpShooterConfig& sharp = bed.Config().Get<SharpShooterConfig>();
        const auto& bots = bed.Config().Get<BotsConfiguration>().GetDeserialized().Bots;
        EXPECT_EQ(race.IsPrestigeModeEnabled, served);
        EXPECT_FLOAT_EQ(sharp.DurationHours, served ? 48.5f : 52.0f);
        // No pass sets this value, so the default must hold even when another value of the same
        // section is replaced.
        EXPECT_EQ(sharp.LevelRequired, 4);
        if (served) {
            ASSERT_NE(race.GetDeserialized().GetDivisionConfig(4), nullptr);
            EXPECT_EQ(race.GetDeserialized().GetDivisionConfig(4)->LevelsToComplete, 30);
            EXPECT_TRUE(race.GetDeserialized().GetRewards(0, 1).empty()) << "the served list replaces the shipped one";
            // The only served bracket ends at position 1 and pays 50, so position 2 is already
            // past the table and gets 0.
            EXPECT_FLOAT_EQ(sharp.GetDeserialized().GetRewardPercentage(1), 50.0f);
            EXPECT_FLOAT_EQ(sharp.GetDeserialized().GetRewardPercentage(2), 0.0f);
            EXPECT_TRUE(sharp.GetDeserialized().Tiers.empty());
            ASSERT_EQ(bots.size(), 1u);
            EXPECT_EQ(bots[0].Name, "Tirpitz");
        } else {
            // Every rewarded place has rewards outside prestige mode.
            for (int32_t place = 1; place <= race.GetRewardPlacesNum(); ++place) {
                EXPECT_FALSE(race.GetDeserialized().GetRewards(0, place).empty()) << place;
            }
            EXPECT_GT(sharp.GetDeserialized().GetRewardPercentage(1), 0.0f);
            EXPECT_FALSE(sharp.GetDeserialized().Tiers.empty());
            std::set<std::string> ids;
            for (const BotConfig& bot : bots) {
                // The insert reports false for an id already in the set, so a duplicate bot id
                // fails and is printed.
                EXPECT_TRUE(ids.insert(bot.Id).second) << bot.Id;
                EXPECT_FALSE(bot.Name.empty());
            }
            // One racer is the player, so the default of 5 participants needs at least 4 bots.
            EXPECT_GE(bots.size(), static_cast<size_t>(race.TotalParticipants - 1)) << "enough rivals for a race";
        }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::LiveEventSections_test
