#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/CallbackList.h"

namespace engine {

// The explosion that scatters a broken body's pieces, as state and an event:
// the game tells it to go off now or after a delay in game time, and reads
// whether and when it did. `radius` and `force` are the authored strength,
// kept for whoever throws the pieces.
class DestructionBomb : public Behaviour {
public:
    float radius = 5.0f;
    float force = 10.0f;

    // Goes off in the frame this is called, or the first frame at least
    // `delay` seconds of game time later; a second call while one is pending
    // moves the moment.
    void Explode(float delay = 0.0f);

    bool hasExploded() const { return _state->exploded; }
    int explosionCount() const { return _state->count; }
    bool isPending() const { return _state->pending; }

    kit::CallbackList<DestructionBomb&>& Exploded() { return _state->explodedEvent; }

protected:
    void EngineUpdate() override;

private:
    void GoOff();

    struct State {
        bool pending = false;
        double at = 0.0;
        bool exploded = false;
        int count = 0;
        kit::CallbackList<DestructionBomb&> explodedEvent;
    };
    Transient<State> _state;
};

} // namespace engine
