#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/battle/weapons/types/OffsetData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// One projectile of a unit of ammunition (a triple torpedo has three).
class ProjectileLaunchData {
public:
    // The projectile blueprint's identifier.
    std::string ProjectileId;
    bool UseOffset = false;
    // Only with UseOffset; dropped before writing without it.
    std::optional<Weapons::OffsetData> OffsetData;
    bool UseDelay = false;
    // Seconds; set to 0 before writing without UseDelay.
    float FireDelay = 0.0f;

    bool operator==(const ProjectileLaunchData&) const = default;

    static void Describe(kit::TypeBuilder<ProjectileLaunchData>& type);
};

// How the player may steer the projectiles of guided ammunition.
class GuidedAmmoParameters {
public:
    // The slowest and the fastest speed of a steered projectile.
    engine::Vector2 VelocityInterval{0.0f};
    // Degrees per second; written as at least 0.1.
    float MaxYawVelocity = 0.0f;
    float MaxPitchVelocity = 0.0f;

    bool operator==(const GuidedAmmoParameters&) const = default;

    static void Describe(kit::TypeBuilder<GuidedAmmoParameters>& type);
};

// The object data of an ammunition blueprint, and the record the
// ammunition section carries ("ammo_data") to override it. JSON:
// "projectile_data", "damage_multiplier" (never below 0.01 once read),
// "cooldown_multiplier", "is_guided", "guided_params" (left out when
// absent, and dropped before writing unless guided).
class AmmoBlueprintData final : public IBlueprintObjectData {
public:
    static constexpr float MinimumDamageMultiplier = 0.01f;

    // None when an override leaves the launch entries as they are.
    std::optional<std::vector<ProjectileLaunchData>> ProjectileData;
    float DamageMultiplier = 1.0f;
    float CooldownMultiplier = 1.0f;
    bool IsGuided = false;
    std::optional<Weapons::GuidedAmmoParameters> GuidedAmmoParameters;

    // Takes the launch entries when the override has them, the steering
    // limits when the override is guided and has them, and both multipliers
    // always; never IsGuided itself. True for any ammunition data.
    bool UpdateData(const IBlueprintObjectData& overrideData) override;

    bool operator==(const AmmoBlueprintData& other) const;

    static void Describe(kit::TypeBuilder<AmmoBlueprintData>& type);

private:
    void RaiseDamageMultiplier();
};

} // namespace Game::Weapons
