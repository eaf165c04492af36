/*
 * Checks the mission result against missions built from small chunk descriptions, with fake
 * upgrade prices and death counts. Mission turns the descriptions into a real MissionConfig whose
 * chunk data is filled in by hand, so the sums run over the same types the game uses. The first
 * test covers the totals and the upgrade points, the second the rounding of gold and rank points,
 * the third a lost mission, the league fields and an empty result. The last two pass null for the
 * provider and the death records, so kills add no points there.
 */
#include "game/battle/flow/types/MissionResultData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "kit/core/Log.h"

namespace Game::MissionResultData_test {
namespace {

using Core::MissionProgressType;

// The shipped sections' values: 10 per precision hit, 1.8 gold hammers per
// point, 20 per torpedo left, 100 rank points for a completed level.
MissionRewardValues ShippedValues() {
    MissionRewardValues values;
    values.RewardForPrecisionHit = 10;
    values.RewardGoldMultiplier = 1.8f;
    values.TorpedoBonus = 20;
    values.XpLevelComplete = 100;
    return values;
}

class Points final : public Player::IUpgradePointsProvider {
public:
    // The four prices differ, so a count multiplied by the wrong one gives a different total;
    // planes at 3 and bonus planes at 30 tell the two mission kinds apart.
    int32_t PointsCountShip() const override { return 7; }
    int32_t PointsCountPlane() const override { return 3; }
    int32_t PointsCountBonusPlane() const override { return 30; }
    int32_t PointsCountBoss() const override { return 20; }
};

class Deaths final : public IDeathRecordHandler {
public:
    std::map<UnitType, int32_t> counts;
    int32_t CountKilledInMission(UnitType type) const override {
        // A type with no entry counts as zero, so a case lists just the deaths it needs.
        const auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
};

// What one chunk saw.
struct Chunk {
    LevelType type = LevelType::Regular;
    // When off, the torpedoes still count in the totals but earn no upgrade points.
    bool countsTorpedoes = true;
    int32_t total = 0;
    int32_t left = 0;
    int32_t ships = 0;
    int32_t bosses = 0;
    int32_t planes = 0;
    int32_t precision = 0;
    int32_t cargo = 0;
};

std::shared_ptr<MissionConfig> Mission(const std::vector<Chunk>& chunks, int32_t playerLevel = 5) {
    std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
    for (const Chunk& chunk : chunks) {
        records.push_back(std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, chunk.type), LevelConfig()));
        records.back()->WithUseTorpedoCounter(chunk.countsTorpedoes);
    }
    auto mission = std::make_shared<MissionConfig>(MissionProgressType::Regular, playerLevel, records);
    // The copied list holds shared pointers, so writing through them changes the mission's own
    // data. Index i relies on one data record per chunk, in the same order.
    const auto datas = mission->InGameDatas();
    for (size_t i = 0; i < chunks.size(); ++i) {
        LevelInGameData& data = *datas[i];
        data.TotalTorpedoesForThisLevel = chunks[i].total;
        data.TorpedoesLeft = chunks[i].left;
        for (int32_t s = 0; s < chunks[i].ships; ++s) {
            data.OnShipDestroyed(UnitType::Destroyer);
        }
        for (int32_t b = 0; b < chunks[i].bosses; ++b) {
            // A boss is reported through the same call as a ship, and the unit type tells them
            // apart: it must land in the boss count alone, or the two-chunk case would come out 7
            // points higher.
            data.OnShipDestroyed(UnitType::DestroyerArtilleryBoss);
        }
        data.PlanesDestroyed = chunks[i].planes;
        data.PerfectHitCount = chunks[i].precision;
        data.CargoDestroyed = chunks[i].cargo;
    }
    return mission;
}

TEST(MissionResultData, SumsEveryChunkAndValuesTheKills) {
    struct Case {
        const char* name;
        std::vector<Chunk> chunks;
        int32_t playerLevel;
        std::map<UnitType, int32_t> deaths;
        int32_t totalTorpedoes, torpedoesUsed, torpedoesLeft;
        bool showTorpedoesLeft;
        // Worked out by hand for each case. Two chunks: 2 ships give 14, a boss 20, a precision
        // hit 10 and 7 torpedoes left 140, so 184. The bonus mission's 2 planes give 2 × 30 = 60.
        int32_t upgradePoints;
    };
    // Precision 10, ship 7, boss 20, plane 3 (bonus 30), torpedo bonus 20.
    const Case cases[] = {
        {"one chunk, 12 torpedoes, 5 left", {{.total = 12, .left = 5}}, 5, {}, 12, 7, 5, true, 100},
        {"two chunks", {{.total = 10, .left = 3, .ships = 2}, {.total = 8, .left = 4, .bosses = 1, .precision = 1}},
         5, {}, 18, 11, 7, true, 2 * 7 + 20 + 10 + (3 + 4) * 20},
        {"a chunk without the counter earns nothing for torpedoes left",
         {{.countsTorpedoes = false, .total = 10, .left = 6, .planes = 2}, {.total = 8, .left = 4}}, 5, {}, 18, 8, 10,
         true, 2 * 3 + 4 * 20},
        {"paratroopers at the fixed values, not the configuration's",
         {{.countsTorpedoes = false, .cargo = 2}}, 5,
         {{UnitType::PlaneParatrooper, 1}, {UnitType::Paratrooper, 3}}, 0, 0, 0, true, 400 + (3 + 2) * 5},
        {"a tutorial with nothing destroyed", {{.type = LevelType::Tutorial, .countsTorpedoes = false}}, 0, {}, 0, 0,
         0, false, 100},
        {"a bonus mission values planes as bonus planes",
         {{.type = LevelType::BonusAirplane, .countsTorpedoes = false, .planes = 2}}, 5, {}, 0, 0, 0, false, 60},
    };
    // The paratroopers' points are the result's own: the configured values
    // name none.
    const MissionRewardValues values = ShippedValues();
    const Points points;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deaths deaths;
        deaths.counts = c.deaths;
        const MissionResultData result(Mission(c.chunks, c.playerLevel), &points, &deaths, true, false);
        EXPECT_TRUE(result.MissionSuccess);
        EXPECT_EQ(result.TotalTorpedoes, c.totalTorpedoes);
        EXPECT_EQ(result.TorpedoesUsed, c.torpedoesUsed);
        EXPECT_EQ(result.TorpedoesLeft(), c.torpedoesLeft);
        EXPECT_EQ(result.ShowTorpedoesLeft, c.showTorpedoesLeft);
        EXPECT_EQ(result.PlayerLevel(), c.playerLevel);
        EXPECT_EQ(result.GetUpgradePoints(values), c.upgradePoints);
    }
}

TEST(MissionResultData, GoldHammersRoundUpToTensAndTheRankBonusTruncates) {
    struct Case {
        int32_t precisionHits; // 10 points each
        float goldMultiplier;
        int32_t gold;
        float rankMultiplier;
        int32_t rankBonus; // (points + 100) × multiplier
    };
    const Case cases[] = {
        {0, 1.8f, 0, 1.0f, 100},
        {37, 0.18f, 70, 0.5f, 235}, // 370 × 0.18 = 66.6 → 66 → 70
        {1, 0.1f, 10, 1.25f, 137},  // 1 point's worth → 10; 137.5 → 137
        {10, 1.8f, 180, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.precisionHits << " hits at " << c.goldMultiplier);
        MissionRewardValues values = ShippedValues();
        values.RewardGoldMultiplier = c.goldMultiplier;
        // Without a provider the kills are worth nothing, and the chunk doesn't count torpedoes,
        // so the points are exactly 10 per precision hit.
        const MissionResultData result(Mission({{.countsTorpedoes = false, .precision = c.precisionHits}}), nullptr,
                                       nullptr, true, false);
        EXPECT_EQ(result.GetGoldHammerReward(values), c.gold);
        EXPECT_EQ(result.GetRankPointsBonus(c.rankMultiplier, values), c.rankBonus);
    }
    // 1 point at 1.8: 1.8 → 1 → 10.
    MissionRewardValues one = ShippedValues();
    // At ten points a hit no mission here can end with a single point, so the price drops to 1.
    one.RewardForPrecisionHit = 1;
    const MissionResultData single(Mission({{.countsTorpedoes = false, .precision = 1}}), nullptr, nullptr, true,
                                   false);
    EXPECT_EQ(single.GetGoldHammerReward(one), 10);
}

TEST(MissionResultData, AnAbortedMissionAndTheLeagueFields) {
    // Has to exist before SetLeaderboardResult runs, so that its line is captured.
    kit::LogCapture log;
    MissionResultData result(Mission({{.total = 4, .left = 4}}), nullptr, nullptr, false, false);
    EXPECT_FALSE(result.MissionSuccess);
    EXPECT_FALSE(result.SkippedAnyLevel);
    EXPECT_EQ(result.OriginLeaderboardPosition, 0);
    EXPECT_EQ(result.PromotedUser, nullptr);
    result.SetLeaderboardResult(12, 9);
    EXPECT_EQ(result.OriginLeaderboardPosition, 12);
    EXPECT_EQ(result.UpdatedLeaderboardPosition, 9);
    EXPECT_EQ(log.CountContaining("Leagues Leaderboard position: 12 -> 9"), 1u);
    // The mission config is set here, so the null raid alone makes the score 0.
    EXPECT_EQ(result.GetRaidScore(nullptr), 0) << "no raid";

    // Has neither config nor provider, so the points must come out as 0 without touching either.
    const MissionResultData empty;
    EXPECT_FALSE(empty.MissionSuccess);
    EXPECT_EQ(empty.GetUpgradePoints(ShippedValues()), 0);
}

} // namespace
} // namespace Game::MissionResultData_test
