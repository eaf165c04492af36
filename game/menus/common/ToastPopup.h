/*
 * Declares a popup screen that closes itself: the screen's opening starts a wait, and the end of
 * the wait asks for the close.
 */
#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/core/ui/IToastPopup.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
}

namespace Game::Menus {

// A short message that asks to be closed ToastDuration seconds after each
// opening.
class ToastPopup final : public Lumarth::UIFramework::UIScreen<ToastPopupProperties>, public IToastPopup {
public:
    // The prefab is both registered and looked up under this name.
    static constexpr std::string_view TemplateName = "ToastPopup";

    // Editor field.
    engine::Ref<engine::Text> descriptionText;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

protected:
    void OnOpening() override;
    void OnDestroyed() override;

private:
    // Held as a member so that a later opening or the destruction can stop the wait still running.
    engine::Transient<kit::Sequence> _wait;
};

} // namespace Game::Menus
