#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

// A gun switch button: to the next or previous gun, or to one gun. Guns on
// its ignore list are passed over; the passing stops when it comes back to
// the gun it started from or a switch leaves the gun where it was, so a
// button whose every reachable gun is ignored ends where it began. Like the
// ammunition switches it sits beside its button, which it may hide.
class WeaponSwitchButton final : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<Menus::ButtonBase> WeaponChangeButton;
    Weapons::GunSwitchType switchType = Weapons::GunSwitchType::Directional;
    bool switchToNext = true;
    bool shouldDisableButton = false;
    std::string targetGunId;
    std::vector<std::string> ignoredWeaponTypes;

    void Inject(kit::DiContainer& container);
    void SetButtonActivation(bool interactable);
    // What a click does; a switch type outside the two throws std::out_of_range.
    void OnClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        GunPanelSources sources;
        std::unordered_set<std::string> ignoredWeaponHash;
        bool injected = false;
        kit::Disposable click;
        kit::Disposable environment;
    };
    void DecideVisibility();
    void RequestSwitch(kit::SignalBus& bus);
    std::string CurrentGunId() const;

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
