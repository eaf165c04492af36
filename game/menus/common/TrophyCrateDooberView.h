#pragma once

#include <functional>

#include "game/menus/common/TorpedoDooberViewBase.h"

namespace Game::Menus {

// The trophy road's crate: mirrored, full size from the start, a quick flight that slows as it lands.
class TrophyCrateDooberView final : public TorpedoDooberViewBase {
public:
    static Flight TrophyFlight();

    void AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) override;
};

} // namespace Game::Menus
