#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// The pointing finger: it remembers the control it points at so that a tap
// of the finger's animation can bounce that control.
class TutorialFingerView final : public engine::MonoBehaviour {
public:
    static constexpr float BounceSeconds = 0.5f;
    static constexpr float BounceAmount = -0.1f;
    static constexpr int BounceVibrato = 2;
    static constexpr float BounceElasticity = 1.0f;

    void SetTarget(engine::Transform* target);
    // Always from the remembered scale, so bounces in a row never shrink
    // the control step by step.
    void BounceTarget();

    engine::Transform* Target() const { return _targetObject.Get(); }

    // Editor links.
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::Transform> _targetObject;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetParticleShown(bool shown);

    engine::Vector3 _targetOriginalScale{1.0f};
    engine::Transient<kit::Sequence> _seq;
};

} // namespace Game::Core::UI
