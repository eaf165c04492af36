#pragma once

#include <cstdint>

#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The settings of the charm wave: whether it stops after a number of charms,
// how many, and how fast it flies. Written out normalised: limited with no
// count charms one, unlimited has no count, and a wave never stands still.
class CharmAbilityConfigData final : public AbilityConfigDataBase {
public:
    static constexpr uint32_t DefaultMovementSpeed = 80;

    bool LimitCharmCount = true;
    uint8_t CharmLimit = 1;
    // World units per second.
    uint32_t MovementSpeed = DefaultMovementSpeed;

    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<CharmAbilityConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
