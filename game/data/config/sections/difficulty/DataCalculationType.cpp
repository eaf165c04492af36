/*
 * Gives the two ways of reading a scaling table their names for reflection, each value paired with
 * the text of its enumerator.
 */
#include "game/data/config/sections/difficulty/DataCalculationType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<DataCalculationType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.DataCalculationType");
    e.Values({{DataCalculationType::Interpolation, "Interpolation"}, {DataCalculationType::Discrete, "Discrete"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
