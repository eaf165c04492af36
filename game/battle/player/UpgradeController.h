#pragma once

#include <cstdint>

#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/player/types/UpgradeTypes.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

// The player's upgrades: levels, prices and values of the upgrade types, and
// the mission values the battle reads. So far only the points a mission pays
// per kill; the levels and their configuration come with the upgrades
// themselves, and until then a ship pays no points.
class UpgradeController final : public Game::Player::IUpgradePointsProvider {
public:
    // The list lives with the vocabulary, since the player data below the battle walks it too.
    static constexpr const auto& UpgradeTypes = Pellan::PellanKeltaIntegration::UpgradeTypes;

    UpgradeController();
    void Inject(kit::DiContainer& container);

    int32_t PointsCountShip() const override { return _pointsCountShip; }
    // The mission-result configuration's plane rewards; read after the
    // configuration has started.
    int32_t PointsCountPlane() const override;
    int32_t PointsCountBonusPlane() const override;
    int32_t PointsCountBoss() const override;

    // The torpedo speed of the player's torpedo-speed upgrade level, refreshed
    // before each battle once the upgrade levels reach the controller; 0 until
    // then.
    float SpeedTorpedo = 0.0f;

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    // The points-revenue upgrade's value at the player's level, once upgrades exist.
    int32_t _pointsCountShip = 0;
};
