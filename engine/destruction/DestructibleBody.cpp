/*
 * Marks a body as broken once, then tells its own listeners and after them the engine's.
 */
#include "engine/destruction/DestructibleBody.h"

#include "engine/core/Engine.h"
#include "engine/destruction/DestructionEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void DestructibleBody::Demolish() { Demolish(transform()->position()); }

void DestructibleBody::Demolish(Vector3 contactPoint) {
    if (_state->demolished || IsDestroyed()) {
        return;
    }
    // State is set before the events, so listeners can read the contact point and a nested
    // Demolish returns at once.
    _state->demolished = true;
    _state->contactPoint = contactPoint;
    // Listeners may destroy the body: hold what the second event needs.
    Engine& engine = gameObject()->engine();
    _state->demolishedEvent.Invoke(*this);
    engine.Service<DestructionEvents>().Demolished.Invoke(*this);
}

} // namespace engine
