/*
 * Computes world positions for the planes of a formation. Each slot index becomes an offset in the
 * leader's axes, which is then rotated and moved to the leader's place. The allocating function
 * sizes a vector and hands it to the span version, so both share one calculation.
 */
#include "game/battle/units/aircraft/FormationUtility.h"

#include <stdexcept>
#include <string>

namespace Game::Units {
namespace {

using engine::Vector3;

[[noreturn]] void ThrowFormationTypeOutOfRange(PlaneFormationType formationType) {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'formationType')\n"
                            "Actual value was " +
                            std::to_string(static_cast<int>(formationType)) + ".");
}

Vector3 Offset(PlaneFormationType formationType, int i, Vector3 unitSize) {
    // Slots pair up by integer division: 1 and 2 get rank 1, 3 and 4 rank 2. Odd slots go right
    // and even ones left. Slot 0 has rank 0, which cancels its side.
    const float rank = static_cast<float>((i + 1) / 2);
    const float side = i % 2 == 1 ? 1.0f : -1.0f;
    const float place = static_cast<float>(i);
    switch (formationType) {
    case PlaneFormationType::NeutralVShape:
        return Vector3(side * unitSize.x * rank, 0.0f, -unitSize.z * rank);
    case PlaneFormationType::VerticalAttackLine:
        return Vector3(0.0f, unitSize.y * place, -(unitSize.z + FormationUtility::AttackLineExtraSpacing) * place);
    case PlaneFormationType::Line:
        return Vector3(side * unitSize.x * rank, 0.0f, 0.0f);
    }
    // Reached only by a value cast from outside the enumeration, as each case returns.
    ThrowFormationTypeOutOfRange(formationType);
}

void CheckFormationType(PlaneFormationType formationType) {
    switch (formationType) {
    case PlaneFormationType::NeutralVShape:
    case PlaneFormationType::VerticalAttackLine:
    case PlaneFormationType::Line:
        return;
    }
    ThrowFormationTypeOutOfRange(formationType);
}

} // namespace

std::vector<Vector3> FormationUtility::ReturnFormationOnPosition(PlaneFormationType formationType, int unitCount,
                                                                 Vector3 position, engine::Quaternion rotation,
                                                                 Vector3 unitSize) {
    // Checked ahead of the slots because an empty formation never calls Offset, and a bad type
    // must throw even then.
    CheckFormationType(formationType);
    std::vector<Vector3> slots(unitCount > 0 ? static_cast<size_t>(unitCount) : 0u);
    WriteFormationOnPosition(formationType, position, rotation, unitSize, slots);
    return slots;
}

void FormationUtility::WriteFormationOnPosition(PlaneFormationType formationType, Vector3 position,
                                                engine::Quaternion rotation, Vector3 unitSize,
                                                std::span<Vector3> slots) {
    CheckFormationType(formationType);
    for (size_t i = 0; i < slots.size(); ++i) {
        // The offset is rotated before the position is added, so the formation turns about the
        // leader and not about the world's origin.
        slots[i] = position + rotation * Offset(formationType, static_cast<int>(i), unitSize);
    }
}

} // namespace Game::Units
