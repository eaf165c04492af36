#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Game::Weapons {

// Puts its transform back to the local angles it had when the component
// woke; switching the object off does so for all three axes, so a pooled
// turret comes back out of the pool looking ahead.
class RotationResetComponent : public engine::MonoBehaviour {
public:
    void ResetRotation();
    // 0 x, 1 y, 2 z; above 2 does nothing; a negative index throws
    // std::out_of_range, as reading an array before its start would.
    void ResetRotation(int index);

    engine::Vector3 DefaultEuler() const { return _defaultEuler; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Vector3 _defaultEuler{0.0f};
};

} // namespace Game::Weapons
