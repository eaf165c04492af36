/*
 * Turns the guns below a unit towards one shared point ahead of it, once, one frame after the
 * start. Injection supplies the stat lookup, Start launches the aiming task, and that task reads
 * each gun's muzzle velocity and rotates its mount. The lookup, the task and its cancellation
 * source live in the shared state, so destruction can stop an aiming that is still waiting.
 */
#include "game/battle/weapons/enemy/GunConvergenceHandlerComponent.h"

#include <memory>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game::Weapons {

namespace {

// The shot's time to the point, as the guns have always been aimed: three
// quarters of the distance over the muzzle velocity.
constexpr float FlightShare = 0.75f;

} // namespace

void GunConvergenceHandlerComponent::Inject(kit::DiContainer& container) {
    // May leave a null, which ends the aiming without turning a gun; the flag below is set even
    // then, so Start does not inject again.
    _state->statHandler = container.TryResolve<StatHandler>();
    _state->injected = true;
}

void GunConvergenceHandlerComponent::Start() {
    if (!_state->injected && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    _state->tasks.Run(Converge(), "GunConvergenceHandlerComponent.Converge");
}

void GunConvergenceHandlerComponent::OnDestroy() {
    // Cancelled before the kill, so a task resumed after this point sees its token and leaves the
    // mounts alone.
    _state->cts.Cancel();
    _state->tasks.KillAll();
}

kit::Task<> GunConvergenceHandlerComponent::Converge() {
    Units::CoreGameUnit* unit = gameObject()->GetComponentInParent<Units::CoreGameUnit>(true);
    if (unit == nullptr) {
        co_return;
    }
    _state->cts = kit::CancellationTokenSource();
    const kit::CancellationToken token = _state->cts.Token();
    co_await kit::NextFrame();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    StatHandler* stats = _state->statHandler;
    if (stats == nullptr) {
        co_return;
    }
    const std::vector<IGun*> guns = gameObject()->GetComponentsInChildren<IGun>(true);
    engine::Transform* unitTransform = unit->transform();
    // Measured after the frame's wait from the unit's own origin, not from each gun, so mounts to
    // either side turn inwards.
    const engine::Vector3 point = unitTransform->position() + unitTransform->forward() * convergeDistance;
    const engine::Vector3 gravity = engine::Physics::gravity();
    const OwnerRef owner = OwnerRef::Of(unit);
    for (IGun* gun : guns) {
        // Only the first ammunition type and its first projectile decide the aim; a gun without
        // ammunition is skipped.
        const IGunData* data = gun != nullptr ? gun->ObjectData() : nullptr;
        if (data == nullptr || data->AvailableAmmunitionTypes.empty() || !data->AvailableAmmunitionTypes.front()) {
            continue;
        }
        const std::vector<ProjectileBlueprint*>& projectiles = data->AvailableAmmunitionTypes.front()->Projectiles();
        if (projectiles.empty() || projectiles.front() == nullptr) {
            // The guns after it keep their authored aim.
            co_return;
        }
        const float velocity = stats->GetValueFor(owner, *projectiles.front(), ProjectileStatType::MuzzleVelocity);
        engine::Transform* mount = gun->Transform();
        if (velocity <= 0.0f || mount == nullptr) {
            // A shot that never arrives has no drop to allow for; the aim
            // would not be a number.
            continue;
        }
        // At a distance of 200 and a velocity of 500 this is 0.75 * 200 / 500 = 0.3 seconds.
        const float time = FlightShare * convergeDistance / velocity;
        // Subtracting a downward gravity raises the aim: 10 down over 0.3 seconds lifts it by 3.
        const engine::Vector3 aim = point - gravity * time - mount->position();
        // A zero vector is passed on as it is, since normalizing it would divide by zero.
        mount->SetRotation(engine::Rotations::LookRotation(glm::length(aim) > 0.0f ? glm::normalize(aim) : aim));
    }
}

} // namespace Game::Weapons
