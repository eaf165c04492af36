/*
 * Accepts the check and queues nothing, passing its notice to the once-only log under the
 * controller's name.
 */
#include "game/meta/shop/infiniteoffer/VeteransDayPopupControllerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Shop {

void VeteransDayPopupControllerStandIn::TryShowPopup() {
    Core::StandInLog::Once("VeteransDayPopupController",
                           "VeteransDayPopupController is a stand-in: the special event's popup is not shown");
}

} // namespace Game::Shop
