#pragma once

#include "game/battle/hud/weapons/ComponentGunPanels.h"

namespace Game::Core::UI {

// The minimalistic look of the two-way panel: the same buttons, the
// minimalistic pictures of the ammunition.
class MinimalisticLegacyGunPanel final : public TwoWayGunPanel<Pellan::PellanKeltaIntegration::Load::GunPanelType::MinimalisticLegacyTwoWay> {
public:
    static constexpr const char* TemplateName = "MinimalisticLegacyGunPanel";
};

} // namespace Game::Core::UI
