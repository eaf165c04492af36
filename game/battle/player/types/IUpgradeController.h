#pragma once

#include <cstdint>
#include <string>

#include "game/battle/player/types/EAdsPlacementType.h"

namespace Game::Player {

// What the weapons below the player's subsystem ask of the upgrade
// controller: an upgrade type's value and the mission values cached before
// each battle; and what the rewarded-video buttons give by it. UpgradeController answers.
class IUpgradeController {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    virtual ~IUpgradeController() = default;

    // The value at `level`, or at the current level when it is negative; a
    // blank vehicle id means the selected vehicle.
    virtual float GetUpgradeValue(EAdsPlacementType upgradeType, int32_t level = -1,
                                  const std::string& vehicleId = {}) = 0;
    // Levels stored per vehicle instead of one per type.
    virtual bool SeparatedUpgrades() const = 0;
    // Stores `levelCount` more levels of the type for the vehicle (the
    // selected one when blank).
    virtual void UpgradeAddLevel(EAdsPlacementType type, int32_t upgradePrice, int32_t levelCount,
                                 const std::string& vehicleId, bool shouldFireAnalyticsEvent) = 0;
    // The big-money reward of upgrade points.
    virtual void AddBigMoney() = 0;

    // The mission values of the selected vehicle, as the last
    // GameplayWillStartSignal left them (0 before the first).
    virtual float GetSpeedTorpedo() const = 0;
    virtual float GetSpeedReload() const = 0;
    virtual float GetGunReloadTime() const = 0;
    virtual float GetMaxedZoom() const = 0;

protected:
    IUpgradeController() = default;
    IUpgradeController(const IUpgradeController&) = default;
    IUpgradeController& operator=(const IUpgradeController&) = default;
};

} // namespace Game::Player
