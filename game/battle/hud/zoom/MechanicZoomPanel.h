#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/zoom/ZoomPanelBase.h"

// The mechanic look of the zoom panel; the active one when the battle UI
// configuration names Mechanic.
class MechanicZoomPanel final : public ZoomPanelBase {
public:
    static constexpr const char* TemplateName = "MechanicZoomPanel";

    bool TestActive() const override {
        return Game::Core::UI::GunPanelChoice::ActiveZoomPanelType(gameObject()->engine()) ==
               Pellan::PellanKeltaIntegration::Load::ZoomPanelType::Mechanic;
    }
};
