#pragma once

#include <functional>

#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneMovementSystemAbHandler.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"

namespace Game::Units::testing {

// What planes attack or circle in these tests: a scene object with health.
class SquadTarget final : public engine::MonoBehaviour, public Weapons::Testing::TestHealthReceiver {};

// Planes of the newer movement (the spline mover taken off, as the A/B
// choice does for them), on the plane rig's stepped engine.
struct PlaneSquadRig : PlaneRig {
    PlaneSquadRig() = default;
    explicit PlaneSquadRig(engine::Engine& external, const std::function<void(kit::DiContainer&)>& bind = {})
        : PlaneRig(external, bind) {}

    // At `position`, its nose along the yaw `heading`, kinematic until
    // something sets it flying.
    PlaneGameUnit* Plane(engine::Vector3 position, float heading = 0.0f) {
        PlaneGameUnit* plane = MakePlane(Model(100.0f), {}, position);
        plane->UseNewMovementSystem = true;
        plane->gameObject()->GetComponentInChildren<PlaneMovementSystemAbHandler>(true)->HandleAb();
        plane->transform()->SetRotation(engine::Rotations::Euler(0.0f, heading, 0.0f));
        return plane;
    }
    // The same, flying at `speed` along its nose.
    PlaneGameUnit* FlyingPlane(engine::Vector3 position, float heading = 0.0f, float speed = 40.0f) {
        PlaneGameUnit* plane = Plane(position, heading);
        Movement(*plane).SetIsActive(true);
        Movement(*plane).Rigidbody()->SetVelocity(plane->transform()->forward() * speed);
        return plane;
    }
    static PlaneMovementHandler& Movement(const PlaneGameUnit& plane) {
        return *plane.gameObject()->GetComponentInChildren<PlaneMovementHandler>(true);
    }
    static SquadTarget* Target(engine::Vector3 position, int health = 100) {
        auto* target = engine::GameObject::Create("Target")->AddComponent<SquadTarget>();
        target->transform()->SetPosition(position);
        target->baseHealth = health;
        target->currentHealth = health;
        return target;
    }
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / Dt + 0.5f)); }
};

} // namespace Game::Units::testing
