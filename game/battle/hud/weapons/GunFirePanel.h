#pragma once

#include <vector>

#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"

namespace Game::Core::UI {

// The fire button alone, for the alternative of three separate panels. Its fire and switch rules are still to come:
// the buttons are there for the controller, the tutorials and the
// ammunition manager to reach.
class GunFirePanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IGunFirePanel> {
public:
    static constexpr const char* TemplateName = "GunFirePanel";

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
};

} // namespace Game::Core::UI
