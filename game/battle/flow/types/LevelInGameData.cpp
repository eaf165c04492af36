#include "game/battle/flow/types/LevelInGameData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/UnitTypeExtensions.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/math/MathUtils.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/events/timed/types/RaidScoreConfig.h"
#include "kit/dotnet/Math.h"

namespace Game {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

} // namespace

LevelInGameData::LevelInGameData(::Game::MissionChunkData& missionChunkData) : _missionChunkData(missionChunkData) {}

const LevelRuntimeConfig& LevelInGameData::RuntimeConfig() const {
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

void LevelInGameData::OnLevelEnd(bool isWin, float averageShotGap) {
    LevelEnded = true;
    IsLevelSuccess = isWin;
    AverageShotGap = averageShotGap;
}

int32_t LevelInGameData::GetUpgradePointsForTorpedoesLeft(const MetaGameConfiguration& meta) const {
    if (!RuntimeConfig().UseTorpedoCounter) {
        return 0;
    }
    return Core::MathUtils::SaturateToInt32(static_cast<int64_t>(TorpedoesLeft) * meta.TorpedoBonus);
}

int32_t LevelInGameData::GetUpgradePoints() const {
    ConfigManager* config = ConfigManager::Instance();
    if (!config) {
        throw std::logic_error("Trying to get MissionResultConfiguration before config init. This might lead to bugs");
    }
    const auto& upgrades =
        Core::PKSceneContext::ResolveUsingDi<Player::IUpgradePointsProvider>(Core::SceneContextType::Mission);
    return GetUpgradePoints(config->Get<MissionResultConfiguration>(), config->Get<MetaGameConfiguration>(), upgrades);
}

int32_t LevelInGameData::GetUpgradePoints(const MissionResultConfiguration& results, const MetaGameConfiguration& meta,
                                          const Player::IUpgradePointsProvider& upgrades) const {
    const int64_t planePoints =
        MissionConfig().IsBonus() ? upgrades.PointsCountBonusPlane() : upgrades.PointsCountPlane();
    int64_t points = static_cast<int64_t>(PerfectHitCount) * results.RewardForPrecisionHit +
                     static_cast<int64_t>(upgrades.PointsCountShip()) * _shipDestroyed +
                     static_cast<int64_t>(_bossDestroyed) * upgrades.PointsCountBoss() +
                     static_cast<int64_t>(PlanesDestroyed) * planePoints;
    if (RuntimeConfig().UseTorpedoCounter) {
        points += static_cast<int64_t>(TorpedoesLeft) * meta.TorpedoBonus;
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
        const float share = (vehicle && vehicle->IsPrimaryAmmoTorpedoType) ? 1.0f : 0.5f;
        const int32_t weight = kit::Math::ToInt32(static_cast<double>(share * static_cast<float>(config.TorpedoLeft)));
        score += static_cast<int64_t>(TorpedoesLeft) * weight;
    }
    return Core::MathUtils::SaturateToInt32(score);
}

} // namespace Game
