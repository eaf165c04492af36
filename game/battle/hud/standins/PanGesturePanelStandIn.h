/*
 * Passes each delta given to Pan on to one callback list, which OnPan and Subscribe both give
 * access to.
 */
#pragma once

#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IPanGesturePanel.h"

namespace Game::Core::UI {

// Stands in for the pan gesture: a test or a script pans with Pan(delta).
class PanGesturePanelStandIn final : public StandInScreen<IPanGesturePanel> {
public:
    kit::CallbackList<engine::Vector2>& OnPan() override { return *_onPan; }
    void ResetPanSpeed() override {}
    engine::Vector2 Input() const override { return _lastDelta; }
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override {
        return _onPan->Subscribe(std::move(callback));
    }
    void Pan(engine::Vector2 delta) {
        // Stored before the list is invoked, so a subscriber that reads Input() gets the same
        // delta it was handed.
        _lastDelta = delta;
        _onPan->Invoke(delta);
    }

private:
    engine::Vector2 _lastDelta{0.0f};
    engine::Transient<kit::CallbackList<engine::Vector2>> _onPan;
};

} // namespace Game::Core::UI
