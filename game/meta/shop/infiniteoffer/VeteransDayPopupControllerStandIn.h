#pragma once

#include "game/meta/shop/infiniteoffer/IVeteransDayPopupController.h"

namespace Game::Shop {

// Stands in for the special event's popup until it is built: no popup is
// queued. Says so once per engine, at its first use.
class VeteransDayPopupControllerStandIn final : public IVeteransDayPopupController {
public:
    void TryShowPopup() override;
};

} // namespace Game::Shop
