#pragma once

#include <functional>

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The kill camera's panel; its skip button runs the action the kill camera
// puts here.
class IKillCamPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual std::function<void()>& OnKillCamSkipButtonClicked() = 0;

protected:
    IKillCamPanel() = default;
};

} // namespace Game::Core::UI
