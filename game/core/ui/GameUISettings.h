#pragma once

#include <memory>

namespace Lumarth::UIFramework {
class UISettings;
}

namespace Game::Core {

// The game's shipped screen-framework settings: its layers, bottom first,
// and the screens registered in each. A screen joins the game by adding its
// template's registration to its layer in GameUISettings.cpp.
class GameUISettings {
public:
    static constexpr const char* PanelLayer = "PanelLayer";
    static constexpr const char* PopupLayer = "PopupLayer";
    static constexpr const char* OverlayLayer = "OverlayLayer";

    static std::shared_ptr<Lumarth::UIFramework::UISettings> Create();
};

} // namespace Game::Core
