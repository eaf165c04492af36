#pragma once

namespace Game::Core::UI {

// The zoom panel's scale, which the aim below the HUD reads too (it turns
// slower when zoomed in): ZoomPanelBase::GetSliderValue answers with it.
class ZoomSliderScale {
public:
    // The zoom slider's value at a field of view: 1 at 80 degrees, 5 at 20,
    // 8 at 5; the slider moves three times as fast per degree below 20.
    static constexpr float GetSliderValue(float fieldOfView) {
        return fieldOfView >= 20.0f ? 5.0f + (20.0f - fieldOfView) / 15.0f : 5.0f + (20.0f - fieldOfView) / 5.0f;
    }

    ZoomSliderScale() = delete;
};

} // namespace Game::Core::UI
