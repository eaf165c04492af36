/*
 * Picks the unit to lock by measuring the angle between the aim's direction and the line to each
 * unit, in one pass that keeps the smallest angle so far. Distance plays no part in the choice.
 */
#include "game/battle/weapons/adapter/TargetLockStrategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Weapons {

float TargetLockStrategy::Angle(engine::Vector3 from, engine::Vector3 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // Guards the division; a unit exactly at the aim's position therefore measures 0 degrees and
    // counts as dead ahead.
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, for which acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

bool TargetLockStrategy::FindTargetToLock(std::span<Units::CoreGameUnit* const> availableUnits,
                                          engine::Vector3 position, engine::Vector3 forward,
                                          Units::CoreGameUnit*& lockedUnit) {
    // Cleared first, so the caller never keeps an earlier lock when nothing qualifies.
    lockedUnit = nullptr;
    float bestAngle = std::numeric_limits<float>::max();
    for (Units::CoreGameUnit* unit : availableUnits) {
        engine::Transform* unitTransform = unit != nullptr ? unit->Transform() : nullptr;
        if (unitTransform == nullptr) {
            continue;
        }
        const float angle = Angle(forward, unitTransform->position() - position);
        if (angle <= MaxLockAngle && angle <= bestAngle) {
            lockedUnit = unit;
            bestAngle = angle;
        }
    }
    return lockedUnit != nullptr;
}

} // namespace Game::Weapons
