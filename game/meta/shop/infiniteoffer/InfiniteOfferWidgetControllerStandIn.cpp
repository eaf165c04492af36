/*
 * Answers each call of the widget controller's interface with one shared log message and ignores
 * the arguments, so callers can run their checks unchanged.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetControllerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Shop {
namespace {

// The three methods share this key, so after the first call the others add nothing.
void Say() {
    Core::StandInLog::Once("InfiniteOfferWidgetController",
                           "InfiniteOfferWidgetController is a stand-in: the menu shows no infinite offer widget");
}

} // namespace

void InfiniteOfferWidgetControllerStandIn::SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig&) {
    Say();
}

void InfiniteOfferWidgetControllerStandIn::ConfigureWidget(int32_t, Core::EventStatus, double) { Say(); }

void InfiniteOfferWidgetControllerStandIn::SetWidgetState(bool, std::optional<kit::DateTime>) { Say(); }

} // namespace Game::Shop
