#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether the mission intro cinematic plays.
// A plain A/B section: these initial values are the defaults.
class CinematicEffectsConfiguration {
public:
    bool MissionIntroSequence = false;

    static void Describe(kit::TypeBuilder<CinematicEffectsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
