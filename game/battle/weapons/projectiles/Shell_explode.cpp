#include "game/battle/weapons/projectiles/Shell_explode.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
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

// The layers the fuse looks at: the units' and the enemies' projectiles'.
int TargetMask() {
    return (1 << Core::PhysicsLayers::Ship) | (1 << Core::PhysicsLayers::EnemyProjectile);
}

bool IsPlane(const engine::Collider& collider) {
    const auto* unit = collider.gameObject()->GetComponentInParent<Units::CoreGameUnit>(true);
    return unit != nullptr && unit->NavigationSpace() == Units::UnitNavigationSpace::Aerial;
}

} // namespace

void Shell_explode::Inject(kit::DiContainer& container) {
    ProjectileBase::Inject(container);
    _state->particleManager = container.TryResolve<Core::ParticleManager>();
    using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    auto* config = container.TryResolve<ConfigManager>();
    const bool newPlaneMovement =
        config != nullptr && config->InitFinished() && config->Get<CoreGameConfiguration>().UseNewPlaneMovementSystem;
    _state->explosionRadius = newPlaneMovement ? NewPlaneMovementExplosionRadius : ExplosionRadius;
}

void Shell_explode::DataReceived() {
    if (!cam) {
        cam = engine::Camera::main();
    }
    if (engine::FeedbackPlayer* shot = shotFeedback.Get()) {
        const engine::Camera* camera = cam.Get();
        shot->PlayFeedbacks(camera ? camera->transform()->position() : transform()->position(), 1.0f);
    }
}

void Shell_explode::OnLaunched() {
    _state->exploded = false;
    EndFuse();
    _state->explodeTimer = kit::Observables::Timer(FuseSeconds).Subscribe([this](int64_t) { Explode(false); });
    _state->targetCheckUpdate = kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t) {
        if (CheckTargets()) {
            Explode(false);
        }
    });
}

void Shell_explode::OnCollided(const engine::Collision& collision) {
    static_cast<void>(collision);
    Explode(true);
}

void Shell_explode::OnTriggered(engine::Collider* collider) { static_cast<void>(collider); }

void Shell_explode::PostDeSpawn() {
    EndFuse();
    _state->deSpawnAtFrameEnd.Dispose();
    _state->overlappedTargets.clear();
}

void Shell_explode::OnDestroy() {
    ProjectileBase::OnDestroy();
    EndFuse();
    _state->deSpawnAtFrameEnd.Dispose();
}

void Shell_explode::EndFuse() {
    _state->explodeTimer.Dispose();
    _state->targetCheckUpdate.Dispose();
}

bool Shell_explode::CheckTargets() {
    std::vector<IHaveHealthPoints*>& targets = _state->overlappedTargets;
    targets.clear();
    std::array<engine::Collider*, MaxTargets> buffer{};
    const int found =
        engine::Physics::OverlapSphereNonAlloc(transform()->position(), _state->explosionRadius, buffer, TargetMask());
    bool plane = false;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        auto* target = collider ? collider->gameObject()->GetComponentInParent<IHaveHealthPoints>(true) : nullptr;
        if (target == nullptr) {
            continue;
        }
        // A unit with several colliders is one target.
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
            targets.push_back(target);
        }
        plane = plane || IsPlane(*collider);
    }
    return plane;
}

void Shell_explode::Explode(bool shouldCheckForTargets) {
    if (_state->exploded) {
        return;
    }
    _state->exploded = true;
    if (shouldCheckForTargets) {
        CheckTargets();
    }
    EndFuse();
    ToggleCollisionDetection(false);
    const engine::Vector3 position = transform()->position();
    if (kit::SignalBus* bus = SignalBus()) {
        // Truncated, not rounded as a contact's damage is.
        const auto damage = static_cast<uint32_t>(std::max(0.0f, GetStatValue(ProjectileStatType::Damage)));
        const std::vector<IHaveHealthPoints*> targets = _state->overlappedTargets;
        for (IHaveHealthPoints* target : targets) {
            auto info = std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(position, damage),
                                                              target, OwnerRef::Of(static_cast<IProjectile*>(this)));
            bus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
        }
    }
    if (engine::FeedbackPlayer* explosion = explodeFeedback.Get()) {
        explosion->PlayFeedbacks(position, 1.0f);
    }
    if (Core::ParticleManager* particles = _state->particleManager) {
        const engine::Camera* camera = cam.Get();
        const bool far = camera != nullptr &&
                         glm::length(camera->transform()->position() - position) > DistanceOfLongRangeExplosion;
        const float scale = far ? LongRangeExplosionFactor : ShortRangeExplosionFactor;
        if (std::shared_ptr<Core::IParticleReference> effect = particles->PlayParticle(ExplosionParticleId)) {
            effect->WithInitialTransformData(Util::Helpers::TransformData(
                                                 position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), engine::Vector3(scale)))
                .WithLifeTime(1.0f);
        }
    }
    _state->deSpawnAtFrameEnd = kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t) {
        _state->deSpawnAtFrameEnd.Dispose();
        DeSpawn();
    });
}

} // namespace Game::Weapons
