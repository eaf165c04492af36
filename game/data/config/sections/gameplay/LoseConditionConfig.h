#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which rules end a mission when the ammunition runs out.
// A plain A/B section: these initial values are the defaults.
class LoseConditionConfig {
public:
    bool UseNewAmmunitionLoseConditions = false;

    static void Describe(kit::TypeBuilder<LoseConditionConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
