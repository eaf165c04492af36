/*
 * Raises camera jolts with the engine's CameraImpulses service. Every GenerateImpulse overload
 * ends in GenerateImpulseAt, using the source's position at the time of the call; a force scales
 * the default velocity, so 2 doubles it.
 */
#include "engine/camera/CameraImpulseSource.h"

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CameraImpulseSource::GenerateImpulse() { GenerateImpulse(defaultVelocity); }

void CameraImpulseSource::GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }

void CameraImpulseSource::GenerateImpulse(Vector3 velocity) { GenerateImpulseAt(transform()->position(), velocity); }

void CameraImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) {
    gameObject()->engine().Service<CameraImpulses>().Raise(definition, position, velocity);
}

} // namespace engine
