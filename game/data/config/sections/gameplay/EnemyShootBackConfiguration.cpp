/*
 * Answers queries about enemy return fire from the typed gun list. The queries reach that list
 * through Typed(), so even a const caller may trigger its first build. The scalar members are
 * registered separately in Describe, with JSON keys equal to their names.
 */
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const EnemyShootBackDeserialized& EnemyShootBackConfiguration::Typed() const {
    // The cast is valid only while the section object itself was not declared const, because the
    // first build writes to it.
    return const_cast<EnemyShootBackConfiguration*>(this)->GetDeserialized();
}

float EnemyShootBackConfiguration::GetMaximumGunDamage() const {
    const std::vector<EnemyGunSettings>& guns = Typed().GunSettings;
    if (guns.empty()) {
        return 1.0f;
    }
    // Starting from the first gun and not from 1 lets a list whose strongest shot is 0.5 return
    // 0.5.
    float strongest = guns.front().DamagePerShot;
    for (const EnemyGunSettings& gun : guns) {
        strongest = std::max(strongest, gun.DamagePerShot);
    }
    return strongest;
}

// The pointer leads into the typed list, so replacing that list invalidates it.
const EnemyGunSettings* EnemyShootBackConfiguration::GetGunSettings(const std::string& gunId) const {
    return Typed().Find(gunId);
}

void EnemyShootBackConfiguration::Describe(kit::TypeBuilder<EnemyShootBackConfiguration>& type) {
    using C = EnemyShootBackConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyShootBackConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<EnemyShootBackDeserialized>>();
    type.Field("IsActive", &C::IsActive).Json("IsActive");
    type.Field("InitialReloadDelay", &C::InitialReloadDelay).Json("InitialReloadDelay");
    type.Field("PanicModeDelayInSeconds", &C::PanicModeDelayInSeconds).Json("PanicModeDelayInSeconds");
    type.Field("StartingLevel", &C::StartingLevel).Json("StartingLevel");
}

} // namespace Pellan::PellanKeltaIntegration::Load
