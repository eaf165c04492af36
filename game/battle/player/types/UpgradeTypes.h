#pragma once

#include <array>

#include "game/battle/player/types/EAdsPlacementType.h"

namespace Pellan::PellanKeltaIntegration {

// The upgrade types the player raises, in the order every "any type" walk
// uses (the upgrade controller's queries, the vehicle progress transfer, the
// migrations of older saves). The placement enum names more members than
// these: the rest are ad placements, not upgrades.
inline constexpr std::array<EAdsPlacementType, 18> UpgradeTypes{
    EAdsPlacementType::TorpedoDamage,
    EAdsPlacementType::TorpedoReload,
    EAdsPlacementType::TorpedoSpeed,
    EAdsPlacementType::PointsRevenue,
    EAdsPlacementType::Zoom,
    EAdsPlacementType::GunDamage,
    EAdsPlacementType::GunReload,
    EAdsPlacementType::GunAccuracy,
    EAdsPlacementType::MachineGunAccuracy,
    EAdsPlacementType::MachineGunDamage,
    EAdsPlacementType::MachineGunRoundsPerMinute,
    EAdsPlacementType::GatlingGunAccuracy,
    EAdsPlacementType::GatlingGunDamage,
    EAdsPlacementType::GatlingGunRoundsPerMinute,
    EAdsPlacementType::ArtilleryGunDamage,
    EAdsPlacementType::ArtilleryShellSpeed,
    EAdsPlacementType::ArtilleryGunReloadTime,
    EAdsPlacementType::VehicleHp,
};

} // namespace Pellan::PellanKeltaIntegration
