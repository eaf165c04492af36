#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/zoom/ZoomPanelBase.h"

// The minimalistic look of the zoom panel; the active one when the battle UI
// configuration names Minimalistic.
class MinimalisticZoomPanel final : public ZoomPanelBase {
public:
    static constexpr const char* TemplateName = "MinimalisticZoomPanel";

    bool TestActive() const override {
        return Game::Core::UI::GunPanelChoice::ActiveZoomPanelType(gameObject()->engine()) ==
               Pellan::PellanKeltaIntegration::Load::ZoomPanelType::Minimalistic;
    }
};
