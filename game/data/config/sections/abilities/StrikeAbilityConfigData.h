#pragma once

#include <cstdint>

#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The settings the three strike abilities share: the one blow their
// cinematic deals. Each ability reads only its own class, so a zeppelin
// record handed to the ramming ability is refused.
class StrikeAbilityConfigData : public AbilityConfigDataBase {
public:
    // 0 when the configuration leaves it out.
    uint32_t Damage = 0;

    static void Describe(kit::TypeBuilder<StrikeAbilityConfigData>& type);
};

class ZeppelinAbilityConfigData final : public StrikeAbilityConfigData {
public:
    static void Describe(kit::TypeBuilder<ZeppelinAbilityConfigData>& type);
};

class RammingAbilityConfigData final : public StrikeAbilityConfigData {
public:
    static void Describe(kit::TypeBuilder<RammingAbilityConfigData>& type);
};

class RocketBarrageAbilityConfigData final : public StrikeAbilityConfigData {
public:
    static void Describe(kit::TypeBuilder<RocketBarrageAbilityConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
