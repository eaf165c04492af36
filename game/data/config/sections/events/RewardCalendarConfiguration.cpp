/*
 * Registers the calendar's single switch under the key "IsActive"; the member's initial false
 * stands as long as no setting supplies that key.
 */
#include "game/data/config/sections/events/RewardCalendarConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RewardCalendarConfiguration::Describe(kit::TypeBuilder<RewardCalendarConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RewardCalendarConfiguration");
    type.Field("IsActive", &RewardCalendarConfiguration::IsActive).Json("IsActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
