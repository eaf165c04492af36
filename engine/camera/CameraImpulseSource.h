#pragma once

#include "engine/camera/CameraImpulseDefinition.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Raises camera jolts from where its object stands (CameraImpulses): the
// authored definition, with the default velocity or one given.
class CameraImpulseSource : public Behaviour {
public:
    CameraImpulseDefinition definition;
    Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};

    void GenerateImpulse();
    // The default velocity scaled by `force`.
    void GenerateImpulse(float force);
    void GenerateImpulse(Vector3 velocity);
    void GenerateImpulseAt(Vector3 position, Vector3 velocity);
};

} // namespace engine
