/*
 * Plays an enemy shell's sounds, flies it as a tween sequence and decides what a touched surface
 * does to that flight. Fly and Meet work together through the shell's transform, which is the
 * sequence's target and the handle Meet kills it by, so both need the same one. The wait for a
 * splash goes on after Meet returns, in the caller's task group, whose owner has to end it when
 * the shell goes.
 */
#include "game/battle/weapons/projectiles/CurveShellEffects.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

CurveShellEffects::Surface CurveShellEffects::SurfaceOf(const engine::Collider* other, const std::string& oceanTag) {
    if (other == nullptr) {
        return Surface::Other;
    }
    // Land is tested first, so it wins even if `oceanTag` were the land tag as well.
    if (other->CompareTag(LandTag)) {
        return Surface::Land;
    }
    return other->CompareTag(oceanTag) ? Surface::Water : Surface::Other;
}

void CurveShellEffects::PlaySfx(engine::AudioSource* source, engine::AudioClip* clip, engine::Vector2 pitchRange,
                                engine::Vector2 volumeRange) {
    if (source == nullptr) {
        return;
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    source->pitch = random.Range(pitchRange.x, pitchRange.y);
    source->volume = random.Range(volumeRange.x, volumeRange.y);
    source->PlayOneShot(clip);
}

kit::Sequence CurveShellEffects::Fly(engine::Transform* shell, const std::array<engine::Vector3, 3>& path,
                                     float duration, bool arc, std::function<void()> onHit) {
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(shell);
    if (arc) {
        engine::PathOptions options;
        options.resolution = PathResolution;
        sequence.Append(engine::TransformTweens::DOPath(shell, {path[0], path[1], path[2]}, duration, options));
    } else {
        // The middle point is unused here, so the height and swing put into it have no effect on a
        // direct shot.
        sequence.Append(engine::TransformTweens::DOMove(shell, path[2], duration));
    }
    if (onHit) {
        sequence.AppendCallback(std::move(onHit));
    }
    return sequence;
}

bool CurveShellEffects::Meet(const engine::Collider* other, const std::string& oceanTag, engine::Transform* shell,
                             bool hittingFlight, const Splash& splash, kit::TaskGroup& tasks,
                             std::function<void()> explode) {
    const Surface surface = SurfaceOf(other, oceanTag);
    // Has to come before the kill, so that an ignored contact leaves the tween running. A miss
    // touching water goes on to the splash; a hitting flight touching water returns false; on land
    // both are stopped.
    if (surface == Surface::Other || (surface == Surface::Water && hittingFlight)) {
        return false;
    }
    // Killed first, so that no tween still moves the shell when `explode` runs.
    kit::Tweens::Kill(shell);
    if (surface == Surface::Land) {
        // Called unchecked, so `explode` must not be empty; an empty std::function throws when
        // called.
        explode();
        return true;
    }
    PlaySfx(splash.Source, splash.Sfx, splash.PitchRange, splash.VolumeRange);
    if (engine::ParticleSystem* particle = splash.Particle.Get()) {
        particle->Play(true);
    }
    tasks.Run(AwaitSplash(splash.Particle, std::move(explode)), "CurveShell.Splash");
    return true;
}

// Both parameters are taken by value because the coroutine resumes frames after the caller's own
// objects are gone.
kit::Task<> CurveShellEffects::AwaitSplash(engine::Ref<engine::ParticleSystem> splash, std::function<void()> onDone) {
    // The effect can be destroyed between two frames, so its existence is tested again before each
    // look at it. With no effect the loop is skipped and `onDone` runs without a wait.
    while (splash && splash->isPlaying()) {
        co_await kit::NextFrame(kit::Phase::Update);
    }
    if (onDone) {
        onDone();
    }
}

} // namespace Game::Weapons
