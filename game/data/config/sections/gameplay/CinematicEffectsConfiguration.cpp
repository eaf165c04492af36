/*
 * Registers the mission intro switch under its JSON name, which is the same as the field name.
 */
#include "game/data/config/sections/gameplay/CinematicEffectsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CinematicEffectsConfiguration::Describe(kit::TypeBuilder<CinematicEffectsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CinematicEffectsConfiguration");
    // Without a configured value the field stays false.
    type.Field("MissionIntroSequence", &CinematicEffectsConfiguration::MissionIntroSequence)
        .Json("MissionIntroSequence");
}

} // namespace Pellan::PellanKeltaIntegration::Load
