#pragma once

#include "game/battle/player/types/IAbilityConfigData.h"
#include "game/core/util/reflection/ContainsConversionType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The extra settings of one ability kind. Its JSON names the concrete class
// under "type_name", and reading builds that class when it is a registered
// subclass (SkipBombingConfigData, and the ability kinds' own); any other
// name reads as this base, with one logged error. It is what an ability is
// handed as its configuration.
class AbilityConfigDataBase : public Game::Core::ContainsConversionType, public Game::Player::IAbilityConfigData {
public:
    ~AbilityConfigDataBase() override = default;

    static void Describe(kit::TypeBuilder<AbilityConfigDataBase>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
