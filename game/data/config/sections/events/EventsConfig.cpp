/*
 * Binds the six event ids to reflected fields. Each JSON key repeats its member's name, so a
 * setting takes effect only under that exact spelling.
 */
#include "game/data/config/sections/events/EventsConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EventsConfig::Describe(kit::TypeBuilder<EventsConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EventsConfig");
    type.Field("SharpShooterEventId", &EventsConfig::SharpShooterEventId).Json("SharpShooterEventId");
    type.Field("RaceForGloryEventId", &EventsConfig::RaceForGloryEventId).Json("RaceForGloryEventId");
    type.Field("InfiniteOfferEventId", &EventsConfig::InfiniteOfferEventId).Json("InfiniteOfferEventId");
    type.Field("RaidOfferEventId", &EventsConfig::RaidOfferEventId).Json("RaidOfferEventId");
    type.Field("FourXEventId", &EventsConfig::FourXEventId).Json("FourXEventId");
    // Unlike the five names above, this one has no "EventId" ending, in the member and in the key
    // alike.
    type.Field("RewardsCalendar", &EventsConfig::RewardsCalendar).Json("RewardsCalendar");
}

} // namespace Pellan::PellanKeltaIntegration::Load
