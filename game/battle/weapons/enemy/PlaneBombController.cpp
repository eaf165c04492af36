/*
 * Decides from the horizontal distance and heading to the target whether bombs may go, and after a
 * launch replaces the velocity of the bombs. Each bomb with a body gets its own random landing
 * point at the target's height, and DropVelocity turns that point into a horizontal speed. Without
 * a target nothing is fired or redirected.
 */
#include "game/battle/weapons/enemy/PlaneBombController.h"

#include <cmath>

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons {

bool PlaneBombController::CanFire() {
    engine::Transform* target = TargetTransform();
    if (target == nullptr) {
        return false;
    }
    const engine::Vector3 toTarget = target->position() - Transform()->position();
    const engine::Vector2 flat(toTarget.x, toTarget.z);
    // Compared squared, which spares the root; height plays no part, and exactly 500 units still
    // passes.
    if (glm::dot(flat, flat) > MaxDistanceSquared) {
        return false;
    }
    const engine::Vector3 forward = Transform()->forward();
    // Angle() is 0 when either direction has no length: straight above the
    // target, or flying straight up or down, a bomb may go.
    return engine::Vectors::Angle(engine::Vector2(forward.x, forward.z), flat) <= MaxAngle;
}

engine::Vector3 PlaneBombController::DropVelocity(engine::Vector3 from, engine::Vector3 landing,
                                                  engine::Vector3 gravity) {
    const engine::Vector3 d = landing - from;
    const float g = engine::Vectors::Magnitude(gravity);
    // A fall of 100 under 9.81 takes sqrt(200 / 9.81) = 4.515 s, so a landing point 30 away in x
    // needs 30 / 4.515 = 6.64 units a second.
    const float fallTime = g > 0.0f ? std::sqrt(2.0f * std::abs(d.y) / g) : 0.0f;
    // Written as a negation so that NaN is caught as well as zero; either would spoil the
    // divisions below.
    if (!(fallTime > 0.0f) || !std::isfinite(fallTime)) {
        return engine::Vector3(0.0f);
    }
    return engine::Vector3(d.x / fallTime, 0.0f, d.z / fallTime);
}

void PlaneBombController::OnProjectilesLaunched(std::span<IProjectile* const> projectiles) {
    engine::Transform* target = TargetTransform();
    if (target == nullptr) {
        return;
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    for (IProjectile* projectile : projectiles) {
        auto* bomb = dynamic_cast<ProjectileBase*>(projectile);
        engine::Rigidbody* body = bomb != nullptr ? bomb->Rigidbody() : nullptr;
        if (body == nullptr) {
            continue;
        }
        const engine::Vector3 position = bomb->transform()->position();
        const float v = random.Value();
        const engine::Vector3 direction =
            engine::Rotations::AngleAxis(random.Range(0.0f, 360.0f), engine::Vectors::up) * engine::Vectors::forward;
        // The radius is drawn evenly, not the area, so landing points lie denser towards the inner
        // edge of each band.
        const float radius =
            v <= CloseShare ? random.Range(0.0f, CloseRadius) : random.Range(RingInnerRadius, RingOuterRadius);
        const engine::Vector3 landing = target->position() + radius * direction;
        body->SetVelocity(DropVelocity(position, landing, engine::Physics::gravity()));
        const float a = random.Value();
        const float b = random.Value();
        body->SetAngularVelocity(engine::Vector3(MaxTumble * a, MaxTumble * b, 0.0f));
    }
}

} // namespace Game::Weapons
