/*
 * Checks the copy from both sections with default and with changed values, then the error raised
 * when no configuration has started.
 */
#include "game/data/config/sections/gameplay/MissionRewardSections.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"

namespace Pellan::PellanKeltaIntegration::Load::MissionRewardSections_test {
namespace {

TEST(MissionRewardSections, TakesEachValueFromItsSectionAndNeedsAStartedConfiguration) {
    MissionResultConfiguration results;
    MetaGameConfiguration meta;
    // Both sections are default-built, so the numbers below pin the initialisers in their headers.
    const Game::MissionRewardValues shipped = MissionRewardSections::Of(results, meta);
    EXPECT_EQ(shipped.RewardForPrecisionHit, 10);
    EXPECT_FLOAT_EQ(shipped.RewardGoldMultiplier, 1.8f);
    EXPECT_EQ(shipped.TorpedoBonus, 20);
    EXPECT_EQ(shipped.XpLevelComplete, 100);

    // All four values now differ from the defaults and from each other, so a swapped or hard-coded
    // field would show.
    results.RewardForPrecisionHit = 3;
    results.RewardGoldMultiplier = 0.5f;
    meta.TorpedoBonus = 7;
    meta.XpLevelComplete = 40;
    const Game::MissionRewardValues changed = MissionRewardSections::Of(results, meta);
    EXPECT_EQ(changed.RewardForPrecisionHit, 3);
    EXPECT_FLOAT_EQ(changed.RewardGoldMultiplier, 0.5f);
    EXPECT_EQ(changed.TorpedoBonus, 7);
    EXPECT_EQ(changed.XpLevelComplete, 40);

    // This part relies on no ConfigManager instance being alive in the process when the test runs.
    try {
        MissionRewardSections::Current();
        // FAIL does not raise std::logic_error, so the handler below cannot hide it.
        FAIL() << "no configuration has started";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Trying to get MissionResultConfiguration before config init. This might lead to bugs");
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::MissionRewardSections_test
