/*
 * Ties the roulette's switches and its three pairs of segment lists to their JSON keys through the
 * reflection builder.
 */
#include "game/data/config/sections/gameplay/RouletteMultiplierConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RouletteMultiplierConfig::Describe(kit::TypeBuilder<RouletteMultiplierConfig>& type) {
    using C = RouletteMultiplierConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.RouletteMultiplierConfig");
    type.Field("IsEnabled", &C::IsEnabled).Json("IsEnabled");
    type.Field("Speed", &C::Speed).Json("Speed");
    type.Field("IsInteractible", &C::IsInteractible).Json("IsInteractible");
    // A multiplier and its weight sit at the same index of two separate lists, so both must change
    // together. With the defaults the weights add up to 7: each outer 2x segment has 2 parts of 7,
    // the middle 5x one has 1.
    type.Field("Multipliers", &C::Multipliers).Json("Multipliers");
    type.Field("Weights", &C::Weights).Json("Weights");
    type.Field("MultipliersRaid", &C::MultipliersRaid).Json("MultipliersRaid");
    type.Field("WeightsRaid", &C::WeightsRaid).Json("WeightsRaid");
    type.Field("MultipliersFleet", &C::MultipliersFleet).Json("MultipliersFleet");
    type.Field("WeightsFleet", &C::WeightsFleet).Json("WeightsFleet");
}

} // namespace Pellan::PellanKeltaIntegration::Load
