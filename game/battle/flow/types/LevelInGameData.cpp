/*
 * Turns the counters of one chunk into upgrade points and a raid score. The battle fills the
 * counters, partly through OnShipDestroyed; the scoring methods then combine them with the values
 * passed in and with the level and mission settings reached through the chunk. They change
 * nothing, so they can be called repeatedly. Sums are built in 64 bits and saturated to int32 at
 * the end.
 */
#include "game/battle/flow/types/LevelInGameData.h"

#include <algorithm>
#include <limits>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/flow/types/UnitTypeExtensions.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/util/math/MathUtils.h"
#include "game/events/timed/types/RaidScoreConfig.h"
#include "kit/dotnet/Math.h"

namespace Game {

// Only keeps the reference and reads nothing through it, so the chunk need not be filled in yet.
LevelInGameData::LevelInGameData(::Game::MissionChunkData& missionChunkData) : _missionChunkData(missionChunkData) {}

const LevelRuntimeConfig& LevelInGameData::RuntimeConfig() const {
    // The chunk must have its runtime config by the time this is called; the scoring methods
    // depend on it.
    return *_missionChunkData.RuntimeConfig;
}

const ::Game::MissionConfig& LevelInGameData::MissionConfig() const {
    return _missionChunkData.MissionConfig();
}

void LevelInGameData::OnShipDestroyed(UnitType unitType) {
    if (UnitTypeExtensions::IsBoss(unitType)) {
        ++_bossDestroyed;
    } else {
        ++_shipDestroyed;
    }
}

// Does not look at LevelEnded, so a second call would overwrite the first result; callers have to
// check the flag beforehand.
void LevelInGameData::OnLevelEnd(bool isWin, float averageShotGap) {
    LevelEnded = true;
    IsLevelSuccess = isWin;
    AverageShotGap = averageShotGap;
}

int32_t LevelInGameData::GetUpgradePointsForTorpedoesLeft(const MissionRewardValues& values) const {
    if (!RuntimeConfig().UseTorpedoCounter) {
        return 0;
    }
    return Core::MathUtils::SaturateToInt32(static_cast<int64_t>(TorpedoesLeft) * values.TorpedoBonus);
}

int32_t LevelInGameData::GetUpgradePoints(const MissionRewardValues& values,
                                          const Player::IUpgradePointsProvider& upgrades) const {
    const int64_t planePoints =
        MissionConfig().IsBonus() ? upgrades.PointsCountBonusPlane() : upgrades.PointsCountPlane();
    // One factor of each product is widened before multiplying: 50,000 hits at 50,000 points make
    // 2,500,000,000, which an int32 product could not hold.
    int64_t points = static_cast<int64_t>(PerfectHitCount) * values.RewardForPrecisionHit +
                     static_cast<int64_t>(upgrades.PointsCountShip()) * _shipDestroyed +
                     static_cast<int64_t>(_bossDestroyed) * upgrades.PointsCountBoss() +
                     static_cast<int64_t>(PlanesDestroyed) * planePoints;
    if (RuntimeConfig().UseTorpedoCounter) {
        // The same amount GetUpgradePointsForTorpedoesLeft reports, so that figure is already part
        // of this total and must not be added to it.
        points += static_cast<int64_t>(TorpedoesLeft) * values.TorpedoBonus;
    }
    if (RuntimeConfig().IsTutorial()) {
        points += 100;
    }
    return Core::MathUtils::SaturateToInt32(points);
}

int32_t LevelInGameData::GetRaidScore(const Events::RaidScoreConfig& config) const {
    int64_t score = static_cast<int64_t>(PerfectHitCount) * config.PerfectHit +
                    static_cast<int64_t>(PlanesDestroyed) * config.PlaneDestroyed +
                    static_cast<int64_t>(_shipDestroyed) * config.ShipDestroyed +
                    static_cast<int64_t>(_bossDestroyed) * config.BossDestroyed;
    if (RuntimeConfig().UseTorpedoCounter) {
        const MissionVehicleData* vehicle = MissionConfig().VehicleData.get();
        // A mission without vehicle data also gets the half share.
        const float share = (vehicle && vehicle->IsPrimaryAmmoTorpedoType) ? 1.0f : 0.5f;
        // The weight is truncated before it is multiplied: a configured 5 at half share is 2.5 and
        // becomes 2, so three torpedoes left score 6, not 7.
        const int32_t weight = kit::Math::ToInt32(static_cast<double>(share * static_cast<float>(config.TorpedoLeft)));
        score += static_cast<int64_t>(TorpedoesLeft) * weight;
    }
    return Core::MathUtils::SaturateToInt32(score);
}

} // namespace Game
