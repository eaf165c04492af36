#pragma once

#include <vector>

#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The ammunition switch alone, for the alternative of three separate
// panels. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class AmmunitionPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IAmmunitionPanel> {
public:
    static constexpr const char* TemplateName = "AmmunitionPanel";

    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
};

} // namespace Game::Core::UI
