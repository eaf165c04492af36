#pragma once

#include <vector>

#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The minimalistic look of the two-way panel: the same buttons. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class MinimalisticLegacyGunPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::MinimalisticLegacyTwoWay, IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "MinimalisticLegacyGunPanel";

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
};

} // namespace Game::Core::UI
