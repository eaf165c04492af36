/*
 * Fills in one set of flight numbers and passes it, with the caller's data, index and completion
 * callback, to the shared Animate.
 */
#include "game/menus/common/TrophyAmmoTokenDooberView.h"

#include <utility>

namespace Game::Menus {

DooberViewBase::Flight TrophyAmmoTokenDooberView::TrophyFlight() {
    Flight flight;
    // Negative x mirrors the icon; its size goes from 0.5 to 1.2 at the pop.
    flight.StartScale = engine::Vector3(-0.5f, 0.5f, 0.0f);
    flight.PopScale = engine::Vector3(-1.2f, 1.2f, 0.0f);
    flight.FlightSeconds = 1.1f;
    flight.FlightEase = kit::Ease::InBack;
    flight.LandingScale = engine::Vector3(-0.95f, 0.95f, 0.0f);
    flight.TailSeconds = 1.25f;
    return flight;
}

void TrophyAmmoTokenDooberView::AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) {
    Animate(data, index, std::move(onComplete), TrophyFlight());
}

} // namespace Game::Menus
