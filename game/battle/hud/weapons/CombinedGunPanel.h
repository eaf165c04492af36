#pragma once

#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The gun panel of one vertical column: the fire button and one switch
// button that steps through the current gun's ammunition and then on to the
// next gun. The button is also its gun switch and its only ammunition
// switch.
class CombinedGunPanel final : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::VerticalOneButtonSwitch,
                                                     IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "CombinedGunPanel";

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
};

} // namespace Game::Core::UI
