#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/TasksFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace engine

namespace Game::Menus {

// The skip ticket's look: the ticket pops in, and when one is used a piece
// of it flies off while a count effect flashes and drifts away.
class SkipItFX : public engine::MonoBehaviour {
public:
    static constexpr float PopSeconds = 0.15f;
    static constexpr float CountDriftSeconds = 0.2f;

    engine::Ref<engine::Transform> skipItBase;
    engine::Ref<engine::Transform> skipItPart;
    engine::Ref<engine::CanvasGroup> skipItCountFX;
    engine::Ref<engine::Transform> skipItPartPositionB;
    engine::Ref<engine::Transform> skipItCountFXPositionB;
    engine::Ref<engine::GameObject> _useParticle;

    void SetUp();
    void ResetParameters();
    void PrepareShowFX();
    void ShowFX();
    // Ends with the use effect.
    kit::Task<> UseFX();

protected:
    void OnDestroy() override { _state->seq.Kill(); }

private:
    struct State {
        engine::Vector3 partPosition{0.0f};
        engine::Vector3 partAngles{0.0f};
        engine::Vector3 countPosition{0.0f};
        engine::Vector3 countAngles{0.0f};
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
