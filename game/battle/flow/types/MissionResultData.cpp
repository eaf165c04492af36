#include "game/battle/flow/types/MissionResultData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/util/math/CoreUtils.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/events/timed/types/RaidProgressHandler.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"

namespace Game {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// A generous configuration on a long mission could pass the int range; the
// points stay at its edge instead of wrapping.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

ConfigManager& Config() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config) {
        throw std::logic_error("Trying to get MissionResultConfiguration before config init. This might lead to bugs");
    }
    return *config;
}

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
    if (MissionConfig) {
        for (const std::shared_ptr<LevelInGameData>& chunk : MissionConfig->InGameDatas()) {
            ShipsDestroyed += chunk->ShipDestroyed();
            BossDestroyed += chunk->BossDestroyed();
            PlanesDestroyed += chunk->PlanesDestroyed;
            PerfectHitCount += chunk->PerfectHitCount;
            CargoDestroyed += chunk->CargoDestroyed;
            TotalTorpedoes += chunk->TotalTorpedoesForThisLevel;
            TorpedoesUsed += chunk->TotalTorpedoesForThisLevel - chunk->TorpedoesLeft;
        }
        ShowTorpedoesLeft = !MissionConfig->IsBonus() && MissionConfig->PlayerLevel > 0;
    }
    if (_deathRecordHandler) {
        PeopleKilled = _deathRecordHandler->CountKilledInMission(UnitType::Paratrooper);
        ParatrooperPlaneDestroyed = _deathRecordHandler->CountKilledInMission(UnitType::PlaneParatrooper);
    }
}

int32_t MissionResultData::PlayerLevel() const {
    return MissionConfig ? MissionConfig->PlayerLevel : 0;
}

int32_t MissionResultData::GetUpgradePoints() const {
    ConfigManager& config = Config();
    return GetUpgradePoints(config.Get<MissionResultConfiguration>(), config.Get<MetaGameConfiguration>());
}

int32_t MissionResultData::GetGoldHammerReward() const {
    ConfigManager& config = Config();
    return GetGoldHammerReward(config.Get<MissionResultConfiguration>(), config.Get<MetaGameConfiguration>());
}

int32_t MissionResultData::GetRankPointsBonus(float multiplier) const {
    ConfigManager& config = Config();
    return GetRankPointsBonus(multiplier, config.Get<MissionResultConfiguration>(),
                              config.Get<MetaGameConfiguration>());
}

int32_t MissionResultData::GetUpgradePoints(const MissionResultConfiguration& results,
                                            const MetaGameConfiguration& meta) const {
    const Player::IUpgradePointsProvider* upgrades = _upgradeController;
    const bool bonus = MissionConfig && MissionConfig->IsBonus();
    const int64_t shipPoints = upgrades ? upgrades->PointsCountShip() : 0;
    const int64_t bossPoints = upgrades ? upgrades->PointsCountBoss() : 0;
    const int64_t planePoints = upgrades ? (bonus ? upgrades->PointsCountBonusPlane() : upgrades->PointsCountPlane()) : 0;
    int64_t points = static_cast<int64_t>(PerfectHitCount) * results.RewardForPrecisionHit +
                     ShipsDestroyed * shipPoints + BossDestroyed * bossPoints + PlanesDestroyed * planePoints +
                     ParatrooperPlaneDestroyed * ParatrooperPlanePoints +
                     (static_cast<int64_t>(PeopleKilled) + CargoDestroyed) * ParatrooperAndCargoPoints;
    if (MissionConfig) {
        for (const std::shared_ptr<LevelInGameData>& chunk : MissionConfig->InGameDatas()) {
            points += chunk->GetUpgradePointsForTorpedoesLeft(meta);
        }
        if (MissionConfig->IsTutorial()) {
            points += TutorialPoints;
        }
    }
    return Saturated(points);
}

int32_t MissionResultData::GetGoldHammerReward(const MissionResultConfiguration& results,
                                               const MetaGameConfiguration& meta) const {
    // In floats and truncated, as the reward has always been computed:
    // 37 points at 1.8 are 66.6, 66, then 70.
    const float value = results.RewardGoldMultiplier * static_cast<float>(GetUpgradePoints(results, meta));
    return Core::CoreUtils::RoundUp(kit::Math::ToInt32(static_cast<double>(value)));
}

int32_t MissionResultData::GetRankPointsBonus(float multiplier, const MissionResultConfiguration& results,
                                              const MetaGameConfiguration& meta) const {
    const int64_t base = static_cast<int64_t>(GetUpgradePoints(results, meta)) + meta.XpLevelComplete;
    return kit::Math::ToInt32(static_cast<double>(static_cast<float>(base) * multiplier));
}

int32_t MissionResultData::GetRaidScore() const {
    return MissionConfig ? Events::RaidProgressHandler::GetScore(*MissionConfig) : 0;
}

void MissionResultData::SetLeaderboardResult(int32_t originPos, int32_t newPosition) {
    kit::Log::Info("Leagues Leaderboard position: " + std::to_string(originPos) + " -> " + std::to_string(newPosition));
    OriginLeaderboardPosition = originPos;
    UpdatedLeaderboardPosition = newPosition;
}

} // namespace Game
