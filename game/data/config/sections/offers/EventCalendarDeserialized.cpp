/*
 * Registers the calendar's list under two differently spelled keys, one for each source it can
 * come from.
 */
#include "game/data/config/sections/offers/EventCalendarDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EventCalendarDeserialized::Describe(kit::TypeBuilder<EventCalendarDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EventCalendarDeserialized");
    // "eventCalendar" is the key in the shipped text and "event_calendar" the one in the served
    // file.
    type.Field("eventCalendar", &EventCalendarDeserialized::eventCalendar)
        .Json("eventCalendar")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"event_calendar"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
