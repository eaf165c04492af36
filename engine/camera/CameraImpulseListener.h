#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

// Put on a camera (or its rig) to feel the engine's jolts: each frame, after
// the scripts' updates, it reads what CameraImpulses says is felt at its
// position, times `gain`, and moves its local position by that much on top of
// where the game put it (the last frame's offset is taken off first, so the
// jolt never accumulates).
class CameraImpulseListener : public Behaviour {
public:
    float gain = 1.0f;

    Vector3 currentOffset() const { return _applied.get(); }

protected:
    void EngineUpdate() override;
    void OnDisable() override;

private:
    Transient<Vector3> _applied;
};

} // namespace engine
