#pragma once

#include <functional>

#include "game/menus/common/DooberViewBase.h"

namespace Game::Menus {

// The trophy road's mission token: mirrored, it pops sideways only and lingers longest.
class TrophyMissionTokenDooberView final : public DooberViewBase {
public:
    static Flight TrophyFlight();

    void AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) override;
};

} // namespace Game::Menus
