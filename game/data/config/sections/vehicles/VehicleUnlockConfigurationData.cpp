/*
 * Describes one vehicle's unlock record and its enum to the reflection layer, which maps members
 * to JSON keys. Before a record is written, a hook resets the event members its unlock type does
 * not use, so that OmitDefault then leaves them out.
 */
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<VehicleUnlockType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.VehicleUnlockType");
    e.Values({{VehicleUnlockType::Regular, "Regular"},
              {VehicleUnlockType::Access, "Access"},
              {VehicleUnlockType::InfiniteOffer, "InfiniteOffer"},
              {VehicleUnlockType::RewardsCalendar, "RewardsCalendar"}});
}

void VehicleUnlockConfigurationData::OnBeforeSerialize() {
    // For RewardsCalendar the calendar id stays and the offer type goes back to regular; for
    // Regular or Access both are reset.
    if (VehicleUnlockType != Load::VehicleUnlockType::RewardsCalendar) {
        RewardCalendarEventId = Game::Events::RewardCalendarEventId::none;
    }
    if (VehicleUnlockType != Load::VehicleUnlockType::InfiniteOffer) {
        InfiniteOffersEventType = Game::Shop::InfiniteOffersEventType::regular;
    }
}

void VehicleUnlockConfigurationData::Describe(kit::TypeBuilder<VehicleUnlockConfigurationData>& type) {
    using C = VehicleUnlockConfigurationData;
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleUnlockConfigurationData").OnBeforeWrite([](C& data) {
        data.OnBeforeSerialize();
    });
    type.Field("VehicleId", &C::VehicleId).Json("vehicle_id").OmitDefault();
    type.Field("VehicleUnlockType", &C::VehicleUnlockType).Json("unlock_type").OmitDefault();
    type.Field("RewardCalendarEventId", &C::RewardCalendarEventId).Json("calendar_id").OmitDefault();
    // Regular is the default, so an InfiniteOffer record whose event is regular is written without
    // infinite_offer_id.
    type.Field("InfiniteOffersEventType", &C::InfiniteOffersEventType).Json("infinite_offer_id").OmitDefault();
}

} // namespace Pellan::PellanKeltaIntegration::Load
