#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The ids under which the timed events are kept by the timed event scheduler and reported to analytics;
// saved event state is keyed by them, so a change starts that event afresh.
// A plain A/B section: these initial values are the defaults.
class EventsConfig {
public:
    int32_t SharpShooterEventId = 1;
    int32_t RaceForGloryEventId = 2;
    int32_t InfiniteOfferEventId = 3;
    int32_t RaidOfferEventId = 4;
    int32_t FourXEventId = 5;
    int32_t RewardsCalendar = 6;

    static void Describe(kit::TypeBuilder<EventsConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
