#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/FireButtonInteractionsHandler.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"
#include "game/battle/hud/weapons/OneWayAmmoSwitchHandler.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchHandler.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

// What the gun panels built from components are: a fire button component
// and a switch component, whose buttons they hand out; the display and
// selection components of their layout act by themselves while the panel
// is shown.
template <Pellan::PellanKeltaIntegration::Load::GunPanelType TType>
class OneWayGunPanel : public GunPanelScreen<TType, IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    // Editor fields.
    engine::Ref<FireButtonInteractionsHandler> fireButtonInteractionsHandler;
    engine::Ref<OneWayAmmoSwitchHandler> oneWayAmmoSwitchHandler;

    Menus::ButtonBase& FireButton() override { return *fireButtonInteractionsHandler.Get()->FireButton.Get(); }
    engine::Button* GunSwitchButton() override {
        OneWayAmmoSwitchHandler* handler = oneWayAmmoSwitchHandler.Get();
        return handler ? handler->AmmunitionChangeButton.Get() : nullptr;
    }
    std::vector<engine::Button*> AmmoSwitchButtons() override {
        std::vector<engine::Button*> buttons;
        if (engine::Button* button = GunSwitchButton()) {
            buttons.push_back(button);
        }
        return buttons;
    }
};

template <Pellan::PellanKeltaIntegration::Load::GunPanelType TType>
class TwoWayGunPanel : public GunPanelScreen<TType, IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    // Editor fields.
    engine::Ref<FireButtonInteractionsHandler> fireButtonInteractionsHandler;
    engine::Ref<TwoWayAmmoSwitchHandler> twoWayAmmoSwitchHandler;

    Menus::ButtonBase& FireButton() override { return *fireButtonInteractionsHandler.Get()->FireButton.Get(); }
    // The next button.
    engine::Button* GunSwitchButton() override { return ButtonOf(true); }
    // The next and the previous buttons, in that order.
    std::vector<engine::Button*> AmmoSwitchButtons() override {
        std::vector<engine::Button*> buttons;
        for (bool next : {true, false}) {
            if (engine::Button* button = ButtonOf(next)) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

private:
    engine::Button* ButtonOf(bool next) {
        TwoWayAmmoSwitchHandler* pair = twoWayAmmoSwitchHandler.Get();
        OneWayAmmoSwitchHandler* one =
            pair ? (next ? pair->nextAmmunitionButton.Get() : pair->previousAmmunitionButton.Get()) : nullptr;
        return one ? one->AmmunitionChangeButton.Get() : nullptr;
    }
};

} // namespace Game::Core::UI
