#pragma once

#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/units/aircraft/PlaneFormationType.h"

namespace Game::Units {

// The slots of a formation: slot 0 is the leader's own position, the others
// are offsets in the leader's local axes (x right, y up, z forward, so
// behind is negative z), scaled by the unit size.
struct FormationUtility {
    // The unit size every caller uses: the spacing across, up and back.
    static constexpr engine::Vector3 DefaultUnitSize{37.5f, 2.5f, 20.0f};
    // The file of an attack line keeps this much more room front to back.
    static constexpr float AttackLineExtraSpacing = 7.5f;

    // `unitCount` positions (none for a count below 1). A type outside the
    // enumeration throws std::out_of_range naming "formationType" and the value.
    static std::vector<engine::Vector3> ReturnFormationOnPosition(PlaneFormationType formationType, int unitCount,
                                                                  engine::Vector3 position,
                                                                  engine::Quaternion rotation,
                                                                  engine::Vector3 unitSize);
    // The same into `slots`, one per element, without allocating.
    static void WriteFormationOnPosition(PlaneFormationType formationType, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Vector3 unitSize,
                                         std::span<engine::Vector3> slots);
};

} // namespace Game::Units
