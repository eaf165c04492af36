#pragma once

#include "engine/math/MathTypes.h"
#include "game/core/ui/IScreen.h"
#include "kit/core/CallbackList.h"

namespace Game::Core::UI {

// The pan gesture that steers in the top view: every pan delta, in screen
// pixels.
class IPanGesturePanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual kit::CallbackList<engine::Vector2>& OnPan() = 0;
    virtual void ResetPanSpeed() = 0;

protected:
    IPanGesturePanel() = default;
};

} // namespace Game::Core::UI
