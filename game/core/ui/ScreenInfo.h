#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace Lumarth::UIFramework {

// The registration of one screen in a layer of the settings.
struct ScreenInfo {
    // The screen's template object, carrying its screen component.
    engine::Ref<engine::GameObject> Template;
    // On a layer with custom screen orders: a higher value stays above.
    int OrderInLayer = 0;
    // false: the instance is made when the layer is built; true: at the first open.
    bool LoadOnDemand = false;
    // The instance is destroyed when a close has finished (the next open makes a new one).
    bool DestroyOnClose = false;
    // The device's back key closes this screen (popup layers only).
    bool CloseWithEscape = false;
    // Kept with the record; the framework attaches no behaviour to it.
    bool CloseWithBgClick = false;
};

} // namespace Lumarth::UIFramework
