#pragma once

#include "game/battle/hud/weapons/ComponentGunPanels.h"

namespace Game::Core::UI {

// A minimalistic one-way panel (second layout): as the first, drawn apart,
// with a gun switch button of its own and a row of dots for the guns.
class MinimalisticSeparateVariantTwo final : public OneWayGunPanel<Pellan::PellanKeltaIntegration::Load::GunPanelType::MinimalisticSeparateVariant2> {
public:
    static constexpr const char* TemplateName = "MinimalisticSeparateVariantTwo";
};

} // namespace Game::Core::UI
