/*
 * Adds the counters of a mission's chunks into one record and turns them into rewards. The
 * constructor takes the sums once, while the reward methods work their numbers out again on each
 * call. GetUpgradePoints feeds both the gold hammers and the rank bonus, so a change to its terms
 * moves all three; the raid score is asked of the raid handler instead. The config, the points
 * provider and the death records may each be null, and what a null one would supply counts as
 * zero.
 */
#include "game/battle/flow/types/MissionResultData.h"

#include <string>

#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/util/math/CoreUtils.h"
#include "game/core/util/math/MathUtils.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/events/timed/types/IRaidProgressHandler.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"

namespace Game {
namespace {

// Fixed values of the result, whatever the configuration's own per-kill
// values for these say.
constexpr int64_t ParatrooperPlanePoints = 400;
constexpr int64_t ParatrooperAndCargoPoints = 5;
constexpr int64_t TutorialPoints = 100;

} // namespace

MissionResultData::MissionResultData(std::shared_ptr<::Game::MissionConfig> missionConfig,
                                     const Player::IUpgradePointsProvider* upgradeController,
                                     const IDeathRecordHandler* deathRecordHandler, bool success, bool skippedAnyLevel)
    : MissionSuccess(success), SkippedAnyLevel(skippedAnyLevel), MissionConfig(std::move(missionConfig)),
      _upgradeController(upgradeController), _deathRecordHandler(deathRecordHandler) {
    // The name is the member here: the parameter missionConfig has already been moved from.
    if (MissionConfig) {
        for (const std::shared_ptr<LevelInGameData>& chunk : MissionConfig->InGameDatas()) {
            ShipsDestroyed += chunk->ShipDestroyed();
            BossDestroyed += chunk->BossDestroyed();
            PlanesDestroyed += chunk->PlanesDestroyed;
            PerfectHitCount += chunk->PerfectHitCount;
            CargoDestroyed += chunk->CargoDestroyed;
            TotalTorpedoes += chunk->TotalTorpedoesForThisLevel;
            // Used torpedoes are summed as total minus left, so TorpedoesLeft() gets back the sum
            // of what was left: 10 with 3 left and 8 with 4 left give 18, 11 used, 7 left.
            TorpedoesUsed += chunk->TotalTorpedoesForThisLevel - chunk->TorpedoesLeft;
        }
        ShowTorpedoesLeft = !MissionConfig->IsBonus() && MissionConfig->PlayerLevel > 0;
    }
    // Counted outside the loop because the handler answers for the whole mission; asking once per
    // chunk would count the same deaths again.
    if (_deathRecordHandler) {
        PeopleKilled = _deathRecordHandler->CountKilledInMission(UnitType::Paratrooper);
        ParatrooperPlaneDestroyed = _deathRecordHandler->CountKilledInMission(UnitType::PlaneParatrooper);
    }
}

int32_t MissionResultData::PlayerLevel() const {
    return MissionConfig ? MissionConfig->PlayerLevel : 0;
}

int32_t MissionResultData::GetUpgradePoints(const MissionRewardValues& values) const {
    const Player::IUpgradePointsProvider* upgrades = _upgradeController;
    const bool bonus = MissionConfig && MissionConfig->IsBonus();
    const int64_t shipPoints = upgrades ? upgrades->PointsCountShip() : 0;
    const int64_t bossPoints = upgrades ? upgrades->PointsCountBoss() : 0;
    // In a bonus mission the bonus plane price replaces the normal one; it isn't added to it.
    const int64_t planePoints = upgrades ? (bonus ? upgrades->PointsCountBonusPlane() : upgrades->PointsCountPlane()) : 0;
    // Each product has a 64-bit factor, so large counts can't overflow before the sum is clamped
    // at the end.
    int64_t points = static_cast<int64_t>(PerfectHitCount) * values.RewardForPrecisionHit +
                     ShipsDestroyed * shipPoints + BossDestroyed * bossPoints + PlanesDestroyed * planePoints +
                     ParatrooperPlaneDestroyed * ParatrooperPlanePoints +
                     (static_cast<int64_t>(PeopleKilled) + CargoDestroyed) * ParatrooperAndCargoPoints;
    if (MissionConfig) {
        for (const std::shared_ptr<LevelInGameData>& chunk : MissionConfig->InGameDatas()) {
            // The chunk decides what its torpedoes earn: one that doesn't count torpedoes adds
            // nothing, however many are left.
            points += chunk->GetUpgradePointsForTorpedoesLeft(values);
        }
        if (MissionConfig->IsTutorial()) {
            points += TutorialPoints;
        }
    }
    return Core::MathUtils::SaturateToInt32(points);
}

int32_t MissionResultData::GetGoldHammerReward(const MissionRewardValues& values) const {
    // In floats and truncated, as the reward has always been computed:
    // 37 points at 1.8 are 66.6, 66, then 70.
    const float value = values.RewardGoldMultiplier * static_cast<float>(GetUpgradePoints(values));
    return Core::CoreUtils::RoundUp(kit::Math::ToInt32(static_cast<double>(value)));
}

// The base is widened before XpLevelComplete is added, since the upgrade points may already sit at
// the int32 limit. With 10 points, 100 for the level and 1.25 the result is 137.5, cut to 137.
int32_t MissionResultData::GetRankPointsBonus(float multiplier, const MissionRewardValues& values) const {
    const int64_t base = static_cast<int64_t>(GetUpgradePoints(values)) + values.XpLevelComplete;
    return kit::Math::ToInt32(static_cast<double>(static_cast<float>(base) * multiplier));
}

int32_t MissionResultData::GetRaidScore(const Events::IRaidProgressHandler* raid) const {
    return raid && MissionConfig ? raid->GetScore(*MissionConfig) : 0;
}

void MissionResultData::SetLeaderboardResult(int32_t originPos, int32_t newPosition) {
    kit::Log::Info("Leagues Leaderboard position: " + std::to_string(originPos) + " -> " + std::to_string(newPosition));
    OriginLeaderboardPosition = originPos;
    UpdatedLeaderboardPosition = newPosition;
}

} // namespace Game
