/*
 * Maps one gun record to its JSON keys, some of which differ from the member names: WeaponType
 * goes by "id" and Enabled by "is_enabled".
 */
#include "game/data/config/sections/weapons/WeaponConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void WeaponConfigurationData::Describe(kit::TypeBuilder<WeaponConfigurationData>& type) {
    using C = WeaponConfigurationData;
    type.Name("Pellan.PellanKeltaIntegration.Load.WeaponConfigurationData");
    type.Field("WeaponType", &C::WeaponType).Json("id");
    // A gun without an unlock record is written without this key, not with a null.
    type.Field("UnlockConfiguration", &C::UnlockConfiguration).Json("unlock_config").OmitNull();
    type.Field("UnlockRank", &C::UnlockRank).Json("rank");
    type.Field("Enabled", &C::Enabled).Json("is_enabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
