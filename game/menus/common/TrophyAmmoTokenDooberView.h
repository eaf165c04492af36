#pragma once

#include <functional>

#include "game/menus/common/DooberViewBase.h"

namespace Game::Menus {

// The trophy road's ammunition token: mirrored, with the plain icon's pull-back flight.
class TrophyAmmoTokenDooberView final : public DooberViewBase {
public:
    static Flight TrophyFlight();

    void AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) override;
};

} // namespace Game::Menus
