/*
 * Maps the JSON keys of a gun blueprint's object data to the members of GunData, most of them
 * inherited from IGunData. A key that is absent from the file leaves its member at the default.
 */
#include "game/battle/weapons/guns/GunData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void GunData::Describe(kit::TypeBuilder<GunData>& type) {
    using C = GunData;
    type.Name("Game.Weapons.GunData");
    // The key and the member differ in name: the file's strings land in AvailableAmmunitionIds,
    // while AvailableAmmunitionTypes holds the blueprints resolved from them later. Renaming the
    // key would break existing files.
    type.Field("AvailableAmmunitionTypes", &C::AvailableAmmunitionIds).Json("AvailableAmmunitionTypes");
    type.Field("TargetUpgradeTypes", &C::TargetUpgradeTypes).Json("TargetUpgradeTypes");
    type.Field("IsAutomatic", &C::IsAutomatic).Json("IsAutomatic");
    type.Field("AvailableEnvironments", &C::AvailableEnvironments).Json("AvailableEnvironments");
    type.Field("AvailableLevelTypes", &C::AvailableLevelTypes).Json("AvailableLevelTypes");
    type.Field("FirstPersonRegularConstraints", &C::FirstPersonRegularConstraints)
        .Json("FirstPersonRegularConstraints");
    type.Field("FirstPersonUnderwaterConstraints", &C::FirstPersonUnderwaterConstraints)
        .Json("FirstPersonUnderwaterConstraints");
    type.Field("ThirdPersonRegularConstraints", &C::ThirdPersonRegularConstraints)
        .Json("ThirdPersonRegularConstraints");
    type.Field("ThirdPersonUnderwaterConstraints", &C::ThirdPersonUnderwaterConstraints)
        .Json("ThirdPersonUnderwaterConstraints");
    type.Field("OverrideSlotCamera", &C::OverrideSlotCamera).Json("OverrideSlotCamera");
    type.Field("ShouldPlayerBodyBeVisible", &C::ShouldPlayerBodyBeVisible).Json("ShouldPlayerBodyBeVisible");
}

} // namespace Game::Weapons
