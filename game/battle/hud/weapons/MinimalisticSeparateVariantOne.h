#pragma once

#include "game/battle/hud/weapons/ComponentGunPanels.h"

namespace Game::Core::UI {

// A minimalistic one-way panel (first layout): the fire button and one
// switch button that is also its gun switch, with a row of dots for the
// launcher's ammunition.
class MinimalisticSeparateVariantOne final : public OneWayGunPanel<Pellan::PellanKeltaIntegration::Load::GunPanelType::MinimalisticSeparateVariant1> {
public:
    static constexpr const char* TemplateName = "MinimalisticSeparateVariantOne";
};

} // namespace Game::Core::UI
