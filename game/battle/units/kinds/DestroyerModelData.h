#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// A range of values, both ends included.
struct ModelRange {
    float Min = 0.0f;
    float Max = 0.0f;

    static void Describe(kit::TypeBuilder<ModelRange>& type);
};

// One turret of a destroyer: where it stands on the hull, and where its
// barrel's muzzle is in the turret's own frame (its bow is +z).
struct TurretModelData {
    engine::Vector3 Position{0.0f};
    engine::Vector3 Muzzle{0.0f, 0.0f, 4.0f};

    static void Describe(kit::TypeBuilder<TurretModelData>& type);
};

// The authored values of a destroyer's artillery ("DestroyerShootBack"):
// its turrets with one barrel each, the timing and shape of its fire, and
// the shell. The defaults are the controller's own.
struct ArtilleryModelData {
    std::vector<TurretModelData> Turrets;
    ModelRange ShootingDelayRange{0.1f, 1.0f};
    float TurretRotateSpeed = 1.5f;
    float ProjectileSpeed = 1.0f;
    ModelRange ShootCurveHeight{1.0f, 5.0f};
    float DirectShotThreshold = 15.0f;
    // The shell's trigger ball and how long its splash shows.
    float ShellRadius = 0.3f;
    float SplashDuration = 0.6f;

    static void Describe(kit::TypeBuilder<ArtilleryModelData>& type);
};

// "DestroyerShootBack": how the destroyer answers the first shot.
struct ShootBackModelData {
    int32_t DamageToPlayer = 1;
    float HitChance = 0.8f;
    float DelayBeforeActivation = 5.0f;

    static void Describe(kit::TypeBuilder<ShootBackModelData>& type);
};

// "DestroyerRam": when the ram starts, when it pushes and when it hits.
struct RamModelData {
    float DelayBeforeActivation = 5.0f;
    float DistanceToActivateManualMovement = 60.0f;
    float DistanceToDamagePlayer = 5.0f;
    float ManualMoveForce = 0.1f;

    static void Describe(kit::TypeBuilder<RamModelData>& type);
};

} // namespace Game::Units
