/*
 * Describes the gun section to reflection as a deserialized section with one field of its own, the
 * A/B text.
 */
#include "game/data/config/sections/weapons/WeaponConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void WeaponConfiguration::Describe(kit::TypeBuilder<WeaponConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.WeaponConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<WeaponConfigurationDeserialized>>();
    // The provider attribute in WeaponConfigurationDeserialized refers to this name as a string,
    // so both must change together.
    type.Field("WeaponConfigurationDataJson", &WeaponConfiguration::WeaponConfigurationDataJson)
        .Json("WeaponConfigurationDataJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
