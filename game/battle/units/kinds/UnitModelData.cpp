/*
 * Registers the unit model types with the reflection system, giving each field a name and the JSON
 * key it is stored under. Each string stands apart from the C++ member it points to: renaming a
 * member leaves authored files readable, while changing a Json string changes the key they must
 * use. A field added to one of these structs needs its own line here to be reachable by name.
 * UnitModelData nests the other types, so their descriptions together shape one unit file.
 */
#include "game/battle/units/kinds/UnitModelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

void Describe(kit::EnumBuilder<UnitColliderShape>& e) {
    e.Name("Game.Units.UnitColliderShape");
    e.Value(UnitColliderShape::Box, "Box");
    e.Value(UnitColliderShape::Sphere, "Sphere");
    e.Value(UnitColliderShape::Capsule, "Capsule");
}

// AddCollider reads the fields its Shape needs and passes over the rest: a Sphere takes Center and
// Radius, and a Size or Height given with it has no effect. IsTrigger applies to all three shapes,
// and BuildShip skips trigger capsules when it looks for the hurt box.
void UnitColliderData::Describe(kit::TypeBuilder<UnitColliderData>& type) {
    type.Name("Game.Units.UnitColliderData");
    type.Field("Shape", &UnitColliderData::Shape).Json("Shape");
    type.Field("Center", &UnitColliderData::Center).Json("Center");
    type.Field("Size", &UnitColliderData::Size).Json("Size");
    type.Field("Radius", &UnitColliderData::Radius).Json("Radius");
    type.Field("Height", &UnitColliderData::Height).Json("Height");
    type.Field("Direction", &UnitColliderData::Direction).Json("Direction");
    type.Field("IsTrigger", &UnitColliderData::IsTrigger).Json("IsTrigger");
    type.Field("LandingSpot", &UnitColliderData::LandingSpot).Json("LandingSpot");
}

void UnitTuningData::Describe(kit::TypeBuilder<UnitTuningData>& type) {
    type.Name("Game.Units.UnitTuningData");
    type.Field("Mass", &UnitTuningData::Mass).Json("Mass");
    type.Field("Drag", &UnitTuningData::Drag).Json("Drag");
    type.Field("AngularDrag", &UnitTuningData::AngularDrag).Json("AngularDrag");
    type.Field("ForwardForce", &UnitTuningData::ForwardForce).Json("ForwardForce");
    type.Field("TurningForce", &UnitTuningData::TurningForce).Json("TurningForce");
    // Used twice for a ship: as the cap on its rigid body and again in the handling values given
    // to ShipGameUnit.
    type.Field("MaxAngularVelocity", &UnitTuningData::MaxAngularVelocity).Json("MaxAngularVelocity");
    type.Field("MaxTurningAngle", &UnitTuningData::MaxTurningAngle).Json("MaxTurningAngle");
    // AddBody compares the whole vector with zero, so a single nonzero component makes all three
    // apply; an authored inertia therefore needs all of them.
    type.Field("Inertia", &UnitTuningData::Inertia).Json("Inertia");
}

void UnitPlaneData::Describe(kit::TypeBuilder<UnitPlaneData>& type) {
    type.Name("Game.Units.UnitPlaneData");
    // Speed, TiltAmount and StartTime go to BezierMover; the next three go to
    // PlaneMovementHandler. BuildPlane adds both movers, so a plane needs both sets of values.
    type.Field("Speed", &UnitPlaneData::Speed).Json("Speed");
    type.Field("TiltAmount", &UnitPlaneData::TiltAmount).Json("TiltAmount");
    type.Field("StartTime", &UnitPlaneData::StartTime).Json("StartTime");
    type.Field("MaxMovementSpeed", &UnitPlaneData::MaxMovementSpeed).Json("MaxMovementSpeed");
    type.Field("MaxAngularSpeed", &UnitPlaneData::MaxAngularSpeed).Json("MaxAngularSpeed");
    type.Field("RotationSmoothTime", &UnitPlaneData::RotationSmoothTime).Json("RotationSmoothTime");
    type.Field("ShatterOnDeath", &UnitPlaneData::ShatterOnDeath).Json("ShatterOnDeath");
    type.Field("RequestDooberVfx", &UnitPlaneData::RequestDooberVfx).Json("RequestDooberVfx");
    type.Field("EndsInWater", &UnitPlaneData::EndsInWater).Json("EndsInWater");
    type.Field("WaterHeight", &UnitPlaneData::WaterHeight).Json("WaterHeight");
}

void UnitAttackData::Describe(kit::TypeBuilder<UnitAttackData>& type) {
    type.Name("Game.Units.UnitAttackData");
    type.Field("Controller", &UnitAttackData::Controller).Json("Controller");
    type.Field("Position", &UnitAttackData::Position).Json("Position");
    type.Field("Rotation", &UnitAttackData::Rotation).Json("Rotation");
    type.Field("GunType", &UnitAttackData::GunType).Json("GunType");
    type.Field("AmmoType", &UnitAttackData::AmmoType).Json("AmmoType");
    type.Field("AttackConfiguration", &UnitAttackData::AttackConfiguration).Json("AttackConfiguration");
}

void UnitModelData::Describe(kit::TypeBuilder<UnitModelData>& type) {
    type.Name("Game.Units.UnitModelData");
    // UnitModelKinds::Find compares kind names exactly, case included: "Ship" gives BuildShip,
    // "ship" gives null.
    type.Field("Template", &UnitModelData::Template).Json("Template");
    type.Field("UnitType", &UnitModelData::UnitType).Json("UnitType");
    type.Field("Behaviour", &UnitModelData::Behaviour).Json("Behaviour");
    // For a plain CoreGameUnit this also decides whether there is a body: only Naval and Aerial
    // get one, so Tuning does nothing in the other spaces.
    type.Field("NavigationSpace", &UnitModelData::NavigationSpace).Json("NavigationSpace");
    // Passed to the unit as a whole, unlike a collider's LandingSpot, which puts that one collider
    // on a marked child object.
    type.Field("IsLandingSpot", &UnitModelData::IsLandingSpot).Json("IsLandingSpot");
    type.Field("HealthPoints", &UnitModelData::HealthPoints).Json("HealthPoints");
    type.Field("Tuning", &UnitModelData::Tuning).Json("Tuning");
    // The order counts for ships: the first capsule that is no trigger becomes the hurt box, so a
    // second one listed after it does not.
    type.Field("Colliders", &UnitModelData::Colliders).Json("Colliders");
    // BuildShip scales a cube by it and takes z as the ship's Length, so 8, 6, 60 gives a ship 60
    // long. For a plane, all zeros leave the body's cube unscaled.
    type.Field("HullSize", &UnitModelData::HullSize).Json("HullSize");
    type.Field("StemPosition", &UnitModelData::StemPosition).Json("StemPosition");
    type.Field("Plane", &UnitModelData::Plane).Json("Plane");
    type.Field("Submarine", &UnitModelData::Submarine).Json("Submarine");
    type.Field("Iceberg", &UnitModelData::Iceberg).Json("Iceberg");
    type.Field("Port", &UnitModelData::Port).Json("Port");
    type.Field("Spawner", &UnitModelData::Spawner).Json("Spawner");
    type.Field("Artillery", &UnitModelData::Artillery).Json("Artillery");
    type.Field("ShootBack", &UnitModelData::ShootBack).Json("ShootBack");
    type.Field("Ram", &UnitModelData::Ram).Json("Ram");
    type.Field("Guns", &UnitModelData::Guns).Json("Guns");
    type.Field("DeckCargo", &UnitModelData::DeckCargo).Json("DeckCargo");
    type.Field("Crew", &UnitModelData::Crew).Json("Crew");
    type.Field("Paratroopers", &UnitModelData::Paratroopers).Json("Paratroopers");
    type.Field("Paratrooper", &UnitModelData::Paratrooper).Json("Paratrooper");
    type.Field("Attacks", &UnitModelData::Attacks).Json("Attacks");
}

} // namespace Game::Units
