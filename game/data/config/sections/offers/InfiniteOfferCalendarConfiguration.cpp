/*
 * Registers the calendar section under its full type name and links it to the deserializing base
 * that holds the typed list.
 */
#include "game/data/config/sections/offers/InfiniteOfferCalendarConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void InfiniteOfferCalendarConfiguration::Describe(kit::TypeBuilder<InfiniteOfferCalendarConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferCalendarConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<EventCalendarDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
