#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/types/IOneButtonPopup.h"

namespace Game::Menus {

// Stands in for the one-button popup until it is drawn: a popup that keeps
// its title and message, shows nothing, and closes when asked (its button
// would call UI_Close). Says once per engine that it is a stand-in.
class OneButtonPopupStandIn final : public Lumarth::UIFramework::UIScreen<OneButtonPopupProperties>,
                                    public IOneButtonPopup {
public:
    static constexpr std::string_view TemplateName = "OneButtonPopup";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnOpening() override;
};

} // namespace Game::Menus
