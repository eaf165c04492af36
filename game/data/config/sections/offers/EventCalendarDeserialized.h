#pragma once

#include <vector>

#include "game/data/config/sections/offers/EventCalendarConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of InfiniteOfferCalendarConfiguration: one entry per event
// type, in list order (the first of two entries of one type counts). Shipped
// in "Configs/Pellan.PellanKeltaIntegration.Load.EventCalendarDeserialized";
// the content-server file replaces it with its "event_calendar".
class EventCalendarDeserialized {
public:
    std::vector<EventCalendarConfig> eventCalendar;

    static void Describe(kit::TypeBuilder<EventCalendarDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
