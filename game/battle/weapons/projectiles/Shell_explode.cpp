/*
 * Runs the flak shell's flight. A launch clears the exploded flag and starts the fuse timer and an
 * end-of-frame target check; the timer, the check or a collision then leads to Explode. The check
 * and the explosion share one target list, which CheckTargets rebuilds, and the damage goes out as
 * one signal per listed holder. The flag turns later triggers of the same flight into no-ops. The
 * subscriptions and the despawn hook capture the shell itself, so they are dropped both after a
 * despawn and on destruction.
 */
#include "game/battle/weapons/projectiles/Shell_explode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/services/particles/IParticleReference.h"
#include "game/core/services/particles/ParticleManager.h"
#include "game/core/util/scene/TransformData.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Layer n is bit n: 128 + 256 + 2048 = 2432. Renumbering a layer stops the build here instead of
// leaving the check looking at the wrong objects.
static_assert(Shell_explode::TargetMask == ((1 << Core::PhysicsLayers::Plane) | (1 << Core::PhysicsLayers::Ship) |
                                            (1 << Core::PhysicsLayers::EnemyProjectile)),
              "the flak shell looks for planes, ships and enemy projectiles");

// Truncated toward zero, unlike the contact projectiles' rounding; a stat
// below 0 deals nothing and one past the range the most there is.
uint32_t TruncatedDamage(float damage) {
    // Negated so that a NaN, for which the comparison is false, also ends up as 0.
    if (!(damage > 0.0f)) {
        return 0;
    }
    // As a float the maximum 4294967295 rounds up to 4294967296, which is already out of range.
    // Hence >= and not >: casting that value would be undefined.
    if (damage >= static_cast<float>(std::numeric_limits<uint32_t>::max())) {
        return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(damage);
}

// The nearest health holder on the collider's object or up its parents,
// without the list a hierarchy search collects: the check runs every frame
// of every shell in the air.
IHaveHealthPoints* HolderOf(const engine::Collider& collider) {
    for (engine::Transform* at = collider.transform(); at != nullptr; at = at->parent()) {
        // Colliders on different children of a unit resolve to the same pointer here, which is
        // what lets CheckTargets list the unit once.
        if (auto* holder = at->gameObject()->GetComponent<IHaveHealthPoints>()) {
            return holder;
        }
    }
    return nullptr;
}

void Detach(engine::FeedbackPlayer* feedback) {
    if (feedback != nullptr) {
        feedback->transform()->SetParent(nullptr);
    }
}

} // namespace

void Shell_explode::Inject(kit::DiContainer& container) {
    ProjectileBase::Inject(container);
    *_particleManager = container.TryResolve<Core::ParticleManager>();
}

void Shell_explode::Awake() {
    // Without a mission context nothing is injected here, and _particleManager may stay null;
    // Explode checks for that.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    Detach(explodeFeedback.Get());
    Detach(shotFeedback.Get());
    ConfigManager* config = ConfigManager::Instance();
    // Read once, when the shell is made: if the configuration is not ready by then, the shell
    // keeps its radius of 25 through its later launches too.
    if (config != nullptr && config->InitFinished() && config->Get<CoreGameConfiguration>().UseNewPlaneMovementSystem) {
        _explosionRadius = NewPlaneMovementExplosionRadius;
    }
    // A check lists at most one holder per buffer slot, so the list never has to grow during the
    // flight.
    _overlappedTargets->reserve(BufferSize);
}

void Shell_explode::DataReceived() {
    if (!cam) {
        cam = engine::Camera::main();
    }
    if (engine::FeedbackPlayer* feedback = shotFeedback.Get()) {
        engine::Camera* camera = cam.Get();
        feedback->PlayFeedbacks(camera != nullptr ? camera->transform()->position() : transform()->position(), 1.0f);
    }
}

// The flag is cleared at launch and not at despawn, so HasExploded still answers for the last
// flight while the shell rests in the pool. Ending the old checks first keeps a relaunch from
// running two fuses.
void Shell_explode::OnLaunched() {
    *_hasExploded = false;
    EndChecks();
    *_explodeTimer = kit::Observables::Timer(FuseSeconds).Subscribe([this](int64_t) { Explode(false); });
    *_targetCheckUpdate =
        kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t) { CheckTargetsAndExplodeNearPlanes(); });
}

bool Shell_explode::CheckTargets() {
    std::vector<IHaveHealthPoints*>& targets = *_overlappedTargets;
    targets.clear();
    std::array<engine::Collider*, BufferSize>& buffer = *_collisionBuffer;
    // The span limits one check to 32 colliders, counted before duplicates are dropped: a unit
    // with several colliders takes several slots.
    const int found = engine::Physics::OverlapSphereNonAlloc(transform()->position(), _explosionRadius,
                                                             std::span<engine::Collider*>(buffer), TargetMask);
    bool planeFound = false;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        IHaveHealthPoints* holder = collider != nullptr ? HolderOf(*collider) : nullptr;
        // A unit with several colliders in the radius is one target.
        if (holder == nullptr || std::find(targets.begin(), targets.end(), holder) != targets.end()) {
            continue;
        }
        targets.push_back(holder);
        // Once a plane is found the cast is skipped, but the loop goes on, because the explosion
        // needs the holders that come after it as well.
        planeFound = planeFound || dynamic_cast<Units::PlaneGameUnit*>(holder) != nullptr;
    }
    return planeFound;
}

void Shell_explode::CheckTargetsAndExplodeNearPlanes() {
    if (CheckTargets()) {
        Explode(false);
    }
}

void Shell_explode::OnCollided(const engine::Collision& collision) {
    static_cast<void>(collision);
    Explode(true);
}

// Overlapping a trigger volume does not set the shell off; only a solid collision does.
void Shell_explode::OnTriggered(engine::Collider* collider) { static_cast<void>(collider); }

void Shell_explode::Explode(bool shouldCheckForTargets) {
    if (*_hasExploded) {
        return;
    }
    *_hasExploded = true;
    // A strike comes between two end-of-frame checks, after the shell has moved, so the list is
    // rebuilt at the point of impact. The fuse passes false and uses the list the last check left.
    if (shouldCheckForTargets) {
        CheckTargets();
    }
    EndChecks();
    // Taken once, so that the damage data, the feedback and the particles share one burst point.
    const engine::Vector3 position = transform()->position();
    if (kit::SignalBus* bus = SignalBus()) {
        const uint32_t damage = TruncatedDamage(GetStatValue(ProjectileStatType::Damage));
        // A copy: a destroyed target's handlers may run another check of
        // this shell's list before the walk ends.
        const std::vector<IHaveHealthPoints*> targets = *_overlappedTargets;
        for (IHaveHealthPoints* target : targets) {
            auto info = std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(position, damage),
                                                              target, OwnerRef::Of(static_cast<IProjectile*>(this)));
            bus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
        }
    }
    if (engine::FeedbackPlayer* feedback = explodeFeedback.Get()) {
        feedback->PlayFeedbacks(position, 1.0f);
    }
    if (Core::ParticleManager* particles = *_particleManager) {
        if (std::shared_ptr<Core::IParticleReference> effect = particles->PlayParticle(explosionParticleId)) {
            const float scale = ExplosionScale();
            effect->WithInitialTransformData(Util::Helpers::TransformData(
                        position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), engine::Vector3(scale)))
                .WithLifeTime(1.0f);
        }
    }
    DeSpawnAtEndOfFrame();
}

float Shell_explode::ExplosionScale() const {
    const engine::Camera* camera = cam.Get();
    if (camera == nullptr) {
        return shortRangeExplosionFactor;
    }
    const float distance = engine::Vectors::Distance(camera->transform()->position(), transform()->position());
    // The limit itself still counts as near: at exactly 1000 the factor is 10, beyond it 30.
    return distance > distanceOfLongRangeExplosion ? longRangeExplosionFactor : shortRangeExplosionFactor;
}

void Shell_explode::DeSpawnAtEndOfFrame() {
    kit::MainLoop& loop = kit::MainLoop::Require();
    // The per-frame check runs at the end of the frame already: its
    // explosion leaves in that same frame.
    if (loop.InPhase() && loop.CurrentPhase() == kit::Phase::EndOfFrame) {
        DeSpawn();
        return;
    }
    *_endOfFrameDeSpawn = loop.AddHook(kit::Phase::EndOfFrame, kit::PhaseOrder::Streams, [this] {
        // Resetting the hook destroys this very closure: only the copy of
        // the pointer is used after it.
        Shell_explode* shell = this;
        // Reset before DeSpawn, so the hook is already gone when PostDeSpawn resets it again.
        shell->_endOfFrameDeSpawn->Reset();
        shell->DeSpawn();
    });
}

void Shell_explode::EndChecks() {
    _explodeTimer->Dispose();
    _targetCheckUpdate->Dispose();
}

// Dropping the hook matters when the shell leaves before the frame ends: a pending despawn would
// otherwise cut short its next launch. Clearing the list keeps pointers to this flight's targets
// out of the next one.
void Shell_explode::PostDeSpawn() {
    EndChecks();
    _endOfFrameDeSpawn->Reset();
    _overlappedTargets->clear();
}

void Shell_explode::OnDestroy() {
    ProjectileBase::OnDestroy();
    EndChecks();
    _endOfFrameDeSpawn->Reset();
}

} // namespace Game::Weapons
