#pragma once

#include "engine/camera/CameraFwd.h"
#include "engine/math/MathTypes.h"
#include "kit/di/IDisposable.h"

namespace Game {

// The game's one way to shake the camera: raises the engine's camera jolts
// (CameraImpulses), which the brains of the scenes pass on to their engine
// cameras. Guns, hits, crashes and the fleet battle all shake through it.
class CameraShakeHandler final : public kit::IDisposable {
public:
    // A jolt of the definition at the world position, with the velocity
    // (impactFactor, impactFactor, impactFactor).
    void Shake(const engine::CameraImpulseDefinition& impulseDefinition, engine::Vector3 position,
               float impactFactor);

    // Holds nothing.
    void Dispose() override {}
};

} // namespace Game
