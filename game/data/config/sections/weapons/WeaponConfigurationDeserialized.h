#pragma once

#include <string>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/weapons/WeaponConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of WeaponConfiguration: the player's guns, in order.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.WeaponConfigurationDeserialized";
// the A/B text WeaponConfigurationDataJson replaces the list.
class WeaponConfigurationDeserialized {
public:
    std::vector<WeaponConfigurationData> WeaponConfigurations;

    // False (and no data) for an empty id or a gun the list does not hold.
    bool TryGetConfigData(const std::string& id, const WeaponConfigurationData*& data) const;

    static void Describe(kit::TypeBuilder<WeaponConfigurationDeserialized>& type);

private:
    ConfigIdLookup<WeaponConfigurationData, &WeaponConfigurationData::WeaponType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
