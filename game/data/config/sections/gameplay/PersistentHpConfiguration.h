#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Persistent vehicle health: a regular mission starts at the HP the vehicle
// kept from its last battles. Off unless the remote settings switch it on.
class PersistentHpConfiguration {
public:
    bool Enabled = false;
    // The floor when the player returns to the menu, in percent of base HP.
    int32_t MinHpPercent = 5;
    // One rewarded heal from the menu, in percent of base HP.
    int32_t HealPercent = 10;
    // The player level from which the feature's introduction may run.
    int32_t IntroductionLevel = 9;
    float RegenPercentPerHour = 10.0f;

    static void Describe(kit::TypeBuilder<PersistentHpConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
