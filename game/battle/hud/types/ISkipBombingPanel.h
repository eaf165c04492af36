#pragma once

#include <functional>

#include "game/core/ui/types/IScreen.h"

namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Core::UI {

// The top view of the skip-bombing planes, opened with
// SkipBombingPanelProperties: the player pans the top-view camera, picks one
// enemy ship and confirms it, or leaves. The panel answers through the two
// callbacks its opener puts here.
class ISkipBombingPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    // The confirmed ship.
    virtual std::function<void(Units::CoreGameUnit*)>& OnUnitSelected() = 0;
    // The player left, or the panel could not show the top view.
    virtual std::function<void()>& OnScreenDismissed() = 0;
    // The top view is ready: the ships, the camera and the zoom are there.
    virtual bool IsInitialized() const = 0;

protected:
    ISkipBombingPanel() = default;
};

} // namespace Game::Core::UI
