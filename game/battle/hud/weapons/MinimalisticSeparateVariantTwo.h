#pragma once

#include <vector>

#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// A minimalistic one-way panel (second layout): as the first, drawn apart. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class MinimalisticSeparateVariantTwo final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::MinimalisticSeparateVariant2, IWeaponPanel, IAmmunitionPanel, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "MinimalisticSeparateVariantTwo";

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
};

} // namespace Game::Core::UI
