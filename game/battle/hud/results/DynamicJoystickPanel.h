#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace engine {
class Engine;
}

namespace Game::Core::UI {

class DynamicJoystick;

// The joystick as the vehicle's input provider: its Input is the stick's,
// and a subscriber hears every change of it. The stick's zone is the bottom
// left of the screen, clear of the weapon and ability buttons.
class DynamicJoystickPanel : public Lumarth::UIFramework::UIScreen<>, public IJoystickPanel {
public:
    static constexpr std::string_view TemplateName = "DynamicJoystickPanel";

    // Editor field.
    engine::Ref<DynamicJoystick> dynamicJoystick;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    DynamicJoystick* Joystick() const override { return dynamicJoystick.Get(); }
    engine::Vector2 Input() const override;
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override;
};

} // namespace Game::Core::UI
