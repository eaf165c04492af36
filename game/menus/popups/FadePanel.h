#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "game/core/ui/FadePopupProperties.h"
#include "game/core/ui/IFadePanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/SimpleFadeTransition.h"
#include "game/core/ui/UIScreen.h"

namespace Game::Menus {

// The fade panel: a full-screen canvas group faded in over ShowDuration and
// out over HideDuration (0.3 s each when it was never given properties). It
// lives in the overlay layer, above every screen, and dims nothing below it
// of its own.
class FadePanel final : public Lumarth::UIFramework::UIScreen<FadePopupProperties>, public IFadePanel {
public:
    static constexpr std::string_view TemplateName = "FadePanel";

    // Registers the template with the engine and returns its registration for
    // a layer of the UI settings.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    engine::Ref<Lumarth::UIFramework::SimpleFadeTransition> fade;

protected:
    void OnOpening() override;
    void OnClosing() override;
};

} // namespace Game::Menus
