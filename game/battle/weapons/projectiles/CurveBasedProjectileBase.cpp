/*
 * Flies a pooled enemy shell from the gun's nozzle to the player, or past them for a miss. Fire
 * plays the shot, then AnimateProjectile picks three path points and hands them to
 * CurveShellEffects::Fly. From there the flight ends through the tween's end callback or through a
 * trigger contact that stops it, and both clear the shared `_hitting` flag. Create has to run
 * before Fire, because the aim and the flight time are measured from the position it sets, not
 * from the nozzle.
 */
#include "game/battle/weapons/projectiles/CurveBasedProjectileBase.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/CurveShellEffects.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

CurveBasedProjectileBase::CurveBasedProjectileBase(const CurveBasedProjectileBase& other) = default;
CurveBasedProjectileBase::~CurveBasedProjectileBase() = default;

void CurveBasedProjectileBase::SetParts(const Parts& parts) {
    _contactWaterParticle = parts.ContactWaterParticle;
    _waterContactSfx = parts.WaterContactSfx;
    _audioSource = parts.AudioSource;
    projectileSfx = parts.ProjectileSfx;
}

bool CurveBasedProjectileBase::IsActive() const { return gameObject()->activeSelf(); }

void CurveBasedProjectileBase::Create(engine::Vector3 startingPosition, engine::Quaternion startingRotation) {
    transform()->SetPosition(startingPosition);
    transform()->SetRotation(startingRotation);
    // Whoever listens to Exploded has to subscribe after Create, since the event is emptied here
    // for the new use.
    _exploded->Clear();
    *_hitting = false;
}

void CurveBasedProjectileBase::Deactivate() { _exploded->Clear(); }

void CurveBasedProjectileBase::PlaySfx(engine::AudioClip* clip) {
    CurveShellEffects::PlaySfx(_audioSource.Get(), clip, _pitchRange, _volumeRange);
}

void CurveBasedProjectileBase::Fire(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed,
                                    engine::Vector3 nozzlePosition, float distanceToDirectShot,
                                    std::function<void()> playerHit) {
    PlaySfx(projectileSfx.Get());
    AnimateProjectile(toPlayer, playerPos, bulletSpeed, nozzlePosition, distanceToDirectShot, std::move(playerHit));
}

void CurveBasedProjectileBase::AnimateProjectile(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed,
                                                 engine::Vector3 nozzlePosition, float distanceToDirectShot,
                                                 std::function<void()> playerHit) {
    engine::Transform* shell = transform();
    engine::Vector3 aim = playerPos;
    if (!toPlayer) {
        // A miss moves the aim away from the shell, beyond the player. With the shell at z = 0 and
        // the player at z = 30 on the same line, unit.z is -1 and the aim lands at z = 40. A shell
        // standing on the aim has no direction; the zero vector avoids the division and leaves the
        // scatter alone to make the miss.
        const engine::Vector3 fromAim = shell->position() - aim;
        const float length = glm::length(fromAim);
        const engine::Vector3 unit = length > 1e-5f ? fromAim / length : engine::Vector3(0.0f);
        aim.x -= MissDistance * unit.x;
        aim.z -= MissDistance * unit.z;
    }
    // Has to be read before the shell is set to the nozzle below, as the distance is measured from
    // here.
    const engine::Vector3 start = shell->position();

    kit::EngineRandom& random = kit::EngineRandom::Shared();
    float offsetX = 0.0f;
    float offsetZ = 0.0f;
    if (!toPlayer) {
        offsetX = random.Range(-MissScatterX, MissScatterX);
        offsetZ = random.Range(-MissScatterZ, MissScatterZ);
    }
    const float height = random.Range(projectileCurveHeight.x, projectileCurveHeight.y);
    const float swing = random.Range(-swingRange, swingRange);

    shell->SetPosition(nozzlePosition);
    const engine::Vector3 end(aim.x + offsetX, EndDepth, aim.z + offsetZ);
    // Halfway point, lifted and swung: nozzle (0, 2, 0), end (0, -0.5, 40), height 3 and swing 1
    // give (1, 3.75, 20). The swing runs along the world's X axis whatever the heading, so it
    // bends a flight along Z sideways but only shifts the middle of one along X.
    const engine::Vector3 middle =
        (nozzlePosition + end) * 0.5f + engine::Vector3(0.0f, height, 0.0f) + engine::Vector3(swing, 0.0f, 0.0f);
    *_flightPath = {nozzlePosition, middle, end};

    // The scatter is left out, while the miss distance is already in `aim`. A start at (0, 0, 0)
    // and an aim at z = 40 with speed 20 fly for 2 s. A speed of zero or less gives a duration of
    // 0 instead of a division, and a distance equal to `distanceToDirectShot` still flies
    // straight.
    const float distance = glm::length(engine::Vector3(aim.x, 0.0f, aim.z) - start);
    *_flightDuration = bulletSpeed > 0.0f ? distance / bulletSpeed : 0.0f;
    *_flewArc = distance > distanceToDirectShot;
    *_hitting = toPlayer;
    // Stays empty for a miss, so `playerHit` is dropped there.
    std::function<void()> landed;
    if (toPlayer) {
        // The callback may find the shell gone, so it looks it up again through the Ref; `hit`
        // runs either way, after the flag is cleared.
        engine::Ref<CurveBasedProjectileBase> self(this);
        landed = [self, hit = std::move(playerHit)] {
            if (CurveBasedProjectileBase* live = self.Get()) {
                *live->_hitting = false;
            }
            if (hit) {
                hit();
            }
        };
    }
    CurveShellEffects::Fly(shell, *_flightPath, *_flightDuration, *_flewArc, std::move(landed));
}

void CurveBasedProjectileBase::OnTriggerEnter(engine::Collider* other) {
    CurveShellEffects::Splash splash;
    splash.Source = _audioSource.Get();
    splash.Sfx = _waterContactSfx.Get();
    splash.PitchRange = _pitchRange;
    splash.VolumeRange = _volumeRange;
    splash.Particle = _contactWaterParticle;
    engine::Ref<CurveBasedProjectileBase> self(this);
    const bool stopped = CurveShellEffects::Meet(other, _oceanTag, transform(), *_hitting, splash, *_splash, [self] {
        if (CurveBasedProjectileBase* shell = self.Get()) {
            shell->_exploded->SafeInvoke();
        }
    });
    // A stopped flight never reaches its end callback, so the flag has to be cleared here.
    if (stopped) {
        *_hitting = false;
    }
}

// The flight and the waiting splash both work on this shell, so they are ended with it.
void CurveBasedProjectileBase::OnDestroy() {
    kit::Tweens::Kill(transform());
    _splash->KillAll();
    _exploded->Clear();
}

} // namespace Game::Weapons
