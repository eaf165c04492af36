#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

// The top view's zoom gauge: once the zoom panel is open, its stripes grow
// from (1081 × multiplier + 1080) at the panel's MinZoom to (2161 ×
// multiplier + 1080) at its MaxZoom, and its label counts from 150.0 down
// to 30.0.
class SkipBombMiscIndicator : public engine::MonoBehaviour {
public:
    static constexpr float ScreenY = 1080.0f;

    // Editor fields.
    engine::Ref<engine::RectTransform> _stripes;
    float _multiplier = 1.0f;
    // May be none.
    engine::Ref<engine::Text> _text;

    void Inject(kit::DiContainer& container);

    // A gauge under `parent`: the stripes and the label.
    static SkipBombMiscIndicator* Create(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    kit::Task<> FollowZoomPanel();
    void OnFieldOfView(float fov);

    struct State {
        UIManager* uiManager = nullptr;
        kit::Disposable disposable;
        float minFov = 0.0f;
        float maxFov = 0.0f;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
