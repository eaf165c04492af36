#pragma once

#include <cstdint>
#include <optional>

#include "game/core/services/TimedEventScheduler.h"
#include "kit/dotnet/DateTime.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Shop {

// The main menu's infinite offer widget, as the event's manager drives it
// after every check.
class IInfiniteOfferWidgetController {
public:
    virtual ~IInfiniteOfferWidgetController() = default;

    // The configuration in force, given on every check.
    virtual void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) = 0;
    // Shows or hides the widget for the check's answer.
    virtual void ConfigureWidget(int32_t eventId, Core::EventStatus status, double minutesLeftOfCooldown) = 0;
    // Forwarded to the current widget, when there is one.
    virtual void SetWidgetState(bool visible, std::optional<kit::DateTime> endTime) = 0;

protected:
    IInfiniteOfferWidgetController() = default;
    IInfiniteOfferWidgetController(const IInfiniteOfferWidgetController&) = default;
    IInfiniteOfferWidgetController& operator=(const IInfiniteOfferWidgetController&) = default;
};

} // namespace Game::Shop
