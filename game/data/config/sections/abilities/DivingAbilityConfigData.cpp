/*
 * Maps the dive's two durations to their JSON keys; a key left out keeps the header's default, so
 * a file with only dive_duration 6 still has a transition of 1.25 seconds.
 */
#include "game/data/config/sections/abilities/DivingAbilityConfigData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void DivingAbilityConfigData::Describe(kit::TypeBuilder<DivingAbilityConfigData>& type) {
    using C = DivingAbilityConfigData;
    type.Name("Pellan.PellanKeltaIntegration.Load.DivingAbilityConfigData").Base<AbilityConfigDataBase>();
    type.Field("DiveDuration", &C::DiveDuration).Json("dive_duration");
    type.Field("TransitionDuration", &C::TransitionDuration).Json("transition_duration");
}

} // namespace Pellan::PellanKeltaIntegration::Load
