/*
 * Registers the names of the aim limit types for reflection and JSON. The data nests: a
 * RotationConstraint holds a pair of axis constraints, and each of those holds the object it turns
 * and a pair of angles.
 */
#include "game/battle/weapons/aim/RotationConstraint.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<RotationType>& e) {
    e.Name("Game.Weapons.RotationType");
    e.Values({{RotationType::GunBody, "GunBody"}, {RotationType::Camera, "Camera"}, {RotationType::Vehicle, "Vehicle"}});
}

void AxisRotationConstraint::Describe(kit::TypeBuilder<AxisRotationConstraint>& type) {
    using C = AxisRotationConstraint;
    type.Name("Game.Weapons.AxisRotationConstraint");
    // The key is a literal of its own, so renaming the member does not change it.
    type.Field("RotationType", &C::RotationType).Json("RotationType");
    type.Field("RotationIntervals", &C::RotationIntervals).Json("RotationIntervals");
}

void RotationConstraint::Describe(kit::TypeBuilder<RotationConstraint>& type) {
    using C = RotationConstraint;
    type.Name("Game.Weapons.RotationConstraint");
    type.Field("RotationConstraints", &C::RotationConstraints).Json("RotationConstraints");
}

} // namespace Game::Weapons
