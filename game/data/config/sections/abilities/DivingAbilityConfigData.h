#pragma once

#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The settings of the dive: seconds spent at depth, and seconds to go down
// and to come back up.
class DivingAbilityConfigData final : public AbilityConfigDataBase {
public:
    float DiveDuration = 10.0f;
    float TransitionDuration = 1.25f;

    static void Describe(kit::TypeBuilder<DivingAbilityConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
