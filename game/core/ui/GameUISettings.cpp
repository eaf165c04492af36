#include "game/core/ui/GameUISettings.h"

#include "game/core/ui/UISettings.h"

namespace Game::Core {

std::shared_ptr<Lumarth::UIFramework::UISettings> GameUISettings::Create() {
    using namespace Lumarth::UIFramework;
    auto settings = std::make_shared<UISettings>();

    // Sections, HUD parts and panels, kept in their order.
    LayerInfo panels;
    panels.Name = PanelLayer;
    panels.LayerType = LayerType::Panel;
    panels.UseCustomScreenOrders = true;

    // Popups, each dimming what lies below it; the back key closes the topmost.
    LayerInfo popups;
    popups.Name = PopupLayer;
    popups.LayerType = LayerType::Popup;

    // Above everything: fades and full-screen overlays.
    LayerInfo overlays;
    overlays.Name = OverlayLayer;
    overlays.LayerType = LayerType::Panel;
    overlays.UseCustomScreenOrders = true;

    settings->layers = {panels, popups, overlays};
    return settings;
}

} // namespace Game::Core
