/*
 * Finds a gun record by id through the lookup helper, and ties the typed list to the A/B text that
 * can replace it.
 */
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"

#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool WeaponConfigurationDeserialized::TryGetConfigData(const std::string& id,
                                                       const WeaponConfigurationData*& data) const {
    // Written on every call, so a failed search replaces whatever pointer the caller had with
    // null.
    data = _lookup.Find(WeaponConfigurations, id);
    return data != nullptr;
}

void WeaponConfigurationDeserialized::Describe(kit::TypeBuilder<WeaponConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.WeaponConfigurationDeserialized");
    // The attribute names the text field of WeaponConfiguration as a string; the compiler does not
    // notice when the two drift apart.
    type.Field("WeaponConfigurations", &WeaponConfigurationDeserialized::WeaponConfigurations)
        .Json("WeaponConfigurations")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"WeaponConfigurationDataJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
