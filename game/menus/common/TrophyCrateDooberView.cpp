/*
 * Chooses the flight's scales, timing and easing, then leaves the playing of it to the inherited
 * Animate.
 */
#include "game/menus/common/TrophyCrateDooberView.h"

#include <utility>

namespace Game::Menus {

DooberViewBase::Flight TrophyCrateDooberView::TrophyFlight() {
    Flight flight;
    // Mirrored by the negative x and already at full size, so the pop adds only a fifth.
    flight.StartScale = engine::Vector3(-1.0f, 1.0f, 0.0f);
    flight.PopScale = engine::Vector3(-1.2f, 1.2f, 0.0f);
    flight.FlightSeconds = 1.0f;
    flight.FlightEase = kit::Ease::OutQuad;
    flight.LandingScale = engine::Vector3(-0.95f, 0.95f, 0.0f);
    flight.TailSeconds = 1.25f;
    return flight;
}

void TrophyCrateDooberView::AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) {
    Animate(data, index, std::move(onComplete), TrophyFlight());
}

} // namespace Game::Menus
