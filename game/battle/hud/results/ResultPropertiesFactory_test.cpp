/*
 * Checks the win and lose records against figures worked out by hand from fixed prices per kill
 * and a test configuration. Mission turns a list of Chunk descriptions into a MissionConfig whose
 * levels hold those deeds, and FactoryRig connects the factory to the player's data and to the
 * fakes. A test fills the rig first and then asks for a record, since the factory reads its
 * sources during that call. The table tests build a new rig for each case, so no balance, setting
 * or recorded argument carries over to the next.
 */
#include "game/battle/hud/results/ResultPropertiesFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/core/types/CurrencyType.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"

namespace Game::Core::UI::ResultPropertiesFactory_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// Points per kill as the upgrades set them: ship 7, boss 20, plane 3, a
// bonus mission's plane 30.
class Points final : public Player::IUpgradePointsProvider {
public:
    // The four prices differ from one another, so a field filled from the wrong kind of kill shows
    // up as a wrong number.
    int32_t PointsCountShip() const override { return 7; }
    int32_t PointsCountPlane() const override { return 3; }
    int32_t PointsCountBonusPlane() const override { return 30; }
    int32_t PointsCountBoss() const override { return 20; }
};

// Answers kill counts from a map the test fills; the win test uses it for the paratroopers and
// their plane.
class Deaths final : public IDeathRecordHandler {
public:
    std::map<UnitType, int32_t> counts;
    int32_t CountKilledInMission(UnitType type) const override {
        // Uses find because operator[] would insert a missing type and cannot be called on the map
        // in a const method. A type without an entry counts as 0.
        const auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
};

// Keeps what it was asked and answers a sum the test can tell apart.
class Ranks final : public Data::IRankManager {
public:
    // Both start at -1 and not at 0, because 0 is an expected argument in one of the lose cases: a
    // rank manager that was not asked would otherwise look as if it had been.
    int32_t upgradePoints = -1;
    int32_t bonus = -1;
    int32_t GetRankForXp(int64_t) override { return 1; }
    int64_t GetRequiredExpForRank(int32_t) override { return 0; }
    int32_t GetRankPointsEarn(int32_t points, int32_t xpBonus) override {
        upgradePoints = points;
        bonus = xpBonus;
        // The added 100 separates this answer from a plain sum: 64 points with a bonus of 3 give
        // 167.
        return points + xpBonus + 100;
    }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// The enemies a lost level leaves afloat and in the air.
class UnitsLeft final : public Units::IUnitsContainer {
public:
    int ships = 0;
    int planes = 0;
    // The reactive counts stay at 0 whatever `ships` and `planes` hold. The factory reads the
    // plain integer getters below, so setting those two fields is enough for a lose record.
    const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyShipCount() const override { return _count; }
    const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyPlaneCount() const override { return _count; }
    const kit::IReadOnlyReactiveProperty<int32_t>& TotalFriendlyUnitCount() const override { return _count; }
    int TotalEnemyShips() const override { return ships; }
    int TotalEnemyPlanes() const override { return planes; }
    int TotalFriendlyUnits() const override { return 0; }
    int TotalEnemies() const override { return ships + planes; }
    int TotalUnits() const override { return ships + planes; }
    const UnitList& EnemyShips() const override { return _none; }
    const UnitList& EnemyPlanes() const override { return _none; }
    const UnitList& AllEnemyUnits() const override { return _none; }
    const UnitList& AllUnits() const override { return _none; }
    const UnitList& AllSpawnedUnits() const override { return _none; }
    const UnitList& FriendlyShips() const override { return _none; }
    void AddUnit(Units::CoreGameUnit*) override {}
    void RemoveUnit(Units::CoreGameUnit*) override {}
    void RemoveAllUnits() override {}
    UnitList ReturnUnits(const Predicate&) const override { return {}; }
    int ReturnUnitsNonAlloc(std::span<Units::CoreGameUnit*>, const Predicate&) const override { return 0; }
    bool HasUnits(std::span<const UnitType>) const override { return false; }
    std::string GetNavalEnemiesNames() const override { return {}; }
    ObservableEvent<Units::CoreGameUnit*>& OnUnitSpawned() override { return _event; }
    ObservableEvent<Units::CoreGameUnit*>& OnUnitDeSpawned() override { return _event; }

private:
    kit::IntReactiveProperty _count{0};
    // A member because the list getters return references, which would dangle if they pointed at a
    // local.
    UnitList _none;
    // Shared by the spawn and despawn getters.
    ObservableEvent<Units::CoreGameUnit*> _event;
};

// What one chunk of the mission saw.
struct Chunk {
    // BonusAirplane here is what makes a mission a bonus mission in the cases below, with planes
    // priced at 30 in the win record.
    LevelType type = LevelType::Regular;
    // False takes the chunk's torpedoes out of the rewards: a lose case below has 9 left in such a
    // chunk and gets no points for them.
    bool countsTorpedoes = true;
    int32_t total = 0;
    int32_t left = 0;
    int32_t ships = 0;
    int32_t bosses = 0;
    int32_t planes = 0;
    // Hits that pay 10 points each. With `countsTorpedoes` false and no other deeds, this field
    // alone sets a mission's total.
    int32_t precision = 0;
    int32_t cargo = 0;
};

// Works in two passes, because the level records must exist before the mission does, and the deeds
// go into the in-game data that the mission then hands out. The result is held by a shared_ptr,
// which lets the factory's weak_from_this() find the mission again for a lose record.
std::shared_ptr<MissionConfig> Mission(MissionProgressType progress, const std::vector<Chunk>& chunks,
                                       int32_t playerLevel = 5) {
    std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
    for (const Chunk& chunk : chunks) {
        records.push_back(std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, chunk.type), LevelConfig()));
        records.back()->WithUseTorpedoCounter(chunk.countsTorpedoes);
    }
    auto mission = std::make_shared<MissionConfig>(progress, playerLevel, records);
    const auto datas = mission->InGameDatas();
    // Chunk and in-game data are matched by index, so this relies on the mission keeping its
    // levels in the order of `records`.
    for (size_t i = 0; i < chunks.size(); ++i) {
        LevelInGameData& data = *datas[i];
        data.TotalTorpedoesForThisLevel = chunks[i].total;
        data.TorpedoesLeft = chunks[i].left;
        // Ships and bosses are reported one call at a time, and the unit type is what tells a boss
        // from a ship. The remaining deeds are plain counters and are set directly.
        for (int32_t s = 0; s < chunks[i].ships; ++s) {
            data.OnShipDestroyed(UnitType::Destroyer);
        }
        for (int32_t b = 0; b < chunks[i].bosses; ++b) {
            data.OnShipDestroyed(UnitType::DestroyerArtilleryBoss);
        }
        data.PlanesDestroyed = chunks[i].planes;
        data.PerfectHitCount = chunks[i].precision;
        data.CargoDestroyed = chunks[i].cargo;
    }
    return mission;
}

// The shipped values of the configuration unless a test sets its own: 10
// per precision hit, 5 per paratrooper and per cargo, 1000 per paratrooper
// plane, 1.8 gold hammers per point, 20 per torpedo left, 100 rank points
// for a finished level, ports 0.01 per diorama.
struct FactoryRig {
    ConfigTestbed bed;
    Data::ProgressData progress;
    Data::CurrencyData currencies;
    Data::PortData ports;
    Data::DataManager data;
    Points points;
    Ranks ranks;
    UnitsLeft units;
    Deaths deaths;
    // Declared last so that it is destroyed before the data, the fakes and the configuration it
    // points to.
    ResultPropertiesFactory factory{&data, &points, &ranks};

    // A `goldMultiplier` of 0 means that the configured value is kept, so this parameter cannot be
    // used to try a multiplier of zero. `diorama` sets the port bonus: 3 gives a factor of 0.03.
    explicit FactoryRig(int32_t diorama = 0, float goldMultiplier = 0.0f) {
        if (goldMultiplier > 0.0f) {
            // Set before Start() so that the configuration comes up with the override.
            // std::to_string writes six decimals, enough for the multipliers used here, such as
            // 0.606.
            bed.SetVariable("MissionResultConfiguration", "RewardGoldMultiplier", std::to_string(goldMultiplier));
        }
        // A fatal ASSERT_ macro cannot be used in a constructor, so a failed start is recorded as
        // a failure and the test goes on.
        EXPECT_TRUE(bed.Start());
        ports.ActiveDioramaIndex = diorama;
        ports.UseConfig(&bed.Config());
        data.Use({&progress, &currencies, &ports}, {});
        // Gives the factory this rig's configuration, so it does not fall back on
        // ConfigManager::Instance().
        factory.Use(&units, &bed.Config());
    }
    // Hands the result the addresses of this rig's points and deaths, so the rig should live as
    // long as the result does.
    std::shared_ptr<MissionResultData> Result(const std::shared_ptr<MissionConfig>& mission) {
        return std::make_shared<MissionResultData>(mission, &points, &deaths, true, false);
    }
};

TEST(ResultPropertiesFactory, TheWinRecordBreaksTheMissionDown) {
    struct Case {
        const char* name;
        MissionProgressType progress;
        std::vector<Chunk> chunks;
        bool paratroopers; // 3 paratroopers and their plane shot down
        int32_t diorama;
        int64_t xpGained; // what the mission flow added to Xp
        // Expected.
        int32_t pointsLevel, gold, portsRankPoints, missionRankPoints, planePoint, torpedoLeft;
    };
    const Chunk regular{.total = 12, .left = 5, .ships = 3, .bosses = 1, .planes = 2, .precision = 1, .cargo = 2};
    // 10 + 3×7 + 20 + 2×3 + 400 + (3 + 2)×5 + 5×20 = 582 points; 1.8 × 582 =
    // 1047.6, cut to 1047, up to 1050; the port bonus (582 + 100) × 0.03 =
    // 20.46 → 20, of the 702 rank points the flow added.
    const Case cases[] = {
        {"a regular mission", MissionProgressType::Regular, {regular}, true, 3, 702, 582, 1050, 20, 682, 3, 5},
        {"a 4X mission reads alike", MissionProgressType::FourXMap, {regular}, true, 3, 702, 582, 1050, 20, 682, 3, 5},
        // 2×7 + 20 + 10 + (3 + 4)×20 = 184; 331.2 → 340.
        {"two chunks sum their deeds and torpedoes",
         MissionProgressType::Regular,
         {{.total = 10, .left = 3, .ships = 2}, {.total = 8, .left = 4, .bosses = 1, .precision = 1}},
         false, 0, 284, 184, 340, 0, 284, 3, 7},
        {"a bonus mission values its planes as bonus planes",
         MissionProgressType::Regular,
         {{.type = LevelType::BonusAirplane, .countsTorpedoes = false, .planes = 2}},
         false, 0, 160, 60, 110, 0, 160, 30, 0},
        {"no rank progress and no port bonus",
         MissionProgressType::Regular,
         {{.countsTorpedoes = false}},
         false, 0, 0, 0, 0, 0, 0, 3, 0},
    };
    // In the bonus mission case, two planes at 30 make 60 points, and 1.8 × 60 = 108 gold goes up
    // to 110. Its gain of 160 has no port bonus to take out, so all of it is shown as the
    // mission's rank points.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryRig rig(c.diorama);
        // The other cases leave the map empty, and their paratrooper counts are then expected to
        // be 0.
        if (c.paratroopers) {
            rig.deaths.counts = {{UnitType::Paratrooper, 3}, {UnitType::PlaneParatrooper, 1}};
        }
        // LastXp starts at 1000 so that a record showing the whole Xp instead of the gain would
        // fail. In the first case Xp is 1702, the gain 702, and 682 remain once the port bonus of
        // 20 is taken out.
        rig.progress.LastXp = 1000;
        rig.progress.Xp = 1000 + c.xpGained;
        // These balances bear no relation to the points of the case: the factory reports them as
        // they stand and adds none of the mission's rewards to them.
        rig.currencies.GetProperty(CurrencyType::UpgradePoints).SetValue(4000);
        rig.currencies.GetProperty(CurrencyType::GoldHammers).SetValue(9000);
        std::shared_ptr<MissionConfig> mission = Mission(c.progress, c.chunks);
        std::shared_ptr<MissionResultData> result = rig.Result(mission);

        const std::shared_ptr<WinScreenProperties> record = rig.factory.GetWinProperties(result);
        ASSERT_NE(record, nullptr);
        // Comparing shared pointers compares addresses, so the record must hold this very result
        // and not a copy.
        EXPECT_EQ(record->MissionResultData, result);
        EXPECT_EQ(record->Level, 5);
        EXPECT_EQ(record->PointsAllCount, 4000) << "the balance the mission's points are in";
        EXPECT_EQ(record->TotalGoldCurrency, 9000);
        EXPECT_EQ(record->PointsLevelCount, c.pointsLevel);
        EXPECT_EQ(record->GoldLevelCount, c.gold);
        EXPECT_EQ(record->PortsRankPoints, c.portsRankPoints);
        EXPECT_EQ(record->MissionRankPoints, c.missionRankPoints);
        EXPECT_EQ(record->TorpedoLeft, c.torpedoLeft);
        // The copied counts are compared with the result's own. Whether those counts are right
        // shows in PointsLevelCount, whose expected sums are worked out from the chunks.
        EXPECT_EQ(record->ShipDestroyed, result->ShipsDestroyed);
        EXPECT_EQ(record->BossDestroyed, result->BossDestroyed);
        EXPECT_EQ(record->PlanesDestroyed, result->PlanesDestroyed);
        EXPECT_EQ(record->PerfectHitCount, result->PerfectHitCount);
        EXPECT_EQ(record->ShipHitPoint, 7);
        EXPECT_EQ(record->BossHitPoint, 20);
        EXPECT_EQ(record->PlaneHitPoint, c.planePoint);
        EXPECT_EQ(record->PerfectHitPoints, 10);
        EXPECT_EQ(record->TorpedoLeftPoint, 20);
        EXPECT_EQ(record->PeopleKilled, c.paratroopers ? 3 : 0);
        EXPECT_EQ(record->ParatrooperPlaneDestroyed, c.paratroopers ? 1 : 0);
        EXPECT_EQ(record->CargoDestroyed, result->CargoDestroyed);
        EXPECT_EQ(record->PeoplePointReward, 5);
        EXPECT_EQ(record->ParatrooperPlanePointReward, 1000);
        EXPECT_EQ(record->CargoPointReward, 5);
    }
}

TEST(ResultPropertiesFactory, GoldIsTheTruncatedProductRoundedUpToTens) {
    struct Case {
        float multiplier;
        int32_t precisionHits; // 10 points each
        int32_t gold;
    };
    const Case cases[] = {
        {1.8f, 0, 0},     // 0 stays 0
        {1.8f, 1, 20},    // 18 rounded up
        {1.8f, 10, 180},  // a multiple of ten already
        {0.1f, 1, 10},    // 1 gives 10
        {1.0f, 1, 10},    // 10 stays
        {0.37f, 10, 40},  // 37 → 40
        {0.606f, 10, 60}, // 60.6 is cut to 60, not rounded to 61 and up to 70
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.multiplier << " x " << c.precisionHits * 10);
        // The multiplier is part of the configuration and is set before the testbed starts, so
        // each row needs a rig of its own.
        FactoryRig rig(0, c.multiplier);
        // Precision hits are the mission's sole deeds and its torpedoes do not count, so the total
        // is 10 times the hits: 10 hits give 100 points, and a multiplier of 0.37 gives 37 gold
        // before rounding.
        auto mission = Mission(MissionProgressType::Regular, {{.countsTorpedoes = false, .precision = c.precisionHits}});
        EXPECT_EQ(rig.factory.GetWinProperties(rig.Result(mission))->GoldLevelCount, c.gold);
        // The lose record's possible gold alike, from the lost level's
        // precision hits (no enemy left).
        const auto lost = rig.factory.GetLoseProperties(*mission->InGameDatas()[0], LoseType::TorpedoFinished);
        EXPECT_EQ(lost->PossibleUpgradePoints, c.precisionHits * 10);
        // PossibleMetaPoints is the field that carries the possible gold.
        EXPECT_EQ(lost->PossibleMetaPoints, c.gold);
    }
}

TEST(ResultPropertiesFactory, ARaidMissionShowsTheRaidsScoreValuesAndSaysTheyStandIn) {
    FactoryRig rig;
    // Capturing starts before the first record is asked for, so a message logged while the raid's
    // table is first read is counted.
    kit::LogCapture log;
    auto mission = Mission(MissionProgressType::RaidEvent, {{.total = 10, .left = 2, .ships = 2, .planes = 1}});
    // Both openings share one rig and so one configuration. The zero prices have to hold each
    // time, while the message counted after the loop has to appear once for the two.
    for (int opening = 0; opening < 2; ++opening) {
        const auto record = rig.factory.GetWinProperties(rig.Result(mission));
        EXPECT_EQ(record->ShipHitPoint, 0) << "the raid's table, not the upgrades'";
        EXPECT_EQ(record->BossHitPoint, 0);
        EXPECT_EQ(record->PlaneHitPoint, 0);
        EXPECT_EQ(record->PerfectHitPoints, 0);
        EXPECT_EQ(record->TorpedoLeftPoint, 0);
        // Comes to 14 + 3 + 40 = 57, priced with the upgrades' points and the torpedo bonus
        // although the record shows zero prices.
        EXPECT_EQ(record->PointsLevelCount, 2 * 7 + 3 + 2 * 20) << "the mission's own points stay";
        EXPECT_EQ(record->ShipDestroyed, 2);
    }
    EXPECT_EQ(log.CountContaining("RaidConfigDeserialized is a stand-in"), 1u);
}

TEST(ResultPropertiesFactory, TheLoseRecordValuesWhatIsLeftAsIfItWereDestroyed) {
    struct Case {
        const char* name;
        std::vector<Chunk> chunks; // the last is the level just lost
        LevelType lostType;
        int ships, planes;
        int32_t diorama;
        // `portBonus` is what the factory should pass to the rank manager, not the rank points
        // shown in the end.
        int32_t upgradePoints, gold, portBonus;
    };
    const Case cases[] = {
        {"nothing left, no hits: the torpedoes left only",
         {{.total = 8, .left = 3}},
         LevelType::Regular,
         0,
         0,
         0,
         60,
         110,
         0},
        {"nothing left and no torpedoes", {{.total = 8}}, LevelType::Regular, 0, 0, 0, 0, 0, 0},
        // 10 × (2 + 1) + 3 × (1 + 1) + 7 × (2 + 2) = 64; 115.2 → 120; 64 × 0.05 = 3.2 → 3.
        {"ships as precision hits, planes at the regular points",
         {{.countsTorpedoes = false, .ships = 2, .planes = 1, .precision = 1}},
         LevelType::Regular,
         2,
         1,
         5,
         64,
         120,
         3},
        {"a bonus mission's planes too",
         {{.type = LevelType::BonusAirplane, .countsTorpedoes = false, .planes = 1}},
         LevelType::BonusAirplane,
         0,
         3,
         0,
         12,
         30,
         0},
        {"every level of the mission pays its torpedoes left",
         {{.total = 6, .left = 2, .ships = 1}, {.countsTorpedoes = false, .left = 9}, {.total = 5, .left = 1}},
         LevelType::Regular,
         1,
         0,
         0,
         10 + 7 + (2 + 1) * 20,
         140,
         0},
    };
    // In the first case three torpedoes at 20 make 60 points, and 108 gold goes up to 110. In the
    // bonus case (3 + 1) planes at 3 make 12 points, and 21.6 is cut to 21 and goes up to 30. In
    // the last case the ship sunk in the first level adds nothing, since deeds count for the lost
    // level alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryRig rig(c.diorama);
        // Setting the fake after the rig is built works because the factory holds its address and
        // reads the numbers when a record is asked for.
        rig.units.ships = c.ships;
        rig.units.planes = c.planes;
        std::shared_ptr<MissionConfig> mission = Mission(MissionProgressType::Regular, c.chunks);
        // The reference stays valid because `mission` owns the in-game data and lives to the end
        // of the case.
        LevelInGameData& level = *mission->InGameDatas().back();

        const auto record = rig.factory.GetLoseProperties(level, LoseType::NoHealthPoints);
        ASSERT_NE(record, nullptr);
        // The factory is given the level alone and has to find its way back to this same mission
        // object.
        EXPECT_EQ(record->MissionConfig, mission);
        EXPECT_EQ(record->LoseType, LoseType::NoHealthPoints);
        EXPECT_EQ(record->ShipsLeft, c.ships);
        EXPECT_EQ(record->PlanesLeft, c.planes);
        EXPECT_EQ(record->PossibleUpgradePoints, c.upgradePoints);
        EXPECT_EQ(record->PossibleMetaPoints, c.gold);
        EXPECT_EQ(rig.ranks.upgradePoints, c.upgradePoints) << "the rank manager reckons the rank points";
        EXPECT_EQ(rig.ranks.bonus, c.portBonus);
        // The 100 is the one Ranks adds. With a rank manager present the factory takes its answer
        // as it is and does not add the configured XpLevelComplete.
        EXPECT_EQ(record->PossibleRankPoints, c.upgradePoints + c.portBonus + 100);
        EXPECT_EQ(record->OnAbort.HandlerCount(), 0u) << "each record's events start empty";
    }
}

} // namespace
} // namespace Game::Core::UI::ResultPropertiesFactory_test
