/*
 * Finds a gun's settings by scanning the list in order, and registers that list for both the
 * shipped asset and the content-server file.
 */
#include "game/data/config/sections/gameplay/EnemyShootBackDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const EnemyGunSettings* EnemyShootBackDeserialized::Find(const std::string& gunId) const {
    for (const EnemyGunSettings& settings : GunSettings) {
        if (settings.GunId == gunId) {
            // Points into the vector, so it holds only until the list changes. A later entry with
            // the same id is never reached.
            return &settings;
        }
    }
    return nullptr;
}

void EnemyShootBackDeserialized::Describe(kit::TypeBuilder<EnemyShootBackDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized");
    // The two keys differ in case: "GunSettings" in the shipped asset, "gunSettings" in the served
    // file.
    type.Field("GunSettings", &EnemyShootBackDeserialized::GunSettings)
        .Json("GunSettings")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"gunSettings"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
