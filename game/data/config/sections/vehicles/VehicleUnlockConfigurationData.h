#pragma once

#include <cstdint>
#include <string>

#include "game/events/timed/types/RewardCalendarEventId.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How a vehicle is obtained besides buying it.
enum class VehicleUnlockType : int32_t { Regular = 0, Access = 1, InfiniteOffer = 2, RewardsCalendar = 3 };
void Describe(kit::EnumBuilder<VehicleUnlockType>& e);

// One vehicle's way of being obtained. Members equal to their defaults are
// left out when written.
class VehicleUnlockConfigurationData {
public:
    std::string VehicleId;
    Load::VehicleUnlockType VehicleUnlockType = Load::VehicleUnlockType::Regular;
    // The calendar event that gives the vehicle (RewardsCalendar only).
    Game::Events::RewardCalendarEventId RewardCalendarEventId = Game::Events::RewardCalendarEventId::none;
    // The infinite-offer event that gives the vehicle (InfiniteOffer only).
    Game::Shop::InfiniteOffersEventType InfiniteOffersEventType = Game::Shop::InfiniteOffersEventType::regular;

    // Clears the event of a kind that names none.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<VehicleUnlockConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
