/*
 * Fires salvos of shells from a ship's barrels at a target transform. Requests wait in a queue
 * that gives up a salvo only while the turrets' constraints are active at full weight, so fire
 * queued before the turrets are aimed starts when the aiming tween completes. A salvo runs one
 * coroutine per barrel and ends when they have all ended; then the queue is looked at again.
 * Shells are made at the first salvo and reused, matched to barrels by index. One barrel, drawn at
 * random, shoots at the target itself and carries the caller's callback, while the others land
 * short and scattered.
 */
#include "game/battle/units/behaviours/ShipArtileryController.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/constraints/LookAtConstraint.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/units/behaviours/ShipProjectileView.h"
#include "game/core/util/tasks/TasksUtil.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/WhenAll.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Units {
namespace {

// Lifts the whole line-of-fire ray above the straight line from ship to target, not just its far
// end.
constexpr float LineOfFireRaise = 2.0f;
constexpr float BlockMargin = 0.5f;
// Shells end at this world height whatever the height of the target.
constexpr float WaterEndHeight = -0.5f;
constexpr float AimStartDelayMax = 0.5f;
// Half-widths of the scatter along the world axes, drawn only for barrels that are not the aimed
// one: up to 4 either way in x and 2 in z.
constexpr float ScatterX = 4.0f;
constexpr float ScatterZ = 2.0f;
// Chords a Catmull-Rom segment of a shell's arc is measured with.
constexpr int ArcResolution = 3;

// A turret's weight tweened to `end`; a turret that went changes nothing.
kit::Tweener WeightTween(engine::Ref<engine::LookAtConstraint> turret, float end, float duration) {
    // The turret is held by Ref and looked up at each step, because it can be destroyed while the
    // tween is still running.
    auto weight = [turret] { return turret ? turret->weight() : 0.0f; };
    auto setWeight = [turret](float value) {
        if (turret) {
            turret->SetWeight(value);
        }
    };
    return kit::Tweens::To<float>(weight, setWeight, end, duration);
}

} // namespace

// A copy is a new battery: its own turrets and shells, nothing queued.
ShipArtileryController::ShipArtileryController(const ShipArtileryController& other)
    : engine::MonoBehaviour(other),
      _shootingDelayRange(other._shootingDelayRange),
      _turretRotateSpeed(other._turretRotateSpeed),
      _projectileSpeed(other._projectileSpeed),
      _shootCurveHeight(other._shootCurveHeight),
      _directShotThreshold(other._directShotThreshold),
      _projectile(other._projectile),
      _lookAtConstraints(other._lookAtConstraints),
      _shootParticles(other._shootParticles) {}

ShipArtileryController::~ShipArtileryController() = default;

// The lists belong together by index: one shell is made per entry of the constraints and barrel i
// fires shell i, so a barrel with no constraint at its index gets no shell.
void ShipArtileryController::SetParts(const Parts& parts) {
    _projectile = parts.Projectile;
    _lookAtConstraints.assign(parts.LookAtConstraints.begin(), parts.LookAtConstraints.end());
    _shootParticles.assign(parts.ShootParticles.begin(), parts.ShootParticles.end());
}

void ShipArtileryController::OnDestroy() {
    KillLookAt();
    _salvos->KillAll();
    if (*_fireCTS) {
        (*_fireCTS)->Cancel();
    }
    // The shells stand loose in the scene; they go with their battery, and
    // none keeps a callback into whoever fired it.
    for (engine::Ref<ShipProjectileView>& shell : *_projectiles) {
        if (ShipProjectileView* view = shell.Get()) {
            view->OnWaterHit = nullptr;
            engine::Object::Destroy(view->gameObject());
        }
    }
    _projectiles->clear();
    _fireQueue->clear();
}

bool ShipArtileryController::IsLookAtActive() const {
    // Without this check an empty list would count as aimed, since all_of is true for an empty
    // range.
    if (_lookAtConstraints.empty()) {
        return false;
    }
    return std::all_of(_lookAtConstraints.begin(), _lookAtConstraints.end(),
                       [](const engine::Ref<engine::LookAtConstraint>& constraint) {
                           // The exact comparison with 1 holds because the aiming tween's
                           // completion sets the weight to exactly 1. A turret that is gone counts
                           // as not aimed.
                           return constraint && constraint->constraintActive() && constraint->weight() == 1.0f;
                       });
}

// Entries keep their index, so a turret that is gone appears as null and callers must check for
// it.
std::vector<engine::LookAtConstraint*> ShipArtileryController::GunObjects() const {
    std::vector<engine::LookAtConstraint*> guns;
    guns.reserve(_lookAtConstraints.size());
    for (const engine::Ref<engine::LookAtConstraint>& constraint : _lookAtConstraints) {
        guns.push_back(constraint.Get());
    }
    return guns;
}

std::vector<ShipProjectileView*> ShipArtileryController::Projectiles() const {
    std::vector<ShipProjectileView*> shells;
    shells.reserve(_projectiles->size());
    for (const engine::Ref<ShipProjectileView>& shell : *_projectiles) {
        shells.push_back(shell.Get());
    }
    return shells;
}

void ShipArtileryController::SetTarget(engine::Transform* target) {
    *_target = target;
    for (engine::Ref<engine::LookAtConstraint>& constraint : _lookAtConstraints) {
        if (engine::LookAtConstraint* live = constraint.Get()) {
            live->AddSource(engine::ConstraintSource{engine::Ref<engine::Transform>(target), 1.0f});
        }
    }
}

// Each of the `count` entries is a whole salvo, not a single shell, and each carries its own copy
// of the callback. With the turrets not yet aimed, the entries stay queued until ActivateLookAt's
// sequence completes.
void ShipArtileryController::EnqueueFire(engine::Transform* target, int count, std::function<void()> onShotComplete) {
    SetTarget(target);
    for (int i = 0; i < count; ++i) {
        _fireQueue->emplace_back([this, onShotComplete] { FireArtillery(onShotComplete); });
    }
    CheckFireQueue();
}

void ShipArtileryController::CheckFireQueue() {
    if (!IsLookAtActive() || _fireQueue->empty()) {
        return;
    }
    // The salvo is taken out of the queue before it runs, so code that clears the queue or takes
    // the next entry meanwhile does not touch the function being called.
    std::function<void()> salvo = std::move(_fireQueue->front());
    _fireQueue->pop_front();
    salvo();
}

void ShipArtileryController::KillLookAt() {
    if (_lookAtSeq->IsActive()) {
        _lookAtSeq->Kill();
    }
    *_lookAtSeq = kit::Sequence();
}

// Brings the turrets from rest onto the target, all in parallel. `_turretRotateSpeed` is used as a
// duration, so a larger value turns them more slowly: at 2, with start delays of up to 0.5 s, the
// last turret is aimed after at most 2.5 s.
void ShipArtileryController::ActivateLookAt() {
    KillLookAt();
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(this);
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    for (engine::Ref<engine::LookAtConstraint>& constraint : _lookAtConstraints) {
        if (!constraint) {
            continue;
        }
        constraint->SetWeight(0.0f);
        constraint->SetConstraintActive(true);
        engine::Ref<engine::LookAtConstraint> turret = constraint;
        // Ends on exactly 1, the value IsLookAtActive compares with; a weight just below it would
        // hold the queue back.
        auto aimed = [turret] {
            if (turret) {
                turret->SetWeight(1.0f);
            }
        };
        sequence.Insert(0.0f, WeightTween(turret, 1.0f, _turretRotateSpeed)
                                  .SetDelay(random.Range(0.0f, AimStartDelayMax))
                                  .OnComplete(aimed));
    }
    sequence.OnComplete([this] { CheckFireQueue(); });
    *_lookAtSeq = sequence;
}

// The reverse of ActivateLookAt, without the random delays. The constraint is switched off only
// once its weight has reached 0, so the turret eases out instead of jumping.
void ShipArtileryController::DeactivateLookAt() {
    KillLookAt();
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(this);
    for (engine::Ref<engine::LookAtConstraint>& constraint : _lookAtConstraints) {
        if (!constraint) {
            continue;
        }
        constraint->SetWeight(1.0f);
        engine::Ref<engine::LookAtConstraint> turret = constraint;
        auto rested = [turret] {
            if (turret) {
                turret->SetWeight(0.0f);
                turret->SetConstraintActive(false);
            }
        };
        sequence.Insert(0.0f, WeightTween(turret, 0.0f, _turretRotateSpeed).OnComplete(rested));
    }
    sequence.OnComplete([this] { CheckFireQueue(); });
    *_lookAtSeq = sequence;
}

// Barrels still in their delay do not fire. Shells already in the air fly on, but without their
// callback, so whoever asked for the fire hears nothing more from them.
void ShipArtileryController::StopFire() {
    if (*_fireCTS) {
        (*_fireCTS)->Cancel();
    }
    for (engine::Ref<ShipProjectileView>& shell : *_projectiles) {
        if (ShipProjectileView* view = shell.Get()) {
            view->OnWaterHit = nullptr;
        }
    }
    DeactivateLookAt();
    _fireQueue->clear();
}

// Without a shell to copy the list stays empty, so the next salvo tries again and logs again.
void ShipArtileryController::InstantiateProjectiles() {
    ShipProjectileView* original = _projectile.Get();
    if (original == nullptr) {
        kit::Log::Error("The artillery of " + gameObject()->name() + " has no shell to fire");
        return;
    }
    for (engine::Ref<engine::LookAtConstraint>& constraint : _lookAtConstraints) {
        // A turret that is gone still gets its shell, placed at the ship, so that the later shells
        // keep their indices.
        const engine::Vector3 at = constraint ? constraint->transform()->position() : transform()->position();
        engine::GameObject* copy =
            engine::Object::Instantiate(original->gameObject(), at, engine::Rotations::identity);
        // Shells wait inactive until ShootProjectile shows them; Fire takes an active shell as one
        // still in flight.
        copy->SetActive(false);
        _projectiles->emplace_back(copy->GetComponent<ShipProjectileView>());
    }
}

void ShipArtileryController::FireArtillery(std::function<void()> onWaterHit) {
    if (_shootParticles.empty()) {
        if (!*_reportedNoBarrels) {
            *_reportedNoBarrels = true;
            kit::Log::Error("The artillery of " + gameObject()->name() + " has no barrels and never fires");
        }
        return;
    }
    _salvos->Run(Salvo(std::move(onWaterHit)), "ShipArtileryController.Salvo");
}

kit::Task<> ShipArtileryController::Salvo(std::function<void()> onWaterHit) {
    if (_projectiles->empty()) {
        InstantiateProjectiles();
    }
    const int barrels = static_cast<int>(_shootParticles.size());
    // Only this barrel receives the callback, so a salvo does not report once per barrel.
    const int aimed = kit::EngineRandom::Shared().Range(0, barrels);
    const kit::CancellationToken token = Core::TasksUtil::RefreshToken(*_fireCTS);
    std::vector<kit::Task<>> shots;
    shots.reserve(static_cast<size_t>(barrels));
    for (int i = 0; i < barrels; ++i) {
        const bool isAimed = i == aimed;
        shots.push_back(Fire(i, isAimed, isAimed ? onWaterHit : std::function<void()>(), token));
    }
    // Waits for the slowest barrel, including its shell's flight, before the next queued salvo is
    // considered.
    co_await kit::WhenAll(std::move(shots));
    CheckFireQueue();
}

kit::Task<> ShipArtileryController::Fire(int index, bool toPlayer, std::function<void()> onWaterHit,
                                         kit::CancellationToken token) {
    const float delay = kit::EngineRandom::Shared().Range(_shootingDelayRange.Min, _shootingDelayRange.Max);
    // Starts as true so that an exception from the wait, which leaves it unassigned, also ends the
    // shot.
    bool cancelled = true;
    try {
        cancelled = co_await kit::Delay(delay, kit::DelayType::Realtime, kit::Phase::Update, token)
                        .SuppressCancellationThrow();
    } catch (...) {
        // Whatever stopped the wait, this barrel does not fire.
    }
    if (cancelled) {
        co_return;
    }
    // Read after the delay, so a target changed during the wait is the one shot at, and one that
    // has gone stops the shot.
    engine::Transform* target = _target->Get();
    if (target == nullptr) {
        co_return;
    }

    // The line of fire: something standing taller than the arc can clear
    // takes the shot.
    const engine::Vector3 ship = transform()->position();
    const engine::Vector3 toTarget = target->position() - ship;
    const float distance = glm::length(toTarget);
    // With ship and target at the same point there is no direction to normalise, so the check is
    // skipped.
    if (distance > 1e-5f) {
        engine::RaycastHit hit;
        const engine::Vector3 origin = ship + engine::Vector3(0.0f, LineOfFireRaise, 0.0f);
        if (engine::Physics::Raycast(origin, toTarget / distance, hit, distance, LayerMask,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider != nullptr) {
            // Measured with the greatest arc height, whatever height this shot draws later. With
            // the ship at y 0 and a maximum of 10, an obstacle whose top is at 10.5 or higher
            // stops the shot, with no muzzle effect and no callback; a lower one is ignored.
            const float clearance = ship.y + std::max(_shootCurveHeight.Min, _shootCurveHeight.Max) + BlockMargin;
            if (hit.collider->bounds().max().y >= clearance) {
                co_return;
            }
        }
    }

    if (index >= 0 && index < static_cast<int>(_shootParticles.size())) {
        if (engine::ParticleSystem* muzzle = _shootParticles[static_cast<size_t>(index)].Get()) {
            // The object may still be active from the last shot, when switching it on alone would
            // change nothing.
            muzzle->gameObject()->SetActive(false);
            muzzle->gameObject()->SetActive(true);
        }
    }
    ShootProjectile(index, toPlayer, std::move(onWaterHit));

    engine::Ref<ShipProjectileView> shell;
    if (index >= 0 && index < static_cast<int>(_projectiles->size())) {
        shell = (*_projectiles)[static_cast<size_t>(index)];
    }
    if (!shell) {
        kit::Log::Warning("Projectile view is already destryoed");
        co_return;
    }
    // The shell is checked again after every frame because it can be destroyed during the wait.
    // Cancelling ends the wait but leaves the shell flying.
    while (shell && shell->IsActive() && !token.IsCancellationRequested()) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
}

void ShipArtileryController::ShootProjectile(int index, bool toPlayer, std::function<void()> onWaterHit) {
    engine::Transform* target = _target->Get();
    if (target == nullptr || index < 0 || index >= static_cast<int>(_shootParticles.size()) ||
        index >= static_cast<int>(_projectiles->size())) {
        return;
    }
    engine::ParticleSystem* muzzle = _shootParticles[static_cast<size_t>(index)].Get();
    ShipProjectileView* shell = (*_projectiles)[static_cast<size_t>(index)].Get();
    if (muzzle == nullptr || shell == nullptr) {
        return;
    }

    const engine::Vector3 ship = transform()->position();
    engine::Vector3 aim = target->position();
    if (!toPlayer) {
        // The other barrels fall short, towards the ship.
        const engine::Vector3 back = ship - aim;
        // Guards the division: a target at the ship's own position gives no direction, and the aim
        // then stays where it is.
        const float length = glm::length(back);
        const engine::Vector3 toShip = length > 1e-5f ? back / length : engine::Vector3(0.0f);
        aim.x += ShortFall * toShip.x;
        aim.z += ShortFall * toShip.z;
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    float scatterX = 0.0f;
    float scatterZ = 0.0f;
    if (!toPlayer) {
        scatterX = random.Range(-ScatterX, ScatterX);
        scatterZ = random.Range(-ScatterZ, ScatterZ);
    }
    const float height = random.Range(_shootCurveHeight.Min, _shootCurveHeight.Max);

    const engine::Vector3 start = muzzle->transform()->position();
    engine::Transform* shellTransform = shell->transform();
    // A shell still flying from a stopped salvo is taken over.
    kit::Tweens::Kill(shellTransform);
    // Placed at the muzzle before it is shown, so it does not appear where its last flight ended.
    shellTransform->SetPosition(start);
    shell->gameObject()->SetActive(true);
    // Assigned for every barrel, also when empty, so a reused shell does not keep the callback of
    // an earlier salvo.
    shell->OnWaterHit = std::move(onWaterHit);

    const engine::Vector3 end(aim.x + scatterX, WaterEndHeight, aim.z + scatterZ);
    // The arc's top lies over the midpoint, raised from the mean height of both ends: from a
    // muzzle at y 3 with a height of 10, it is (3 - 0.5) / 2 + 10 = 11.25.
    const engine::Vector3 middle((start.x + end.x) / 2.0f, (start.y + WaterEndHeight) / 2.0f + height,
                                 (start.z + end.z) / 2.0f);
    *_projectileVector = {start, middle, end};

    // Measured from the ship rather than the muzzle, and before scatter, so scatter does not alter
    // the flight time. A flight of 120 at speed 40 takes 3 s.
    const float flight = glm::length(engine::Vector3(aim.x, 0.0f, aim.z) - ship);
    const float duration = _projectileSpeed > 0.0f ? flight / _projectileSpeed : 0.0f;
    if (flight > _directShotThreshold) {
        engine::PathOptions options;
        options.resolution = ArcResolution;
        engine::TransformTweens::DOPath(shellTransform, {start, middle, end}, duration, options);
    } else {
        // At the threshold or nearer the shell goes straight to its end point, and the drawn
        // height plays no part.
        engine::TransformTweens::DOMove(shellTransform, end, duration);
    }
}

} // namespace Game::Units
