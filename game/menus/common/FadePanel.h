#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "game/core/ui/FadePopupProperties.h"
#include "game/core/ui/IFadePanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace Game::Menus {

// The full-screen fade between scenes: its transition (FadePopupTransition)
// fades the image in over ShowDuration and out over HideDuration, 0.3 s each
// for a panel opened without properties. It lives in the overlay layer,
// above every screen.
class FadePanel final : public Lumarth::UIFramework::UIScreen<FadePopupProperties>, public IFadePanel {
public:
    static constexpr std::string_view TemplateName = "FadePanel";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    float ShowDuration() const { return Properties ? Properties->ShowDuration : FadePopupProperties::DefaultDuration; }
    float HideDuration() const { return Properties ? Properties->HideDuration : FadePopupProperties::DefaultDuration; }

protected:
    void OnOpening() override;
};

} // namespace Game::Menus
