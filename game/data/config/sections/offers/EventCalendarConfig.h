#pragma once

#include <cstdint>
#include <string>

#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One entry of the infinite offers' event calendar: whether an event type may
// run, the days a special event runs between ("dd.MM", no year: they resolve
// against the current year), how long one run lasts and the pause after it.
// The names are the configuration sheet's, so the members keep them.
struct EventCalendarConfig {
    Game::Shop::InfiniteOffersEventType eventType = Game::Shop::InfiniteOffersEventType::regular;
    bool isEventActive = false;
    // Empty: no first day.
    std::string startingDate;
    // Empty: no last day.
    std::string endingDate;
    // The last day lies in the year after the first (a range over the new year).
    bool endsInNextYear = false;
    int32_t durationInMinutes = 0;
    int32_t cooldownInMinutes = 0;
    // The event logic itself does not gate on it; the feature unlock does.
    int32_t levelsToActivate = 0;
    int32_t popupShowDelayInMinutes = 0;

    static void Describe(kit::TypeBuilder<EventCalendarConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
