#include "game/battle/player/UpgradeController.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

UpgradeController::UpgradeController() {
    kit::Log::Info("UpgradeController: no upgrades yet, a ship pays no upgrade points");
}

void UpgradeController::Inject(kit::DiContainer& container) {
    _config = &container.Resolve<ConfigManager>();
}

int32_t UpgradeController::PointsCountPlane() const {
    return _config->Get<MissionResultConfiguration>().RewardForPlane;
}

int32_t UpgradeController::PointsCountBonusPlane() const {
    return _config->Get<MissionResultConfiguration>().RewardForBonusPlane;
}

int32_t UpgradeController::PointsCountBoss() const {
    const float multiplier = _config->Get<CoreGameConfiguration>().BossPointsMultiplier;
    return kit::Math::RoundToInt(static_cast<double>(multiplier * static_cast<float>(PointsCountShip())));
}
