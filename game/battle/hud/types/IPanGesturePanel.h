#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/player/types/IInputProvider.h"
#include "game/core/ui/types/IScreen.h"
#include "kit/core/CallbackList.h"

namespace Game::Core::UI {

// The pan gesture that steers in the top view: every pan delta, in screen
// pixels. As an input provider its Input is the last delta, and its
// subscribers hear every delta.
class IPanGesturePanel : public virtual Lumarth::UIFramework::IScreen, public Player::IInputProvider {
public:
    virtual kit::CallbackList<engine::Vector2>& OnPan() = 0;
    virtual void ResetPanSpeed() = 0;

protected:
    IPanGesturePanel() = default;
};

} // namespace Game::Core::UI
