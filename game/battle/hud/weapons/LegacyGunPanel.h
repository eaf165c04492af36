#pragma once

#include <vector>

#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The original gun panel: the fire button and one button that switches
// ammunition one way, which is also its gun switch. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class LegacyGunPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::Legacy, IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "LegacyGunPanel";

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
};

} // namespace Game::Core::UI
