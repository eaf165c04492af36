#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/offers/EventCalendarDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The infinite offers' event calendar. Its only content is the typed list;
// the event coordinator reads it once the meta scene's services have started.
class InfiniteOfferCalendarConfiguration final
    : public RemoteConfig::DeserializedConfiguration<EventCalendarDeserialized> {
public:
    static void Describe(kit::TypeBuilder<InfiniteOfferCalendarConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
