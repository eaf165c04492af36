/*
 * Ties the persistent-health settings to their JSON keys through the reflection builder; the
 * defaults stay in the header's initialisers.
 */
#include "game/data/config/sections/gameplay/PersistentHpConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PersistentHpConfiguration::Describe(kit::TypeBuilder<PersistentHpConfiguration>& type) {
    using C = PersistentHpConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.PersistentHpConfiguration");
    type.Field("Enabled", &C::Enabled).Json("Enabled");
    // This and HealPercent are whole percents, so 5 means five percent, not a fraction;
    // RegenPercentPerHour uses the same scale but may carry decimals.
    type.Field("MinHpPercent", &C::MinHpPercent).Json("MinHpPercent");
    type.Field("HealPercent", &C::HealPercent).Json("HealPercent");
    type.Field("IntroductionLevel", &C::IntroductionLevel).Json("IntroductionLevel");
    type.Field("RegenPercentPerHour", &C::RegenPercentPerHour).Json("RegenPercentPerHour");
}

} // namespace Pellan::PellanKeltaIntegration::Load
