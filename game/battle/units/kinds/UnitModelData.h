#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/behaviours/BehaviourModelData.h"
#include "game/battle/units/kinds/DestroyerModelData.h"
#include "game/battle/units/kinds/EnemyGunModelData.h"
#include "game/battle/units/kinds/SpecialUnitModelData.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/battle/units/types/UnitNavigationSpace.h"
#include "game/battle/weapons/types/AttackConfiguration.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// The shapes a unit model's colliders come in.
enum class UnitColliderShape : int32_t {
    Box = 0,
    Sphere = 1,
    Capsule = 2,
};
void Describe(kit::EnumBuilder<UnitColliderShape>& e);

// One collider of a unit model, in the model's own space.
struct UnitColliderData {
    UnitColliderShape Shape = UnitColliderShape::Box;
    engine::Vector3 Center{0.0f};
    // Box only.
    engine::Vector3 Size{1.0f};
    // Sphere and capsule.
    float Radius = 0.5f;
    // Capsule only: its length along Direction (0 x, 1 y, 2 z).
    float Height = 2.0f;
    int32_t Direction = 2;
    bool IsTrigger = false;
    // Paratroopers may land on it: it goes on a child object that carries
    // the landing marker, so the unit's own colliders stay on its root.
    bool LandingSpot = false;

    static void Describe(kit::TypeBuilder<UnitColliderData>& type);
};

// How a moving unit handles: its body and the forces the movement applies.
struct UnitTuningData {
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    float ForwardForce = 0.0f;
    float TurningForce = 0.0f;
    // Radians per second.
    float MaxAngularVelocity = 0.5f;
    // Degrees.
    float MaxTurningAngle = 30.0f;
    // The body's diagonal inertia, set explicitly: the one our physics would
    // work out from the hull's box makes a long ship turn many times slower
    // than its turning force and angular cap are tuned for. Zero: worked out.
    engine::Vector3 Inertia{0.0f};

    static void Describe(kit::TypeBuilder<UnitTuningData>& type);
};

// A plane's authored values: its spline mover's, its newer mover's and how
// it ends.
struct UnitPlaneData {
    // The spline mover: units per second along its curve, the banking
    // strength, and the curve parameter it starts at.
    float Speed = 1.0f;
    float TiltAmount = 1.0f;
    float StartTime = 0.0f;
    // The newer mover: its speed cap (units per second), its turn rate limit
    // (degrees per second) and the seconds its bank takes to settle.
    float MaxMovementSpeed = 0.0f;
    float MaxAngularSpeed = 0.0f;
    float RotationSmoothTime = 0.5f;
    // Shattered into pieces when destroyed (else it falls), and whether a
    // destroyed plane asks for the reward fly-to effect.
    bool ShatterOnDeath = true;
    bool RequestDooberVfx = false;
    // A plane that comes down to this height splashes, and if it still
    // lives, dies there.
    bool EndsInWater = false;
    float WaterHeight = 0.0f;

    static void Describe(kit::TypeBuilder<UnitPlaneData>& type);
};

// One attack of a model with an ordinary blueprint gun (the weapons build
// it): the controller class that runs it ("EnemyAttackController",
// "AimAttackController", "HomingProjectileController" or
// "PlaneBombController"), where on the model the gun sits (Euler angles in
// degrees), the gun's and the ammunition's blueprint identifiers, and the
// attack's timing and stat overrides.
struct UnitAttackData {
    std::string Controller;
    engine::Vector3 Position{0.0f};
    engine::Vector3 Rotation{0.0f};
    std::string GunType;
    std::string AmmoType;
    Weapons::AttackConfiguration AttackConfiguration;

    static void Describe(kit::TypeBuilder<UnitAttackData>& type);
};

// One unit model as the designers author it, one file under "Units/": its
// values, and the template builder ("Template") that lays out its
// components from them.
struct UnitModelData {
    std::string Template;
    ::Game::UnitType UnitType = ::Game::UnitType::None;
    UnitBehaviour Behaviour = UnitBehaviour::Enemy;
    UnitNavigationSpace NavigationSpace = UnitNavigationSpace::Naval;
    bool IsLandingSpot = false;
    int32_t HealthPoints = 0;
    UnitTuningData Tuning;
    std::vector<UnitColliderData> Colliders;
    // Ships: the hull's size (x across, y up, z along), which the footprint
    // in the navigation map is measured from, and the bow point.
    engine::Vector3 HullSize{0.0f};
    engine::Vector3 StemPosition{0.0f};
    // Planes: their movers and their end. The hull size, where set, is the
    // size of the plane's body.
    UnitPlaneData Plane;
    // The values of the static and special kinds that read them.
    SubmarineModelData Submarine;
    IcebergModelData Iceberg;
    PortModelData Port;
    SpawnerModelData Spawner;
    // The destroyers' artillery and how their behaviours act.
    ArtilleryModelData Artillery;
    ShootBackModelData ShootBack;
    RamModelData Ram;
    // The gun turrets of a ship that fires back at the player.
    std::vector<EnemyGunModelData> Guns;
    // The hit reactions and crews of ships, the paratroopers planes carry,
    // and a paratrooper's own fall.
    DeckCargoModelData DeckCargo;
    CrewModelData Crew;
    ParatrooperReleaseModelData Paratroopers;
    ParatrooperModelData Paratrooper;
    // Its attacks with blueprint guns, in the order they are added.
    std::vector<UnitAttackData> Attacks;

    static void Describe(kit::TypeBuilder<UnitModelData>& type);
};

} // namespace Game::Units
