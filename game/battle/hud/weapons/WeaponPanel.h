#pragma once

#include <vector>

#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The gun switch alone, for the alternative of three separate panels. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class WeaponPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IWeaponPanel> {
public:
    static constexpr const char* TemplateName = "WeaponPanel";

    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
};

} // namespace Game::Core::UI
