/*
 * Names the three sensitivity choices for reflection, which lets a configuration value such as
 * "High" stand for number 2.
 */
#include "game/data/config/sections/ui/SensitivityType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<SensitivityType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.SensitivityType")
        .Values({{SensitivityType::Low, "Low"}, {SensitivityType::Mid, "Mid"}, {SensitivityType::High, "High"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
