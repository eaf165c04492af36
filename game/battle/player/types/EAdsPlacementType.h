#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration {

// The rewarded-video and ad placements. The same list names the upgrade
// types (only some members are upgrades), and the member names are the
// database keys of the old upgrade levels, so names and numbers stay.
enum class EAdsPlacementType : int32_t {
    None = 0,
    TorpedoSpeed = 1,
    TorpedoDamage = 2,
    TorpedoReload = 3,
    GunDamage = 4,
    GunReload = 5,
    GunAccuracy = 6,
    PointsRevenue = 7,
    Zoom = 8,
    Radar = 9,
    SkipLvl = 10,
    AddPoints = 11,
    AddBigMoney = 12,
    BonusTorpedos = 13,
    HospitalShipHitResume = 14,
    HealthRecovery = 15,
    BonusLevel = 16,
    StartMission = 17,
    AddGoldHammer = 18,
    MainMenuMediumAmmoCrate = 19,
    NewRankBigAmmoCrate = 20,
    LevelFinishSmallAmmoCrate = 21,
    LevelEnd = 22,
    LevelRestart = 23,
    ShopAmmoCrate = 24,
    HardLevelTorpedos = 25,
    BoosterAirSupport = 26,
    BoosterThermalVision = 27,
    BoosterDoubleTorpedoes = 28,
    BoosterInstantReload = 29,
    BoosterMaxTorpedoSpeed = 30,
    GatlingGunDamage = 31,
    GatlingGunRoundsPerMinute = 32,
    GatlingGunAccuracy = 33,
    MachineGunDamage = 34,
    MachineGunRoundsPerMinute = 35,
    MachineGunAccuracy = 36,
    ArtilleryGunDamage = 37,
    ArtilleryGunReloadTime = 38,
    ArtilleryShellSpeed = 39,
    PremiumAvatar = 40,
    HighCpmAmmoCrate = 41,
    HighCpmAddPoints = 42,
    BoosterArmor = 43,
    LoadOutBiggerSupplyTorpedo = 44,
    LoadOutGenerousSupplyTorpedo = 45,
    RaidRepair = 46,
    FuelFree = 47,
    MenuRepair = 48,
    LeagueRewardMultiplied = 49,
    RewardCalendarPremiumRv = 50,
    TrophyRoad = 51,
    VehicleHp = 52,
};
void Describe(kit::EnumBuilder<EAdsPlacementType>& e);

} // namespace Pellan::PellanKeltaIntegration
