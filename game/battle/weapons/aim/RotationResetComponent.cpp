/*
 * Captures the local Euler angles once, in Awake, and later writes them back whole or one axis at
 * a time.
 */
#include "game/battle/weapons/aim/RotationResetComponent.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"

namespace Game::Weapons {

void RotationResetComponent::Awake() { _defaultEuler = transform()->localEulerAngles(); }

void RotationResetComponent::OnDisable() { ResetRotation(); }

void RotationResetComponent::ResetRotation() { transform()->SetLocalEulerAngles(_defaultEuler); }

void RotationResetComponent::ResetRotation(int index) {
    if (index < 0) {
        throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(index));
    }
    if (index > 2) {
        return;
    }
    // Reads all three angles and replaces one, so the other two axes keep their present turn.
    engine::Vector3 euler = transform()->localEulerAngles();
    euler[index] = _defaultEuler[index];
    transform()->SetLocalEulerAngles(euler);
}

} // namespace Game::Weapons
