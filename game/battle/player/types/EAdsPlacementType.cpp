/*
 * Gives the reflection layer the name of each placement, pairing the numbers 0 to 52 with the
 * spelling of their enumerators. The table is the only link between value and text here, and
 * nothing in the language ties it to the enum declaration. A member added to the enum therefore
 * needs its own row as well.
 */
#include "game/battle/player/types/EAdsPlacementType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration {

// The builder takes the enum's full name and then its rows. The name is spelled with dots, as text
// independent of the C++ namespace, so moving or renaming the namespace does not change it.
void Describe(kit::EnumBuilder<EAdsPlacementType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.EAdsPlacementType");
    // A row pairs its value and text explicitly, so its position does not decide the number; the
    // rows follow the enum's order to make the two lists easy to compare. The texts are literals:
    // renaming an enumerator leaves the old text in place, and correcting a spelling changes the
    // name itself. "BonusTorpedos" and "BoosterDoubleTorpedoes" differ in spelling and both match
    // their enumerators. Related members are not always adjacent: BoosterAirSupport to
    // BoosterMaxTorpedoSpeed are 26 to 30, but BoosterArmor is 43, so a range test over the first
    // group would miss it.
    e.Values({{EAdsPlacementType::None, "None"},
              {EAdsPlacementType::TorpedoSpeed, "TorpedoSpeed"},
              {EAdsPlacementType::TorpedoDamage, "TorpedoDamage"},
              {EAdsPlacementType::TorpedoReload, "TorpedoReload"},
              {EAdsPlacementType::GunDamage, "GunDamage"},
              {EAdsPlacementType::GunReload, "GunReload"},
              {EAdsPlacementType::GunAccuracy, "GunAccuracy"},
              {EAdsPlacementType::PointsRevenue, "PointsRevenue"},
              {EAdsPlacementType::Zoom, "Zoom"},
              {EAdsPlacementType::Radar, "Radar"},
              {EAdsPlacementType::SkipLvl, "SkipLvl"},
              {EAdsPlacementType::AddPoints, "AddPoints"},
              {EAdsPlacementType::AddBigMoney, "AddBigMoney"},
              {EAdsPlacementType::BonusTorpedos, "BonusTorpedos"},
              {EAdsPlacementType::HospitalShipHitResume, "HospitalShipHitResume"},
              {EAdsPlacementType::HealthRecovery, "HealthRecovery"},
              {EAdsPlacementType::BonusLevel, "BonusLevel"},
              {EAdsPlacementType::StartMission, "StartMission"},
              {EAdsPlacementType::AddGoldHammer, "AddGoldHammer"},
              {EAdsPlacementType::MainMenuMediumAmmoCrate, "MainMenuMediumAmmoCrate"},
              {EAdsPlacementType::NewRankBigAmmoCrate, "NewRankBigAmmoCrate"},
              {EAdsPlacementType::LevelFinishSmallAmmoCrate, "LevelFinishSmallAmmoCrate"},
              {EAdsPlacementType::LevelEnd, "LevelEnd"},
              {EAdsPlacementType::LevelRestart, "LevelRestart"},
              {EAdsPlacementType::ShopAmmoCrate, "ShopAmmoCrate"},
              {EAdsPlacementType::HardLevelTorpedos, "HardLevelTorpedos"},
              {EAdsPlacementType::BoosterAirSupport, "BoosterAirSupport"},
              {EAdsPlacementType::BoosterThermalVision, "BoosterThermalVision"},
              {EAdsPlacementType::BoosterDoubleTorpedoes, "BoosterDoubleTorpedoes"},
              {EAdsPlacementType::BoosterInstantReload, "BoosterInstantReload"},
              {EAdsPlacementType::BoosterMaxTorpedoSpeed, "BoosterMaxTorpedoSpeed"},
              {EAdsPlacementType::GatlingGunDamage, "GatlingGunDamage"},
              {EAdsPlacementType::GatlingGunRoundsPerMinute, "GatlingGunRoundsPerMinute"},
              {EAdsPlacementType::GatlingGunAccuracy, "GatlingGunAccuracy"},
              {EAdsPlacementType::MachineGunDamage, "MachineGunDamage"},
              {EAdsPlacementType::MachineGunRoundsPerMinute, "MachineGunRoundsPerMinute"},
              {EAdsPlacementType::MachineGunAccuracy, "MachineGunAccuracy"},
              {EAdsPlacementType::ArtilleryGunDamage, "ArtilleryGunDamage"},
              {EAdsPlacementType::ArtilleryGunReloadTime, "ArtilleryGunReloadTime"},
              {EAdsPlacementType::ArtilleryShellSpeed, "ArtilleryShellSpeed"},
              {EAdsPlacementType::PremiumAvatar, "PremiumAvatar"},
              {EAdsPlacementType::HighCpmAmmoCrate, "HighCpmAmmoCrate"},
              {EAdsPlacementType::HighCpmAddPoints, "HighCpmAddPoints"},
              {EAdsPlacementType::BoosterArmor, "BoosterArmor"},
              {EAdsPlacementType::LoadOutBiggerSupplyTorpedo, "LoadOutBiggerSupplyTorpedo"},
              {EAdsPlacementType::LoadOutGenerousSupplyTorpedo, "LoadOutGenerousSupplyTorpedo"},
              {EAdsPlacementType::RaidRepair, "RaidRepair"},
              {EAdsPlacementType::FuelFree, "FuelFree"},
              {EAdsPlacementType::MenuRepair, "MenuRepair"},
              {EAdsPlacementType::LeagueRewardMultiplied, "LeagueRewardMultiplied"},
              {EAdsPlacementType::RewardCalendarPremiumRv, "RewardCalendarPremiumRv"},
              {EAdsPlacementType::TrophyRoad, "TrophyRoad"},
              {EAdsPlacementType::VehicleHp, "VehicleHp"}});
}

} // namespace Pellan::PellanKeltaIntegration
