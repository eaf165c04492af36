/*
 * Checks the mission records together: walking the chunks, classifying a mission, shared lifetime,
 * the torpedo budget, analytics texts, vehicle health and the scores of a chunk. Most tests run a
 * table of cases, with SCOPED_TRACE or a streamed message naming the row that failed. Missions are
 * built on the stack where only values matter, and through make_shared where ownership or a shared
 * handle is under test.
 */
#include "game/battle/flow/types/MissionConfig.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/units/types/testing/TestUnitPrefabContainer.h"
#include "game/events/timed/types/RaidScoreConfig.h"

namespace Game::MissionConfig_test {
namespace {

using Core::MissionProgressType;

// An empty level file is enough here; tests that need more set it on the record afterwards.
std::shared_ptr<LevelRuntimeConfig> Record(LevelType type, int32_t designId = 1) {
    return std::make_shared<LevelRuntimeConfig>(LevelIdentifier(designId, type), LevelConfig());
}

TEST(MissionConfig, AMissionOfThreeChunksIsWalkedInOrder) {
    std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
    for (int32_t c = 0; c < 3; ++c) {
        // Design ids 10, 11 and 12 let the steps below tell the chunks apart.
        records.push_back(Record(LevelType::Regular, 10 + c));
        records.back()->WithChunkInfo(c, 3);
    }
    // The vector is copied but its pointers are shared, so the mission plays the very records
    // built above.
    const auto mission = std::make_shared<MissionConfig>(MissionProgressType::Regular, 7, records);
    ASSERT_EQ(mission->ChunkCount(), 3);
    EXPECT_EQ(mission->GetPrevChunk(), nullptr) << "no chunk completed yet";
    EXPECT_EQ(mission->GetChunk(3), nullptr);
    EXPECT_EQ(mission->GetChunk(-1), nullptr);

    struct Step {
        bool hasNext;
        bool completed;
        int32_t currentDesign;
        int32_t previousDesign; // 0: none
    };
    // One row for each index from 0 to 3. In the last row the index is past the end: the mission
    // is completed, and the current and the previous chunk are both the last one, design 12.
    const Step steps[] = {{true, false, 10, 0}, {true, false, 11, 10}, {false, false, 12, 11}, {false, true, 12, 12}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        EXPECT_EQ(mission->CurrentChunkIndex, static_cast<int32_t>(i));
        EXPECT_EQ(mission->HasNextChunk(), step.hasNext);
        EXPECT_EQ(mission->Completed(), step.completed);
        EXPECT_EQ(mission->GetCurrentChunk()->RuntimeConfig->LevelIdentifier.DesignId, step.currentDesign);
        // The first row has no previous chunk, which was checked before the loop; dereferencing it
        // here would crash.
        if (step.previousDesign != 0) {
            EXPECT_EQ(mission->GetPrevChunk()->RuntimeConfig->LevelIdentifier.DesignId, step.previousDesign);
        }
        // Called after the last row too, so the index ends at 4. The checks below do not depend on
        // it, as GetChunk and InGameDatas ignore the current position.
        mission->ChunkCompleted();
    }
    const auto datas = mission->InGameDatas();
    ASSERT_EQ(datas.size(), 3u);
    for (int32_t c = 0; c < 3; ++c) {
        // Compares addresses: the in-game data must lead back to the chunk the mission owns, not
        // to an equal copy.
        EXPECT_EQ(&datas[c]->MissionChunkData(), mission->GetChunk(c).get());
        EXPECT_EQ(datas[c]->RuntimeConfig().ChunkIndex, c);
        EXPECT_EQ(&datas[c]->MissionConfig(), mission.get());
    }
    // With no chunks, index 0 is already at the count of 0, so the mission is completed from the
    // start.
    const MissionConfig empty(MissionProgressType::RaidEvent, 3);
    EXPECT_EQ(empty.GetCurrentChunk(), nullptr);
    EXPECT_EQ(empty.GetPrevChunk(), nullptr);
    EXPECT_TRUE(empty.InGameDatas().empty());
    EXPECT_TRUE(empty.Completed());
}

TEST(MissionConfig, KindOfAMissionFromItsChunks) {
    struct Case {
        const char* name;
        std::vector<LevelType> chunks;
        bool hardSecond;
        bool bonus, tutorial, hard;
    };
    // Bonus and tutorial require a single chunk, so a bonus chunk followed by a regular one counts
    // as neither. A hard chunk counts at any position, which is why the hard one is placed second.
    const Case cases[] = {
        {"one bonus chunk", {LevelType::BonusCargoHunt}, false, true, false, false},
        {"a bonus chunk first of two", {LevelType::BonusAirplane, LevelType::Regular}, false, false, false, false},
        {"one tutorial chunk", {LevelType::Tutorial}, false, false, true, false},
        {"a hard second chunk", {LevelType::Regular, LevelType::Regular}, true, false, false, true},
        {"no chunks", {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
        for (LevelType type : c.chunks) {
            records.push_back(Record(type));
        }
        // Needs a row with at least two chunks, since it writes to records[1].
        if (c.hardSecond) {
            records[1]->WithHardLevelState(true);
        }
        const MissionConfig mission(MissionProgressType::Regular, 1, records);
        EXPECT_EQ(mission.IsBonus(), c.bonus);
        EXPECT_EQ(mission.IsTutorial(), c.tutorial);
        EXPECT_EQ(mission.HasHardChunk(), c.hard);
    }
}

TEST(MissionConfig, ItsRecordsKeepTheMissionReadableAfterItsOwnerLetItGo) {
    auto mission =
        std::make_shared<MissionConfig>(MissionProgressType::FourXMap, 12, std::vector{Record(LevelType::Regular, 17)});
    // Observes the mission without holding it, so that expired reports whether some other handle
    // still does.
    const std::weak_ptr<MissionConfig> watch = mission;
    std::shared_ptr<MissionChunkData> chunk = mission->GetCurrentChunk();
    const LevelStartedSignal started(*chunk, false);
    EXPECT_EQ(started.RuntimeConfig, chunk->RuntimeConfig);
    // InGameData builds a new shared_ptr on each call; what must agree is the address it points
    // at.
    EXPECT_EQ(started.LevelInGameData.get(), chunk->InGameData().get());
    // The chunk handle shares the mission's ownership, so it has to go as well. Otherwise it would
    // keep the mission alive and the check below would prove nothing about the signal.
    chunk.reset();
    mission.reset();
    ASSERT_FALSE(watch.expired()) << "the signal's in-game data holds the mission";
    // Reads back through the signal alone, to both the mission's own field and the chunk's level.
    EXPECT_EQ(started.LevelInGameData->MissionConfig().PlayerLevel, 12);
    EXPECT_EQ(started.LevelInGameData->RuntimeConfig().LevelIdentifier.FileName(), "Level_17");
}

TEST(LevelRuntimeConfig, TheTorpedoBudgetSaturatesInsteadOfWrapping) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t base, extra, total;
    } cases[] = {{12, 3, 15}, {Max, 5, Max}, {Max, Max, Max}, {Max - 3, 10, Max}, {10, -5, 10}, {0, 0, 0}};
    // Max - 3 plus 10 would pass the limit by 7 and must stop at Max. The row with 10 and -5
    // expects 10, so a negative extra does not reduce the budget.
    for (const auto& c : cases) {
        // A new record for each row keeps extra torpedoes from one case out of the next.
        LevelRuntimeConfig level(LevelIdentifier(1, LevelType::Regular), LevelConfig());
        level.WithBaseTorpedoCount(c.base).AddAdditionalTorpedoes(c.extra);
        EXPECT_EQ(level.TotalInitialTorpedoes(), c.total) << c.base << " + " << c.extra;
    }
}

TEST(LevelRuntimeConfig, AnalyticsTextsOfTheLevel) {
    Units::testing::TestUnitPrefabContainer table;
    struct Case {
        const char* name;
        LevelType type;
        bool hospital;
        int32_t environment;
        LevelWeatherType weather;
        const char* levelType;
        const char* environmentText;
        const char* weatherText;
    };
    // The weather and environment texts mark the one matching entry with 1. Environment 5 equals
    // none of the named single kinds, so its text is all zeros, while the tutorial level still
    // reports Regular:1.
    const Case cases[] = {
        {"regular surface level", LevelType::Regular, false, 1, LevelWeatherType::Regular,
         "Regular:1,Friendly:0,Bonus:0,Boss:0", "[Regular:1,Underwater:0,NightVision:0]",
         "[Regular:1,LightRain:0,StormRain:0,LightSnow:0,ArcticSnow:0]"},
        {"bonus level with a friend, light rain", LevelType::BonusCargoHunt, true, 2, LevelWeatherType::LightRain,
         "Regular:0,Friendly:1,Bonus:1,Boss:0", "[Regular:0,Underwater:1,NightVision:0]",
         "[Regular:0,LightRain:1,StormRain:0,LightSnow:0,ArcticSnow:0]"},
        {"a combined environment matches none", LevelType::Tutorial, false, 5, LevelWeatherType::ArcticSnow,
         "Regular:1,Friendly:0,Bonus:0,Boss:0", "[Regular:0,Underwater:0,NightVision:0]",
         "[Regular:0,LightRain:0,StormRain:0,LightSnow:0,ArcticSnow:1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelConfig file;
        // The cast lets the table hold 5, a combination of values, beside the single ones.
        file.EnvironmentType = static_cast<LevelEnvironmentType>(c.environment);
        file.WeatherType = c.weather;
        if (c.hospital) {
            LevelUnitConfig unit;
            unit.Type = UnitType::Hospital;
            // The properties go in before push_back copies the unit. A copy made earlier would
            // stay uninitialized and throw when its properties are read.
            unit.Initialize(table.GetUnitProperties(unit.Type));
            file.Units.push_back(unit);
        }
        // Built only after the file is complete, so the record sees the weather, environment and
        // units set above.
        const LevelRuntimeConfig level(LevelIdentifier(4, c.type), file);
        EXPECT_EQ(level.GetAnalyticsLevelTypeString(), c.levelType);
        EXPECT_EQ(level.GetAnalyticsEnvironmentTypeString(), c.environmentText);
        EXPECT_EQ(level.GetAnalyticsWeatherTypeString(), c.weatherText);
    }
}

// Without a third argument the vehicle starts at its full health; with one it starts there, as 40
// of 100 shows.
TEST(MissionVehicleData, HealthStaysBetweenNothingAndFull) {
    MissionVehicleData vehicle(nullptr, 100);
    EXPECT_EQ(vehicle.CurrentHp, 100);
    EXPECT_EQ(MissionVehicleData(nullptr, 100, 40).CurrentHp, 40);
    const struct { int32_t set, hp; } cases[] = {{150, 100}, {-3, 0}, {55, 55}};
    // The rows run on the same vehicle, so the last one also shows that health can rise again,
    // from 0 to 55.
    for (const auto& c : cases) {
        vehicle.SetHp(c.set);
        EXPECT_EQ(vehicle.CurrentHp, c.hp) << c.set;
    }
}

// Fixed points per destroyed unit, all four different, so that taking one kind for another changes
// the total.
struct FixedPoints final : Player::IUpgradePointsProvider {
    int32_t PointsCountShip() const override { return 5; }
    int32_t PointsCountPlane() const override { return 10; }
    int32_t PointsCountBonusPlane() const override { return 60; }
    int32_t PointsCountBoss() const override { return 12; }
};

TEST(LevelInGameData, UpgradePointsOfAChunk) {
    MissionRewardValues values;
    values.RewardForPrecisionHit = 10;
    values.TorpedoBonus = 20;
    struct Case {
        const char* name;
        LevelType type;
        bool counter;
        int32_t hits, planes, left;
        std::vector<UnitType> destroyed;
        int32_t points;
    };
    // Switching the counter off removes exactly the torpedo part: 117 - 3 × 20 = 57. The bonus
    // mission uses the bonus plane value, 2 × 60 = 120, instead of 2 × 10. The tutorial expects
    // 100 although nothing was hit or destroyed.
    const Case cases[] = {
        {"a tutorial with nothing destroyed", LevelType::Tutorial, false, 0, 0, 0, {}, 100},
        // 2 × 10 + 5 + 12 + 2 × 10 + 3 × 20
        {"ships, a boss, planes and torpedoes left",
         LevelType::Regular,
         true,
         2,
         2,
         3,
         {UnitType::Tanker, UnitType::DestroyerStingerBoss},
         117},
        {"the counter off forgets the torpedoes",
         LevelType::Regular,
         false,
         2,
         2,
         3,
         {UnitType::Tanker, UnitType::DestroyerStingerBoss},
         57},
        {"planes of a bonus mission", LevelType::BonusAirplane, false, 0, 2, 0, {}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mission is on the stack, so the pointers it hands out own nothing and it has to
        // outlive data below.
        const MissionConfig mission(MissionProgressType::Regular, 3, {Record(c.type)});
        // A const mission still gives access to a changeable level and in-game data; only its own
        // members are fixed.
        mission.GetChunk(0)->RuntimeConfig->WithUseTorpedoCounter(c.counter);
        LevelInGameData& data = *mission.GetChunk(0)->InGameData();
        data.PerfectHitCount = c.hits;
        data.PlanesDestroyed = c.planes;
        data.TorpedoesLeft = c.left;
        // Ships go through OnShipDestroyed rather than a field, because the unit type decides
        // whether a ship or a boss is counted.
        for (UnitType type : c.destroyed) {
            data.OnShipDestroyed(type);
        }
        EXPECT_EQ(data.GetUpgradePoints(values, FixedPoints()), c.points);
        // Checks the torpedo part alone: 3 left gives 60 with the counter on and 0 with it off.
        EXPECT_EQ(data.GetUpgradePointsForTorpedoesLeft(values), c.counter ? c.left * 20 : 0);
    }
}

TEST(LevelInGameData, ABossCountsAsABossAndTheEndIsRecorded) {
    const MissionConfig mission(MissionProgressType::Regular, 3, {Record(LevelType::Regular)});
    LevelInGameData& data = *mission.GetChunk(0)->InGameData();
    data.OnShipDestroyed(UnitType::SubmarineHomingBoss);
    data.OnShipDestroyed(UnitType::Battleship);
    data.OnCargoDestroyed();
    // Two hits on the same method must split into one boss and one ship; a boss does not count as
    // a ship too.
    EXPECT_EQ(data.BossDestroyed(), 1);
    EXPECT_EQ(data.ShipDestroyed(), 1);
    EXPECT_EQ(data.CargoDestroyed, 1);
    EXPECT_FALSE(data.LevelEnded);
    data.OnLevelEnd(true, 2.5f);
    EXPECT_TRUE(data.LevelEnded);
    EXPECT_TRUE(data.IsLevelSuccess);
    // Exact comparison is fine because 2.5 has an exact float representation and is only stored.
    EXPECT_EQ(data.AverageShotGap, 2.5f);
}

TEST(LevelInGameData, RaidScore) {
    // TorpedoLeft is odd on purpose of the shell case: 3 halves to 1, so 4 torpedoes earn 4 and
    // the score is 13. Halving after the multiplication would give 12 / 2 = 6 and a score of 15.
    Events::RaidScoreConfig weights;
    weights.PerfectHit = 2;
    weights.PlaneDestroyed = 3;
    weights.ShipDestroyed = 4;
    weights.BossDestroyed = 9;
    weights.TorpedoLeft = 3;
    struct Case {
        const char* name;
        bool counter;
        bool torpedoVehicle;
        int32_t score;
    };
    // One hit, one plane, one ship: 2 + 3 + 4, then 4 torpedoes left.
    const Case cases[] = {
        {"a torpedo vehicle", true, true, 9 + 4 * 3},
        {"a shell vehicle earns half the weight, truncated", true, false, 9 + 4 * 1},
        {"the counter off", false, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionConfig mission(MissionProgressType::RaidEvent, 3, {Record(LevelType::Regular)});
        // The raid score depends on the vehicle's ammunition kind, and a mission has no vehicle
        // data until it is set, so this comes before the flag is written through VehicleData.
        mission.SetVehicleData(std::make_shared<MissionVehicleData>(nullptr, 100));
        mission.VehicleData->IsPrimaryAmmoTorpedoType = c.torpedoVehicle;
        mission.GetChunk(0)->RuntimeConfig->WithUseTorpedoCounter(c.counter);
        LevelInGameData& data = *mission.GetChunk(0)->InGameData();
        data.PerfectHitCount = 1;
        data.PlanesDestroyed = 1;
        data.OnShipDestroyed(UnitType::Tanker);
        data.TorpedoesLeft = 4;
        EXPECT_EQ(data.GetRaidScore(weights), c.score);
    }
}

} // namespace
} // namespace Game::MissionConfig_test
