/*
 * Checks the load-out section through a started config testbed, the way its values arrive in use:
 * shipped defaults first, then texts that replace them. One group of cases follows a supply
 * request through match, fallback and level override. Another asks about player levels at both
 * ends of the skipped ranges and counts the errors that unreadable texts cause. The last test
 * reads the shipped supplies without replacing them, so it fails when the shipped data loses a
 * kind or hardness.
 */
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration_test {
namespace {

using Game::LevelIdentifier;
using Game::LevelType;

// Regular levels: Bigger for 1.5 (free, video) and Generous for 2 (600);
// hard levels: Generous only, for 3 (400). Design 4 overrides both.
const char* Supplies = R"([
    {"supply_type": "Bigger", "hard_level": false, "rv_enabled": true, "multiplier": 1.5, "price": 0},
    {"supply_type": "Generous", "hard_level": false, "rv_enabled": false, "multiplier": 2.0, "price": 600},
    {"supply_type": "Generous", "hard_level": true, "rv_enabled": true, "multiplier": 3.0, "price": 400},
    {"supply_type": "Generous", "hard_level": true, "rv_enabled": false, "multiplier": 9.0, "price": 1}])";
// Both entries name design 4. The second is there to be passed over: a lookup that took the last
// match would return 7 instead of 1.25 or 5.
const char* Overrides = R"([{"level_design_id": 4, "bigger_multiplier": 1.25, "generous_multiplier": 5},
    {"level_design_id": 4, "bigger_multiplier": 7, "generous_multiplier": 7}])";

// Holds a testbed and starts it with the lists above, or with the texts a test passes in.
struct LoadOutSection {
    LoadOutEconomyConfiguration& Start(const std::string& supplies = Supplies,
                                       const std::string& skippedLevels = "") {
        // The shipped file is put in place first; the two texts below then replace its lists, so
        // the cases do not depend on the shipped numbers.
        testing::ShipDefault<LoadOutConfigDeserialized>(bed);
        bed.SetText("LoadOutEconomyConfiguration", "SupplyConfigsJson", supplies);
        bed.SetText("LoadOutEconomyConfiguration", "LevelOverridesJson", Overrides);
        // Set only when a test gives a text, which leaves the class's own default to be tested
        // too. "[]" is such a text and means that no level skips.
        if (!skippedLevels.empty()) {
            bed.SetText("LoadOutEconomyConfiguration", "SkippedLevels", skippedLevels);
        }
        // The texts have to be set before this point, since the section is read from the started
        // config.
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<LoadOutEconomyConfiguration>();
    }

    // The section that Start returns is taken from this testbed, so the LoadOutSection must
    // outlive the reference.
    RemoteConfig::testing::ConfigTestbed bed;
};

// Design 1 has no override and shows the plain choice; design 4 shows the override on top of it.
// The hard Generous supply with multiplier 9 and price 1 must not appear, because an equal match
// stands before it in the list.
TEST(LoadOutEconomyConfiguration, SuppliesComeByKindAndHardnessWithTheLevelsOverride) {
    LoadOutSection bed;
    LoadOutEconomyConfiguration& section = bed.Start();
    // Created after the start, so the error count at the end covers the lookups and not the
    // loading.
    kit::LogCapture log;
    const struct {
        const char* name;
        LoadOutSupplyType type;
        int32_t designId;
        bool hard;
        LoadOutSupplyConfig expected;
    } cases[] = {
        {"exact match", LoadOutSupplyType::Generous, 1, false, {LoadOutSupplyType::Generous, false, false, 2.0f, 600}},
        {"first of two matches", LoadOutSupplyType::Generous, 1, true,
         {LoadOutSupplyType::Generous, true, true, 3.0f, 400}},
        // No hard Bigger supply: the list's first, whatever its kind.
        {"no match takes the first", LoadOutSupplyType::Bigger, 1, true,
         {LoadOutSupplyType::Bigger, false, true, 1.5f, 0}},
        // The override changes the multiplier only (its first entry counts).
        {"override keeps price and video", LoadOutSupplyType::Generous, 4, true,
         {LoadOutSupplyType::Generous, true, true, 5.0f, 400}},
        {"override of a Bigger supply", LoadOutSupplyType::Bigger, 4, false,
         {LoadOutSupplyType::Bigger, false, true, 1.25f, 0}},
    };
    for (const auto& c : cases) {
        const std::optional<LoadOutSupplyConfig> supply =
            section.GetSupplyConfig(c.type, LevelIdentifier(c.designId, LevelType::Regular), c.hard);
        ASSERT_TRUE(supply.has_value()) << c.name;
        EXPECT_EQ(*supply, c.expected) << c.name;
    }
    // A design without an entry gives null, which is what makes GetSupplyConfig return the config
    // unchanged.
    EXPECT_EQ(section.GetOverride(LevelIdentifier(5, LevelType::Regular)), nullptr);
    // Falling back to the first supply is a normal result and logs nothing.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(LoadOutEconomyConfiguration, NoSuppliesAreLoggedAndOfferNone) {
    LoadOutSection bed;
    LoadOutEconomyConfiguration& section = bed.Start("[]");
    kit::LogCapture log;
    // Design 4 does have an override, yet an override alone makes no offer: the empty config is
    // returned before the override is looked up.
    EXPECT_FALSE(section.GetSupplyConfig(LoadOutSupplyType::Bigger, LevelIdentifier(4, LevelType::Regular), false));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no load-out supplies are configured"));
    // Another kind and hardness, to show that the single report holds for the whole list and not
    // for each request.
    EXPECT_FALSE(section.GetSupplyConfig(LoadOutSupplyType::Generous, LevelIdentifier(4, LevelType::Regular), true));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "said once";
}

// Levels next to a range's ends matter most: with [0,5] and [10,12], level 5 skips and 6 does not,
// 9 does not and 10 does. In the "not a pair" case [8] and [20,21,22] cause one error each, while
// [0,5] still applies.
TEST(LoadOutEconomyConfiguration, SkippedLevelRangesAreInclusive) {
    const struct {
        const char* name;
        const char* skippedLevels;
        std::vector<int32_t> skipped;
        std::vector<int32_t> shown;
        size_t errors;
    } cases[] = {
        {"default", "", {0, 3, 5}, {6, 10, 100}, 0},
        {"two ranges", "[[0,5],[10,12]]", {0, 5, 10, 11, 12}, {6, 9, 13}, 0},
        {"none", "[]", {}, {0, 5}, 0},
        {"not a pair", "[[0,5],[8],[20,21,22]]", {0, 5}, {8, 20}, 2},
        // The JSON layer names the broken text, the section what it does then.
        {"not JSON: the default ranges", "0-5", {0, 3, 5}, {6}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new section for each case, because the ranges are cached at the first question and
        // would carry over.
        LoadOutSection fresh;
        LoadOutEconomyConfiguration& section = fresh.Start(Supplies, c.skippedLevels);
        kit::LogCapture log;
        for (int32_t level : c.skipped) {
            EXPECT_TRUE(section.IsSkippedLevel(level)) << level;
        }
        for (int32_t level : c.shown) {
            EXPECT_FALSE(section.IsSkippedLevel(level)) << level;
        }
        // Each case asks about several levels, so an error repeated on every call would push the
        // count above the expected number.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors) << "logged once, on the first question";
    }
}

TEST(LoadOutEconomyConfiguration, ShipsSuppliesForEveryKindAndHardness) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<LoadOutConfigDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    LoadOutEconomyConfiguration& section = bed.Config().Get<LoadOutEconomyConfiguration>();
    EXPECT_TRUE(section.LoadOutScreenEnabled);
    for (LoadOutSupplyType type : {LoadOutSupplyType::Bigger, LoadOutSupplyType::Generous}) {
        for (bool hard : {false, true}) {
            // Asks the typed part directly, so that no level override can change the shipped
            // multiplier.
            const auto supply = section.GetDeserialized().GetConfig(type, hard);
            ASSERT_TRUE(supply.has_value());
            // A value alone proves little, since GetConfig falls back to the first supply.
            // Comparing kind and hardness shows that the combination itself is shipped.
            EXPECT_EQ(supply->SupplyType, type);
            EXPECT_EQ(supply->HardLevel, hard);
            // A factor of 1 or less would add no ammunition to the base count.
            EXPECT_GT(supply->Multiplier, 1.0f);
        }
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration_test
