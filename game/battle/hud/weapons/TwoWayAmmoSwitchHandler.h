#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Core::UI {

class OneWayAmmoSwitchHandler;

// Two one-way switch buttons, one for the next ammunition and one for the
// previous; both walk on to the neighbouring gun when this one says so.
class TwoWayAmmoSwitchHandler final : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<OneWayAmmoSwitchHandler> nextAmmunitionButton;
    engine::Ref<OneWayAmmoSwitchHandler> previousAmmunitionButton;
    bool changeWeapon = true;

protected:
    void OnEnable() override;
};

} // namespace Game::Core::UI
