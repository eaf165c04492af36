#pragma once

namespace Game::Shop {

// The special event's announcement popup, as the event's manager asks for it.
class IVeteransDayPopupController {
public:
    virtual ~IVeteransDayPopupController() = default;

    // After a check that found the run live or started it: queues the popup
    // when its rules allow.
    virtual void TryShowPopup() = 0;

protected:
    IVeteransDayPopupController() = default;
    IVeteransDayPopupController(const IVeteransDayPopupController&) = default;
    IVeteransDayPopupController& operator=(const IVeteransDayPopupController&) = default;
};

} // namespace Game::Shop
