#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/weapons/FireButtonRules.h"
#include "game/battle/hud/weapons/FireButtonWiring.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Text;
}

namespace Game::Core::UI {

// The fire button alone, for the alternative of three separate panels: the
// shared fire rules, the fire text on the button while it is idle. It
// computes no state of its own at opening; the next gun or ammunition
// switch sets the button.
class GunFirePanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "GunFirePanel";
    static constexpr const char* FireTextKey = "game_button_fire";

    // Editor field (the button is the screen's own `fireButton`).
    engine::Ref<engine::Text> fireButtonTmp;

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }

    void Inject(kit::DiContainer& container);
    void UseAmmoConfiguration(const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* configuration) {
        _state->sources.UseAmmoConfiguration(configuration);
    }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct State {
        GunPanelSources sources;
        std::unique_ptr<FireButtonRules> rules;
        FireButtonWiring wiring;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
