#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/zoom/ZoomPanelFollower.h"

namespace engine {
class RectTransform;
}

namespace Game::Core::UI {

class CircularIndicatorHandler;

// A handle that rides the left arc of its CircularIndicatorHandler as the
// player zooms: at the zoom panel's MinZoom it sits on the first tick and is
// turned to -120 degrees, at its MaxZoom on the last one at -60, and between
// ticks it slides in proportion. Equal zoom limits keep it on the first tick.
class CircularIndicatorHandle : public engine::MonoBehaviour {
public:
    static constexpr float MinAngle = -60.0f;
    static constexpr float MaxAngle = -120.0f;

    // Editor fields.
    bool _hasLeftHandle = false;
    engine::Ref<engine::RectTransform> _leftHandle;
    bool _hasRightHandle = false;
    engine::Ref<engine::RectTransform> _rightHandle;
    // The handler on the same object when not set.
    engine::Ref<CircularIndicatorHandler> _view;

    // Places a handle for a zoom share of 0..1 (clamped).
    void SetLeftHandlePos(float t);
    void SetRightHandlePos(float t);

    // A left handle on the handler's object.
    static CircularIndicatorHandle* Create(CircularIndicatorHandler& view);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFieldOfView(float fov);
    static void Place(engine::RectTransform* handle, const std::vector<engine::Vector2>& positions, float t);

    struct State {
        std::vector<engine::Vector2> leftPositions;
        std::vector<engine::Vector2> rightPositions;
        ZoomPanelFollower follower;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
