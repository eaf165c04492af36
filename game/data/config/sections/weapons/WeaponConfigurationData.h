#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One gun of the player's vehicles.
class WeaponConfigurationData {
public:
    // The gun blueprint id.
    std::string WeaponType;
    // When the gun becomes available; none when the entry gives no record.
    std::optional<Load::UnlockConfiguration> UnlockConfiguration;
    // The older rank requirement, superseded by UnlockConfiguration.
    uint32_t UnlockRank = 0;
    bool Enabled = false;

    static void Describe(kit::TypeBuilder<WeaponConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
