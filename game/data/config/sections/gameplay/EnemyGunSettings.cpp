/*
 * Reads an enemy gun's settings from JSON and derives modified versions of them. Copy leaves the
 * source as it is, so modifiers apply to the base values and do not add up over repeated calls.
 */
#include "game/data/config/sections/gameplay/EnemyGunSettings.h"

#include <cmath>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

EnemyGunSettings EnemyGunSettings::Copy(float damageModifier, float accuracyModifier, float firerateModifier) const {
    EnemyGunSettings copy = *this;
    // Rounded down to whole damage: 15 × 1.25 = 18.75 gives 18.
    copy.DamagePerShot = std::floor(DamagePerShot * damageModifier);
    // A faster gun waits less, so the modifier divides: at 2, a 3 s reload takes 1.5 s. Both ends
    // use the same modifier, which keeps their proportion; RpmFireRate and BurstCount stay
    // unchanged.
    copy.ReloadTimeMin = ReloadTimeMin / firerateModifier;
    copy.ReloadTimeMax = ReloadTimeMax / firerateModifier;
    copy.Accuracy = Accuracy * accuracyModifier;
    return copy;
}

void EnemyGunSettings::Describe(kit::TypeBuilder<EnemyGunSettings>& type) {
    using C = EnemyGunSettings;
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyGunSettings");
    type.Field("GunId", &C::GunId).Json("gun_id");
    type.Field("GunType", &C::GunType).Json("gun_type");
    type.Field("DamagePerShot", &C::DamagePerShot).Json("damage_per_shot");
    type.Field("BurstCount", &C::BurstCount).Json("burst_count");
    type.Field("RpmFireRate", &C::RpmFireRate).Json("rpm_fire_rate");
    type.Field("ReloadTimeMin", &C::ReloadTimeMin).Json("reload_time_min");
    type.Field("ReloadTimeMax", &C::ReloadTimeMax).Json("reload_time_max");
    type.Field("Accuracy", &C::Accuracy).Json("accuracy");
    type.Field("BulletSpeed", &C::BulletSpeed).Json("bullet_speed");
    type.Field("ShotDistance", &C::ShotDistance).Json("shot_distance");
}

} // namespace Pellan::PellanKeltaIntegration::Load
