#pragma once

#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IZoomPanel.h"

namespace Game::Core::UI {

// Stands in for the zoom panel: the field of view starts at 80 at every
// opening and, without the upgrades that widen its range, stays there
// (both ends 80).
class ZoomPanelStandIn final : public StandInScreen<IZoomPanel> {
public:
    static constexpr float DefaultFov = 80.0f;

    const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const override { return *_fov; }
    float MaxZoom() const override { return DefaultFov; }
    float MinZoom() const override { return DefaultFov; }
    // What the slider does once the panel is built.
    void SetCurrentFov(float fov) { _fov->SetValue(fov); }

protected:
    void OnOpening() override {
        StandInScreen<IZoomPanel>::OnOpening();
        _fov->SetValue(DefaultFov);
    }

private:
    engine::Transient<kit::ReactiveProperty<float>> _fov;
};

} // namespace Game::Core::UI
