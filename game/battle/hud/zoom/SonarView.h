#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/zoom/ZoomPanelFollower.h"

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// Feeds the zoom into the sonar overlay's material: "_multiplier" runs from
// 0.35 at the zoom panel's MaxZoom to 1.35 at its MinZoom, and stays at 0.35
// when the two are equal.
class SonarView : public engine::MonoBehaviour {
public:
    static constexpr const char* MultiplierProperty = "_multiplier";
    static constexpr float LowestMultiplier = 0.35f;

    // Editor fields.
    engine::Ref<engine::Material> _sonarMat;

    // The view under `parent` with a material of its own.
    static SonarView* Create(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFieldOfView(float fov);

    engine::Transient<ZoomPanelFollower> _follower;
};

} // namespace Game::Core::UI
