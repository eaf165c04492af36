#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace Game {

// Keeps a camera on an arm from a target point: every 5 frames a sphere cast
// from the target finds what stands in the way and shortens the arm to it
// (back to its rest length once nothing does), and after every frame's
// update the camera eases 42.5 % of the way to its place, angle and length
// apart, so the easing is faster at higher frame rates.
class SimpleCameraSpring : public engine::MonoBehaviour {
public:
    static constexpr int ArmUpdateFrames = 5;
    static constexpr float CastRadius = 0.2f;
    static constexpr float EaseFactor = 0.425f;

    // Scene data.
    float armLength = 10.0f;
    engine::Ref<engine::Transform> target;
    // What is moved: the component's own transform unless the scene says.
    engine::Ref<engine::Transform> self;
    int layerMask = engine::Physics::DefaultRaycastLayers;

    // Where the camera eases to, in its parent's space.
    engine::Vector3 SpringTargetPosition() const { return _state->springTargetPosition; }
    void UpdateArm();
    void UpdatePosition();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        engine::Vector3 springTargetPosition{0.0f};
        kit::CompositeDisposable springUpdateHandle;
        int frames = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game
