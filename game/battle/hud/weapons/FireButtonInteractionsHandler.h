#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/FireButtonWiring.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Button;
class Text;
} // namespace engine
namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

class FireButtonRules;

// The fire button of the gun panels built from components: the shared fire
// rules while the panel is shown, every change of the button through
// UpdateFireButtonState, and beside it a button that buys more of the
// current ammunition in the mission when it has run out (or is locked) and
// the in-mission purchase can sell it. Switched off, it leaves the button
// off and the trigger released.
class FireButtonInteractionsHandler final : public engine::MonoBehaviour {
public:
    static constexpr const char* FireTextKey = "game_button_fire";

    // Editor fields.
    engine::Ref<Menus::ButtonBase> FireButton;
    engine::Ref<engine::Text> fireButtonTmp;
    bool displayFireText = false;
    engine::Ref<engine::Button> ammoPurchaseButton;

    void Inject(kit::DiContainer& container);
    // The ammunition section, for a test without a started configuration.
    void UseAmmoConfiguration(const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* configuration) {
        _state->sources.UseAmmoConfiguration(configuration);
    }

    // The one place the fire button's interactability changes: the purchase
    // button shows for an ammunition named, off, and for sale in the mission.
    void UpdateFireButtonState(bool interactable, const std::string& ammoType);

    const FireButtonRules* Rules() const { return _state->rules.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct State {
        GunPanelSources sources;
        std::unique_ptr<FireButtonRules> rules;
        FireButtonWiring wiring;
        kit::Disposable purchaseClick;
        bool injected = false;
    };
    void OnPurchaseClicked();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
