/*
 * Flies a shell through three points computed once per shot and reports how the flight ends. Fire
 * plays the launch sound, then AnimateProjectile works out the points and the duration and hands
 * them to CurveShellEffects::Fly. OnTriggerEnter can cut the flight short through
 * CurveShellEffects::Meet; the two paths share _hitting, which says whether a hit is still due.
 * Listeners belong on Exploded after Create and before Fire, because Create clears them.
 */
#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/CurveShellEffects.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

BluePrintCurveProjectileBase::BluePrintCurveProjectileBase(const BluePrintCurveProjectileBase& other) = default;
BluePrintCurveProjectileBase::~BluePrintCurveProjectileBase() = default;

void BluePrintCurveProjectileBase::SetParts(const Parts& parts) {
    _contactWaterParticle = parts.ContactWaterParticle;
    _waterContactSfx = parts.WaterContactSfx;
    _audioSource = parts.AudioSource;
    projectileSfx = parts.ProjectileSfx;
}

engine::Transform* BluePrintCurveProjectileBase::ShellTransform() {
    engine::Transform* cached = Transform();
    return cached != nullptr ? cached : transform();
}

// Resets what an earlier use left behind: its listeners and the hitting flag. The arc stats are
// untouched and come separately through UpdateStat.
void BluePrintCurveProjectileBase::Create(engine::Vector3 position, engine::Quaternion rotation) {
    engine::Transform* shell = ShellTransform();
    shell->SetPosition(position);
    shell->SetRotation(rotation);
    _exploded->Clear();
    *_hitting = false;
}

void BluePrintCurveProjectileBase::Deactivate() { _exploded->Clear(); }

void BluePrintCurveProjectileBase::Fire(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed,
                                        engine::Vector3 nozzlePosition, float distanceToDirectShot,
                                        std::function<void()> playerHit) {
    PlaySfx(projectileSfx.Get());
    AnimateProjectile(toPlayer, playerPos, bulletSpeed, nozzlePosition, distanceToDirectShot, std::move(playerHit));
}

void BluePrintCurveProjectileBase::PlaySfx(engine::AudioClip* sfx) {
    CurveShellEffects::PlaySfx(_audioSource.Get(), sfx, _pitchRange, _volumeRange);
}

void BluePrintCurveProjectileBase::AnimateProjectile(bool willHitTarget, engine::Vector3 targetPosition,
                                                     float bulletSpeed, engine::Vector3 spawningPosition,
                                                     float distanceToDirectShot, std::function<void()> onTargetHit) {
    engine::Transform* shell = ShellTransform();
    engine::Vector3 target = targetPosition;
    if (!willHitTarget) {
        // A miss comes down at sea level beyond the target, seen from the shell.
        const engine::Vector3 toShell = shell->position() - targetPosition;
        const float length = glm::length(toShell);
        // A shell sitting on the aim point has no direction to extend, so the zero vector stands
        // in and the miss ends at the aim point's x and z, before scatter.
        const engine::Vector3 away = length < 1e-5f ? engine::Vector3(0.0f) : toShell / length;
        // With the shell at (0, 0, 0) and the aim at (0, 0, 200), away is (0, 0, -1) and the miss
        // moves out to (0, 0, 210).
        target = targetPosition - away * MissDistance;
        target.y = 0.0f;
    }
    // Read before the shell is moved to the muzzle: the flight's distance is measured from where
    // the shell stood, not from spawningPosition.
    const engine::Vector3 kept = shell->position();

    kit::EngineRandom& random = kit::EngineRandom::Shared();
    float scatterX = 0.0f;
    float scatterZ = 0.0f;
    if (!willHitTarget) {
        scatterX = random.Range(-MissScatterX, MissScatterX);
        scatterZ = random.Range(-MissScatterZ, MissScatterZ);
    }
    const float height = random.Range(_statData.MinimumCurveHeight(), _statData.MaximumCurveHeight());
    const float swing = random.Range(-_statData.SwingRange(), _statData.SwingRange());

    shell->SetPosition(spawningPosition);
    const engine::Vector3 end(target.x + scatterX, target.y, target.z + scatterZ);
    // The raise is target.y plus the drawn height, on top of the midpoint. From a muzzle at y 6 to
    // an end at y 2 with height 5, the middle lies at 4 + 2 + 5 = 11. The swing shifts it along
    // world x, whatever the direction of fire.
    const engine::Vector3 middle = (spawningPosition + end) * 0.5f + engine::Vector3(0.0f, target.y + height, 0.0f) +
                                   engine::Vector3(swing, 0.0f, 0.0f);
    *_flightPath = {spawningPosition, middle, end};

    // The scatter does not lengthen the flight.
    const float distance = glm::length(target - kept);
    // A gun without a speed has been refused before it fires; a shell fired
    // anyway lands at once rather than dividing by zero.
    *_flightDuration = bulletSpeed > 0.0f ? distance / bulletSpeed : 0.0f;
    *_flewArc = distance > distanceToDirectShot;
    *_hitting = willHitTarget;
    // Stays empty for a miss, so onTargetHit is dropped and can't run.
    std::function<void()> landed;
    if (willHitTarget) {
        engine::Ref<BluePrintCurveProjectileBase> self(this);
        // The flag is cleared before the hit runs, so a handler that asks IsHitting gets false.
        // The hit itself still runs if the shell has been destroyed by then.
        landed = [self, hit = std::move(onTargetHit)] {
            if (BluePrintCurveProjectileBase* live = self.Get()) {
                *live->_hitting = false;
            }
            if (hit) {
                hit();
            }
        };
    }
    CurveShellEffects::Fly(shell, *_flightPath, *_flightDuration, *_flewArc, std::move(landed));
}

void BluePrintCurveProjectileBase::OnTriggerEnter(engine::Collider* other) {
    CurveShellEffects::Splash splash;
    splash.Source = _audioSource.Get();
    splash.Sfx = _waterContactSfx.Get();
    splash.PitchRange = _pitchRange;
    splash.VolumeRange = _volumeRange;
    splash.Particle = _contactWaterParticle;
    engine::Ref<BluePrintCurveProjectileBase> self(this);
    // The callback may run later, once a splash has played, so it goes through a Ref and does
    // nothing if the shell is gone. A true result means the flight was stopped and no hit is due
    // any more.
    const bool stopped = CurveShellEffects::Meet(other, _oceanTag, ShellTransform(), *_hitting, splash, *_splash, [self] {
        if (BluePrintCurveProjectileBase* shell = self.Get()) {
            shell->_exploded->SafeInvoke();
        }
    });
    if (stopped) {
        *_hitting = false;
    }
}

// Tweens and splash tasks are stopped while the shell's own members still stand; the base teardown
// comes last.
void BluePrintCurveProjectileBase::OnDestroy() {
    kit::Tweens::Kill(ShellTransform());
    _splash->KillAll();
    _exploded->Clear();
    BlueprintObjectBase::OnDestroy();
}

} // namespace Game::Weapons
