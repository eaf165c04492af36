/*
 * Checks the use counts and fill percentages that a level leaves in its in-game data, by playing
 * missions through the ability rig and reading that data afterwards. Time is frozen in the tests
 * that play with abilities on, so cooldowns move only through shots or direct timer changes. The
 * level has to be ended before its fill ratios mean anything, while its counts can be read at any
 * time.
 */
#include "game/battle/player/abilities/PlayerAbilityTrackingHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "game/core/util/time/CooldownHandler.h"

namespace Game::Player::PlayerAbilityTrackingHandler_test {
namespace {

using Testing::AbilityMission;

// Keeps the dictionary's own order, so a comparison with a literal list checks the order of the
// entries as well as their values.
std::vector<std::pair<std::string, int32_t>> Uses(const LevelInGameData& data) {
    std::vector<std::pair<std::string, int32_t>> uses;
    for (const auto& entry : data.AbilityTypesUsed) {
        uses.emplace_back(entry.Key, entry.Value);
    }
    return uses;
}

// Four shots fill the zeppelin's cooldown while the clock stands still. The flag is the answer
// given to the request: false stands for an ability that was asked for but did not take place.
void FillAndUseZeppelin(AbilityMission& rig, bool used = true) {
    for (int shot = 0; shot < 4; ++shot) {
        rig.Shoot();
    }
    rig.Request(AbilityType::Zeppelin);
    rig.Answer(used);
}

TEST(AbilityTracking, ALevelCountsEachAbilitysUsesWithAnEntryForEveryType) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    // With time stopped, only the shots below can fill the zeppelin.
    rig.engine.GetTime().timeScale = 0.0f;
    rig.Activate(AbilityType::Zeppelin);
    FillAndUseZeppelin(rig);
    FillAndUseZeppelin(rig, false);
    FillAndUseZeppelin(rig);
    rig.EndLevel();
    const auto data = rig.Chunk()->InGameData();
    // Three requests were made and the middle one was answered with false, which leaves 2.
    EXPECT_EQ(Uses(*data), (std::vector<std::pair<std::string, int32_t>>{{"Unidentified", 0},
                                                                          {"SkipBombPlanes", 0},
                                                                          {"Ram", 0},
                                                                          {"Diving", 0},
                                                                          {"Charm", 0},
                                                                          {"RocketBarrage", 0},
                                                                          {"Zeppelin", 2}}))
        << "a use that was not used is not counted";
    EXPECT_EQ(data->AbilityTypeFillRatios.Count(), AllAbilityTypes.size());
}

TEST(AbilityTracking, TheFillAtTheLevelsEndIsItsPercentRoundedToTwoDecimalsHalfToEven) {
    // The first four values lie exactly halfway between two hundredths and are exact in binary, so
    // they show the rounding rule: 0.375 goes up to 0.38, but 0.625 goes down to 0.62, each time
    // to the even digit.
    const struct {
        double full;
        float percent;
    } cases[] = {{0.375, 38.0f}, {0.625, 62.0f}, {0.125, 12.0f}, {0.875, 88.0f}, {0.0, 0.0f}, {1.0, 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        AbilityMission rig;
        rig.Start();
        rig.Play();
        rig.engine.GetTime().timeScale = 0.0f;
        // The timer takes the time that remains, not the time that passed: a fill of 0.375 is set
        // as 0.625 remaining.
        rig.TimerOf(AbilityType::Zeppelin)->UpdateRemainingTime(1.0 - c.full);
        rig.EndLevel();
        const auto data = rig.Chunk()->InGameData();
        EXPECT_FLOAT_EQ(*data->AbilityTypeFillRatios.Find("Zeppelin"), c.percent);
        // Never run in the level: full.
        for (const char* never : {"Unidentified", "Charm", "RocketBarrage", "Diving", "SkipBombPlanes"}) {
            EXPECT_FLOAT_EQ(*data->AbilityTypeFillRatios.Find(never), 100.0f) << never;
        }
        EXPECT_FLOAT_EQ(*data->AbilityTypeFillRatios.Find("Ram"), 0.0f) << "its 10 s have just begun";
    }
}

TEST(AbilityTracking, UsesAfterTheLevelsEndCountOnlyFromTheNextStart) {
    AbilityMission rig;
    rig.Start();
    rig.NewMission(2);
    rig.Play();
    rig.engine.GetTime().timeScale = 0.0f;
    rig.Activate(AbilityType::SkipBombPlanes);
    rig.EndLevel();
    rig.Resume();
    rig.Request(AbilityType::SkipBombPlanes);
    rig.Answer(true);
    // Makes sure the use really went through, so the zero below comes from the handler not
    // listening and not from a refused use.
    ASSERT_EQ(rig.used.size(), 1u);
    const auto first = rig.Chunk()->InGameData();
    EXPECT_EQ(*first->AbilityTypesUsed.Find("SkipBombPlanes"), 0) << "a continue does not listen again";

    rig.NextChunk();
    rig.Activate(AbilityType::SkipBombPlanes);
    rig.Request(AbilityType::SkipBombPlanes);
    rig.Answer(true);
    const auto second = rig.Chunk()->InGameData();
    // Each level brings its own data object; the counts below could not differ if both pointers
    // led to the same one.
    ASSERT_NE(second, first);
    EXPECT_EQ(*second->AbilityTypesUsed.Find("SkipBombPlanes"), 1);
    // The second level's use must not reach back into the first level's data.
    EXPECT_EQ(*first->AbilityTypesUsed.Find("SkipBombPlanes"), 0);
}

TEST(AbilityTracking, WithAbilitiesSwitchedOffTheLevelsDataIsLeftAlone) {
    AbilityMission rig;
    rig.Start(false);
    rig.Play();
    rig.EndLevel();
    const auto data = rig.Chunk()->InGameData();
    // Empty, not filled with zeros: even the entries made at a level's start are missing.
    EXPECT_TRUE(data->AbilityTypesUsed.Empty());
    EXPECT_TRUE(data->AbilityTypeFillRatios.Empty());
}

} // namespace
} // namespace Game::Player::PlayerAbilityTrackingHandler_test
