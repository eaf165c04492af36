/*
 * Scales a gun by the factors of an upgrade level and binds guns to their JSON keys. Scaling works
 * on a copy, so the configured gun stays at its base values and can be scaled again for another
 * level.
 */
#include "game/data/config/sections/fleet/FleetWeaponConfig.h"

#include <cmath>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The copy is filled member by member, so a member added to the class must be added here too or it
// will keep its default in scaled guns.
FleetWeaponConfig FleetWeaponConfig::Copy(float damageModifier, float accuracyModifier, float firerateModifier) const {
    FleetWeaponConfig copy;
    copy.GunId = GunId;
    copy.GunType = GunType;
    copy.BurstCount = BurstCount;
    copy.DamagePerShot = static_cast<int32_t>(std::floor(static_cast<float>(DamagePerShot) * damageModifier));
    // A factor of 2 turns a reload of 4 into 2. The factor is a divisor and so must not be 0; the
    // neutral level passes 1.
    copy.ReloadTimeMin = ReloadTimeMin / firerateModifier;
    copy.ReloadTimeMax = ReloadTimeMax / firerateModifier;
    copy.Accuracy = Accuracy * accuracyModifier;
    return copy;
}

void FleetWeaponConfig::Describe(kit::TypeBuilder<FleetWeaponConfig>& type) {
    using Self = FleetWeaponConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetWeaponConfig");
    type.Field("GunId", &Self::GunId).Json("gun_id");
    type.Field("GunType", &Self::GunType).Json("gun_type");
    type.Field("DamagePerShot", &Self::DamagePerShot).Json("damage_per_shot");
    type.Field("BurstCount", &Self::BurstCount).Json("burst_count");
    type.Field("ReloadTimeMin", &Self::ReloadTimeMin).Json("reload_time_min");
    type.Field("ReloadTimeMax", &Self::ReloadTimeMax).Json("reload_time_max");
    type.Field("Accuracy", &Self::Accuracy).Json("accuracy");
}

} // namespace Pellan::PellanKeltaIntegration::Load
