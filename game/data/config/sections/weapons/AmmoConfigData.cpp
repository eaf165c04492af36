/*
 * Describes the JSON form of one ammunition record and answers its unlock requirement. The
 * requirement is not kept in the record: each call looks it up by AmmoType in the feature unlock
 * section, through the global configuration manager.
 */
#include "game/data/config/sections/weapons/AmmoConfigData.h"

#include <stdexcept>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

UnlockConfiguration AmmoConfigData::UnlockConfiguration() const {
    RemoteConfig::ConfigManager* config = RemoteConfig::ConfigManager::Instance();
    // An empty requirement would read as nothing needed, so a call without a manager throws
    // instead.
    if (!config) {
        throw std::logic_error("The unlock of " + AmmoType + " was asked for without a configuration");
    }
    return config->Get<FeaturesUnlockConfiguration>().GetAmmoUnlock(AmmoType);
}

void AmmoConfigData::Describe(kit::TypeBuilder<AmmoConfigData>& type) {
    using C = AmmoConfigData;
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoConfigData");
    type.Field("AmmoType", &C::AmmoType).Json("type");
    // Stays empty when the JSON has no ammo_data, and an empty value is not written back.
    type.Field("AmmoData", &C::AmmoData).Json("ammo_data").OmitNull();
    type.Field("Enabled", &C::Enabled).Json("is_enabled");
    type.Field("IsPremium", &C::IsPremium).Json("is_premium");
    type.Field("LootBoxWeight", &C::LootBoxWeight).Json("loot_weight");
    type.Field("LootBoxMultiplier", &C::LootBoxMultiplier).Json("loot_multiplier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
