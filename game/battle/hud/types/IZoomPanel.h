#pragma once

#include "game/core/ui/types/IScreen.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Core::UI {

// The zoom panel: the field of view the player chose and the slider's ends.
class IZoomPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    // 80 at every opening, until the player zooms.
    virtual const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const = 0;
    // The narrowest field of view the player's upgrades allow.
    virtual float MaxZoom() const = 0;
    // The widest field of view (80).
    virtual float MinZoom() const = 0;

protected:
    IZoomPanel() = default;
};

} // namespace Game::Core::UI
