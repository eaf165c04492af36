/*
 * Arms a bomb against game time and fires it from the frame update, or fires it directly when
 * there is no delay to wait for.
 */
#include "engine/destruction/DestructionBomb.h"

#include "engine/core/Time.h"

namespace engine {

void DestructionBomb::Explode(float delay) {
    // Negated so that a NaN delay goes off at once too, rather than staying pending forever.
    if (!(delay > 0.0f)) {
        _state->pending = false;
        GoOff();
        return;
    }
    _state->pending = true;
    _state->at = Time::time() + static_cast<double>(delay);
}

void DestructionBomb::EngineUpdate() {
    // The small tolerance keeps rounding in summed frame times from costing an extra frame.
    if (_state->pending && Time::time() + 1e-6 >= _state->at) {
        // Cleared before the event, so a listener that calls Explode with a new delay keeps its
        // pending moment.
        _state->pending = false;
        GoOff();
    }
}

void DestructionBomb::GoOff() {
    _state->exploded = true;
    ++_state->count;
    _state->explodedEvent.Invoke(*this);
}

} // namespace engine
