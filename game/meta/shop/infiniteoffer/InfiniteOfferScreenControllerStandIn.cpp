/*
 * Answers SetConfig with a log message alone; the configuration is neither read nor kept, so it
 * need not outlive the call.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenControllerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Shop {

void InfiniteOfferScreenControllerStandIn::SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig&) {
    Core::StandInLog::Once("InfiniteOfferScreenController",
                           "InfiniteOfferScreenController is a stand-in: the infinite offer screen does not open");
}

} // namespace Game::Shop
