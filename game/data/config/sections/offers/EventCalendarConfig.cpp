/*
 * Maps the fields of one calendar entry to their keys in the event calendar's JSON.
 */
#include "game/data/config/sections/offers/EventCalendarConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EventCalendarConfig::Describe(kit::TypeBuilder<EventCalendarConfig>& type) {
    using C = EventCalendarConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.EventCalendarConfig");
    // The keys are not plain snake-case copies of the members: isEventActive is read from
    // "is_active" and durationInMinutes from "duration_minutes". A changed key therefore needs the
    // same change in the shipped and served files.
    type.Field("eventType", &C::eventType).Json("event_type");
    type.Field("isEventActive", &C::isEventActive).Json("is_active");
    type.Field("startingDate", &C::startingDate).Json("starting_day_month");
    type.Field("endingDate", &C::endingDate).Json("ending_day_month");
    type.Field("endsInNextYear", &C::endsInNextYear).Json("ends_in_next_year");
    type.Field("durationInMinutes", &C::durationInMinutes).Json("duration_minutes");
    type.Field("cooldownInMinutes", &C::cooldownInMinutes).Json("cooldown_minutes");
    type.Field("levelsToActivate", &C::levelsToActivate).Json("levels_to_activate");
    type.Field("popupShowDelayInMinutes", &C::popupShowDelayInMinutes).Json("popup_show_delay_minutes");
}

} // namespace Pellan::PellanKeltaIntegration::Load
