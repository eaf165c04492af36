/*
 * Describes the common base of the ability settings under its full name, with
 * ContainsConversionType as base and no fields of its own.
 */
#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void AbilityConfigDataBase::Describe(kit::TypeBuilder<AbilityConfigDataBase>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AbilityConfigDataBase").Base<Game::Core::ContainsConversionType>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
