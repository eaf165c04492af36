#pragma once

#include "game/battle/player/types/VehicleAttribute.h"

namespace Game::Player {

// A passive attribute: the mission's result multiplies the rank points a
// mission earns by it ("multiplier"). A read or written one gains at least
// 10 %.
class ExperienceGainAttribute final : public VehicleAttribute {
public:
    static constexpr float MinimumMultiplier = 1.1f;

    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::XpGain; }

    // 1 when made in code.
    float XpMultiplier = 1.0f;

    // Raises a multiplier below the minimum to it.
    void Settle();

    static void Describe(kit::TypeBuilder<ExperienceGainAttribute>& type);
};

} // namespace Game::Player
