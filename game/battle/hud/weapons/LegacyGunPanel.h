#pragma once

#include "game/battle/hud/weapons/ComponentGunPanels.h"

namespace Game::Core::UI {

// The original gun panel: the fire button and one button that switches
// ammunition one way and, past the gun's last type, on to the next gun.
class LegacyGunPanel final : public OneWayGunPanel<Pellan::PellanKeltaIntegration::Load::GunPanelType::Legacy> {
public:
    static constexpr const char* TemplateName = "LegacyGunPanel";
};

} // namespace Game::Core::UI
