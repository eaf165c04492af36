/*
 * Runs an enemy turret from a repeating tween sequence. StartShooting stores the target and hit
 * callback, looks up the settings and builds one cycle of shots and a reload pause; each shot
 * callback enters Shoot, which turns the turret and passes the next nozzle to OneShot. OneShot
 * tests the line of sight, takes a shell from the provider, draws hit or miss and fires. Shells
 * report back through lambdas that hold the provider directly but the gun only by a checked
 * reference, since a shell can still be flying when its gun is gone.
 */
#include "game/battle/weapons/enemy/EnemyGunBase.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/weapons/enemy/GunNozzleParticle.h"
#include "game/battle/weapons/projectiles/ICurveBasedProjectile.h"
#include "game/battle/weapons/projectiles/IEnemyGunProjectileProvider.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/scene/Constants.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

EnemyGunBase::EnemyGunBase(const EnemyGunBase& other) = default;
EnemyGunBase::~EnemyGunBase() = default;

// Either lookup may come back null: without a provider OneShot fires nothing, and without a config
// FindConfiguration turns to the shared instance.
void EnemyGunBase::Inject(kit::DiContainer& container) {
    _projectileProvider = container.TryResolve<IEnemyGunProjectileProvider>();
    _config = container.TryResolve<ConfigManager>();
}

void EnemyGunBase::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void EnemyGunBase::OnDestroy() {
    StopShooting();
    kit::Tweens::Kill(transform());
}

std::string EnemyGunBase::Framed(const std::string& message) const {
    engine::Transform* parent = transform()->parent();
    const std::string parentName = parent != nullptr ? parent->gameObject()->name() : std::string();
    return "<color=#BAD5C8>[Enemy Gun]: [" + parentName + " -> " + gameObject()->name() + "] " + message + "</color>";
}

void EnemyGunBase::SetGunId(const std::string& gunId) {
    _gunId = gunId;
    if (!_gunId.empty()) {
        return;
    }
    engine::Transform* parent = transform()->parent();
    kit::Log::Warning((parent != nullptr ? parent->gameObject()->name() : std::string()) + " => " +
                      gameObject()->name() + " gun id is not assigned");
    _gunId = std::string(Core::Constants::DefaultEnemyGunId);
}

// A section handed in by UseConfiguration wins. Otherwise the config manager is asked, but only
// once its loading has finished; until then there is no section and the result is null.
const EnemyGunBase::Configuration* EnemyGunBase::FindConfiguration() const {
    if (*_configuration != nullptr) {
        return *_configuration;
    }
    ConfigManager* config = _config != nullptr ? _config : ConfigManager::Instance();
    return config != nullptr && config->InitFinished() ? &config->Get<Configuration>() : nullptr;
}

// The outer optional tells whether the lookup was made, the inner one whether it gave usable
// settings. A failure is stored too, which is why its error is logged once and not at every shot.
// The configuration must therefore be ready before the first call.
const EnemyGunBase::Settings* EnemyGunBase::GunSettings() {
    if (!_gunSettings->has_value()) {
        const Configuration* configuration = FindConfiguration();
        const Settings* found = configuration != nullptr ? configuration->GetGunSettings(_gunId) : nullptr;
        if (found == nullptr) {
            kit::Log::Error(Framed("No gun settings for the gun id \"" + _gunId + "\": the gun does not shoot"));
            *_gunSettings = std::optional<Settings>();
        } else if (found->RpmFireRate <= 0 || found->BurstCount < 1) {
            // A rate of 0 would make the shots' interval infinite, a burst of
            // none a loop of nothing: neither can fire.
            kit::Log::Error(Framed("The gun settings \"" + _gunId + "\" fire " + std::to_string(found->BurstCount) +
                                   " shots a burst at " + std::to_string(found->RpmFireRate) +
                                   " rounds a minute: the gun does not shoot"));
            *_gunSettings = std::optional<Settings>();
        } else {
            *_gunSettings = std::optional<Settings>(*found);
        }
    }
    const std::optional<Settings>& settings = **_gunSettings;
    return settings.has_value() ? &*settings : nullptr;
}

bool EnemyGunBase::IsShooting() const { return _shootingSequence->IsActive(); }

// Replaces any running cycle, also when the new settings turn out unusable, so two sequences never
// fire the same gun. The nozzles start again from the first.
void EnemyGunBase::StartShooting(IHaveColliders* target, HitCallback onHit) {
    *_target = target;
    *_onHit = std::move(onHit);
    const Settings* settings = GunSettings();
    StopShooting();
    *_nozzleIndex = 0;
    if (settings == nullptr) {
        return;
    }
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(this);
    const float interval = 60.0f / static_cast<float>(settings->RpmFireRate);
    engine::Ref<EnemyGunBase> self(this);
    // The interval comes before each shot, so the first one is not immediate. With 4 shots at 240
    // rounds a minute the interval is 60 / 240 = 0.25 s: shots fall at 0.25, 0.5, 0.75 and 1.0 s.
    // A reload of 2 s makes a cycle of 3 s, and the next burst begins at 3.25 s.
    for (int32_t shot = 0; shot < settings->BurstCount; ++shot) {
        sequence.AppendInterval(interval);
        sequence.AppendCallback([self] {
            if (EnemyGunBase* gun = self.Get()) {
                gun->Shoot();
            }
        });
    }
    *_reloadTime = kit::EngineRandom::Shared().Range(settings->ReloadTimeMin, settings->ReloadTimeMax);
    sequence.AppendInterval(*_reloadTime);
    sequence.SetLoops(-1);
    *_shootingSequence = sequence;
}

void EnemyGunBase::StopShooting() {
    if (_shootingSequence->IsActive()) {
        _shootingSequence->Kill();
    }
}

engine::Vector3 EnemyGunBase::AimPoint(const IHaveColliders& target) {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const engine::Collider* collider : target.Colliders()) {
        if (collider != nullptr) {
            sum += collider->bounds().center;
            ++count;
        }
    }
    // Without a usable collider there is no mean to take, and dividing by the count would divide
    // by zero; the target's own position stands in.
    if (count == 0) {
        engine::Transform* at = target.Transform();
        return at != nullptr ? at->position() : engine::Vector3(0.0f);
    }
    return sum / static_cast<float>(count);
}

// One collider in view is enough, and a target without colliders is never seen. The direction and
// length are taken from the gun itself while the ray starts SightRaise higher, so it runs parallel
// to the line between them, 2 units above it.
bool EnemyGunBase::CanSee(const IHaveColliders& target) const {
    const engine::Vector3 gun = transform()->position();
    const engine::Vector3 origin = gun + engine::Vector3(0.0f, SightRaise, 0.0f);
    const std::vector<engine::Collider*>& colliders = target.Colliders();
    for (const engine::Collider* collider : colliders) {
        if (collider == nullptr) {
            continue;
        }
        const engine::Vector3 toCollider = collider->transform()->position() - gun;
        const float distance = glm::length(toCollider);
        if (distance < 1e-5f) {
            return true;
        }
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, toCollider / distance, hit, distance, SightMask,
                                      engine::QueryTriggerInteraction::Ignore) ||
            hit.collider == nullptr) {
            return true;
        }
        // Any collider of the target counts, not just the one aimed at, so the target's parts do
        // not hide each other.
        for (const engine::Collider* own : colliders) {
            if (own == hit.collider) {
                return true;
            }
        }
        // With the gun at y = 6 the limit is 6 + 5.5 = 11.5: an obstacle whose top is at 10 lets
        // the shot go, one reaching 14 blocks it.
        if (hit.collider->bounds().max().y < gun.y + SightClearance) {
            return true;
        }
    }
    return false;
}

void EnemyGunBase::TurnTowards(engine::Vector3 point) {
    engine::Vector3 flat = point - transform()->position();
    // Dropping the height keeps the turn about the vertical axis. A target straight above or below
    // then leaves no direction to face, hence the check that follows.
    flat.y = 0.0f;
    if (glm::length(flat) < 1e-5f) {
        return;
    }
    // A turn can outlast the gap between shots, so the old one is ended before the new one starts;
    // otherwise both would drive the same rotation.
    kit::Tweens::Kill(transform());
    engine::TransformTweens::DORotateQuaternion(transform(), engine::Rotations::LookRotation(flat), TurnDuration);
}

void EnemyGunBase::Shoot() {
    const Settings* settings = GunSettings();
    IHaveColliders* target = _target->Get();
    if (settings == nullptr || target == nullptr || gunNozzles.empty()) {
        return;
    }
    TurnTowards(AimPoint(*target));
    const int index = *_nozzleIndex;
    // An emptied nozzle slot costs its turn but does not stop the rotation: the index moves on
    // after the shot whether or not anything was fired.
    if (GunNozzleParticle* nozzle = gunNozzles[static_cast<size_t>(index)].Get()) {
        OneShot(*nozzle, settings->Accuracy);
    }
    *_nozzleIndex = (index + 1) % static_cast<int>(gunNozzles.size());
}

void EnemyGunBase::OneShot(GunNozzleParticle& nozzle, float accuracy) {
    IHaveColliders* target = _target->Get();
    const Settings* settings = GunSettings();
    if (target == nullptr || settings == nullptr || _projectileProvider == nullptr) {
        return;
    }
    if (!CanSee(*target)) {
        kit::Log::Info("[Enemy Guns] [$" + gameObject()->name() + "] player is not in line of sight. Returning");
        return;
    }
    const engine::Vector3 from = nozzle.transform()->position();
    ICurveBasedProjectile* shell = _projectileProvider->Spawn(gunType, from, engine::Rotations::identity);
    if (shell == nullptr) {
        return;
    }
    IEnemyGunProjectileProvider* provider = _projectileProvider;
    const EnemyGunType type = gunType;
    // Captures the provider and not the gun, so the shell finds its way back even after the gun is
    // destroyed. The type is copied for the same reason.
    shell->Exploded() += [provider, shell, type] { provider->Despawn(shell, type); };

    // The draw is a whole number from 0 to 99 and equality counts as a hit: accuracy 0.5 gives 50,
    // which the 51 numbers from 0 to 50 satisfy.
    const bool hit = accuracy * 100.0f >= static_cast<float>(kit::EngineRandom::Shared().Range(0, 100));
    const float damage = settings->DamagePerShot;
    engine::Ref<EnemyGunBase> self(this);
    // A hitting shell ends at the target and never meets the sea on its own:
    // it goes back to the provider once it has hit, or the pool would lose
    // one shell for every hit.
    auto onTargetHit = [self, provider, shell, type, damage] {
        // The damage was copied when the shell was fired, so only the callback depends on the gun
        // still being there; the return to the provider below happens either way.
        if (EnemyGunBase* gun = self.Get(); gun != nullptr && *gun->_onHit) {
            (*gun->_onHit)(damage);
        }
        provider->Despawn(shell, type);
    };
    shell->Fire(hit, AimPoint(*target), settings->BulletSpeed, from, settings->ShotDistance, onTargetHit);
    nozzle.PlayFireParticle();
}

} // namespace Game::Weapons
