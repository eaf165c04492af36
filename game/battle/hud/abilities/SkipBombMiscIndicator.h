#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/zoom/ZoomPanelFollower.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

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

    // A gauge under `parent`: the stripes and the label.
    static SkipBombMiscIndicator* Create(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFieldOfView(float fov);

    engine::Transient<ZoomPanelFollower> _follower;
};

} // namespace Game::Core::UI
