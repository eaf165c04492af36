#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/types/IMenuLeftPanel.h"

namespace Game::Menus {

// Stands in for the main menu's left panel until the main menu is built: an
// empty panel whose openings the infinite offer hears. Says once per engine
// that it is a stand-in.
class MenuLeftPanelStandIn final : public Lumarth::UIFramework::UIScreen<>, public IMenuLeftPanel {
public:
    static constexpr std::string_view TemplateName = "MenuLeftPanel";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }

protected:
    void OnOpening() override;
};

} // namespace Game::Menus
