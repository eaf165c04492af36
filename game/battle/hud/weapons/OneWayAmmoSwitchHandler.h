#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

// A switch button that walks one way through the current gun's ammunition
// and, past the gun's last enabled type in that direction, on to the
// neighbouring gun (which the gun systems and the ammunition manager wrap
// around). The component sits beside its button, not on it: hiding the
// button (in a tutorial, or a gun switch that makes no sense under water)
// must not switch the component off, or surfacing could never show it
// again.
class OneWayAmmoSwitchHandler final : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<Menus::ButtonBase> AmmunitionChangeButton;
    bool switchToNext = true;
    bool changeWeapon = true;
    bool shouldDisableButton = false;

    void Inject(kit::DiContainer& container);

    // Wakes the component first if it has not woken yet.
    void SwitchToNext(bool isNext);
    bool IsSwitchingToNext() const { return switchToNext; }
    void SetButtonActivation(bool interactable);

    // The ammunition at the end of the current gun's ammunition in the
    // button's direction (empty for none), and the gun's number of types.
    const std::string& AmmoTarget() const { return _state->ammoTarget; }
    int AmmoCount() const { return _state->ammoCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        GunPanelSources sources;
        std::string ammoTarget;
        int ammoCount = 0;
        bool isAwaken = false;
        bool injected = false;
        kit::Disposable click;
        kit::CompositeDisposable subscriptions;
    };
    void DecideVisibility();
    void Recompute();
    void OnClicked();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
