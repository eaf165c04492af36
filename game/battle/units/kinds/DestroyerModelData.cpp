/*
 * Describes the destroyer's authored values to the reflection system, giving each type a
 * registered name and each field its JSON key. The descriptions nest: the artillery holds a list
 * of turrets and two ranges, which are read through their own descriptions. A new member needs a
 * line here as well, or the description does not know it.
 */
#include "game/battle/units/kinds/DestroyerModelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {


// Nothing here checks that Min is not above Max; the file's author has to keep that order.
void ModelRange::Describe(kit::TypeBuilder<ModelRange>& type) {
    type.Name("Game.Units.ModelRange");
    type.Field("Min", &ModelRange::Min).Json("Min");
    type.Field("Max", &ModelRange::Max).Json("Max");
}

// The key strings stand apart from the member pointers, so a C++ member can be renamed without
// changing the files, as long as its key stays.
void TurretModelData::Describe(kit::TypeBuilder<TurretModelData>& type) {
    type.Name("Game.Units.TurretModelData");
    type.Field("Position", &TurretModelData::Position).Json("Position");
    type.Field("Muzzle", &TurretModelData::Muzzle).Json("Muzzle");
}

// BuildShootBackDestroyer copies these values into the model's parts and its controller when it
// builds, so a later change to the data does not reach a built model.
void ArtilleryModelData::Describe(kit::TypeBuilder<ArtilleryModelData>& type) {
    type.Name("Game.Units.ArtilleryModelData");
    type.Field("Turrets", &ArtilleryModelData::Turrets).Json("Turrets");
    type.Field("ShootingDelayRange", &ArtilleryModelData::ShootingDelayRange).Json("ShootingDelayRange");
    type.Field("TurretRotateSpeed", &ArtilleryModelData::TurretRotateSpeed).Json("TurretRotateSpeed");
    type.Field("ProjectileSpeed", &ArtilleryModelData::ProjectileSpeed).Json("ProjectileSpeed");
    type.Field("ShootCurveHeight", &ArtilleryModelData::ShootCurveHeight).Json("ShootCurveHeight");
    type.Field("DirectShotThreshold", &ArtilleryModelData::DirectShotThreshold).Json("DirectShotThreshold");
    type.Field("ShellRadius", &ArtilleryModelData::ShellRadius).Json("ShellRadius");
    type.Field("SplashDuration", &ArtilleryModelData::SplashDuration).Json("SplashDuration");
}

void ShootBackModelData::Describe(kit::TypeBuilder<ShootBackModelData>& type) {
    type.Name("Game.Units.ShootBackModelData");
    type.Field("DamageToPlayer", &ShootBackModelData::DamageToPlayer).Json("DamageToPlayer");
    type.Field("HitChance", &ShootBackModelData::HitChance).Json("HitChance");
    type.Field("DelayBeforeActivation", &ShootBackModelData::DelayBeforeActivation).Json("DelayBeforeActivation");
}

void RamModelData::Describe(kit::TypeBuilder<RamModelData>& type) {
    type.Name("Game.Units.RamModelData");
    type.Field("DelayBeforeActivation", &RamModelData::DelayBeforeActivation).Json("DelayBeforeActivation");
    type.Field("DistanceToActivateManualMovement", &RamModelData::DistanceToActivateManualMovement)
        .Json("DistanceToActivateManualMovement");
    type.Field("DistanceToDamagePlayer", &RamModelData::DistanceToDamagePlayer).Json("DistanceToDamagePlayer");
    type.Field("ManualMoveForce", &RamModelData::ManualMoveForce).Json("ManualMoveForce");
}

} // namespace Game::Units
