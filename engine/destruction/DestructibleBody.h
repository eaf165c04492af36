#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "kit/core/CallbackList.h"

namespace engine {

// A body that breaks into pre-made pieces, as state and events: its pieces
// (scene objects set on the model, shown by the game when it breaks), whether
// it has broken, where the blow landed, and the events that tell of it. It
// moves nothing itself: showing the shards, hiding the intact model and
// scattering the pieces (DestructionBomb) are the game's steps.
class DestructibleBody : public Behaviour {
public:
    std::vector<Ref<GameObject>> fragments;

    // Breaks it once: records the contact point, then raises its own event
    // and the engine's (DestructionEvents). Later calls do nothing.
    void Demolish(Vector3 contactPoint);
    void Demolish();

    bool isDemolished() const { return _state->demolished; }
    Vector3 contactPoint() const { return _state->contactPoint; }
    int fragmentCount() const { return static_cast<int>(fragments.size()); }

    // This body's own demolition, with itself as argument.
    kit::CallbackList<DestructibleBody&>& Demolished() { return _state->demolishedEvent; }

private:
    struct State {
        bool demolished = false;
        Vector3 contactPoint{0.0f};
        kit::CallbackList<DestructibleBody&> demolishedEvent;
    };
    Transient<State> _state;
};

} // namespace engine
