/*
 * Forwards a shake request to the engine's camera impulse service, using the single impact factor
 * for all three components of the velocity.
 */
#include "game/battle/flow/camera/CameraShakeHandler.h"

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"

namespace Game {

void CameraShakeHandler::Shake(const engine::CameraImpulseDefinition& impulseDefinition, engine::Vector3 position,
                               float impactFactor) {
    engine::Engine::Require().Service<engine::CameraImpulses>().Raise(impulseDefinition, position,
                                                                       engine::Vector3(impactFactor));
}

} // namespace Game
