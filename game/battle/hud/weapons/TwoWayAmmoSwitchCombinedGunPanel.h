#pragma once

#include "game/battle/hud/weapons/ComponentGunPanels.h"

namespace Game::Core::UI {

// The default gun panel: the fire button and two ammunition buttons, next
// and previous, each walking on to the neighbouring gun past the gun's
// last type.
class TwoWayAmmoSwitchCombinedGunPanel final : public TwoWayGunPanel<Pellan::PellanKeltaIntegration::Load::GunPanelType::TwoWaySwitch> {
public:
    static constexpr const char* TemplateName = "TwoWayAmmoSwitchCombinedGunPanel";
};

} // namespace Game::Core::UI
