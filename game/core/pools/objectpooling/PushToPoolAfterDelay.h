#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace Lumarth::ObjectPooling {

// Gives its object back to the pool that made it DespawnAfter seconds of
// game time after each enable; an object no pool made stays where it is.
// Each enable starts the wait again. While the object is inactive the wait
// does not run: an instance pushed back early by its owner is never pushed a
// second time when the old wait would have ended.
class PushToPoolAfterDelay : public engine::MonoBehaviour {
public:
    float DespawnAfter = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Wait {
        bool pending = false;
        double due = 0.0;
    };
    engine::Transient<Wait> _wait;
};

} // namespace Lumarth::ObjectPooling
