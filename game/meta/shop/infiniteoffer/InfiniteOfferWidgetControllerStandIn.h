#pragma once

#include "game/meta/shop/infiniteoffer/IInfiniteOfferWidgetController.h"

namespace Game::Shop {

// Stands in for the widget's controller until the widget is built: the menu
// shows no infinite offer widget. Says so once per engine, at its first use.
class InfiniteOfferWidgetControllerStandIn final : public IInfiniteOfferWidgetController {
public:
    void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) override;
    void ConfigureWidget(int32_t eventId, Core::EventStatus status, double minutesLeftOfCooldown) override;
    void SetWidgetState(bool visible, std::optional<kit::DateTime> endTime) override;
};

} // namespace Game::Shop
