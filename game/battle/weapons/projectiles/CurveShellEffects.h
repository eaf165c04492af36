#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"

namespace kit {
class TaskGroup;
}

namespace Game::Weapons {

// What the two kinds of enemy shell share (the blueprint shell and the
// older pooled one): the sound step, the flight as a tween sequence, and
// what the surface they touch means.
class CurveShellEffects {
public:
    static constexpr const char* LandTag = "Land";
    // Chords each Catmull-Rom segment of an arc is measured with.
    static constexpr int PathResolution = 3;

    enum class Surface { Other, Land, Water };

    static Surface SurfaceOf(const engine::Collider* other, const std::string& oceanTag);

    // Pitch drawn in its range, then the volume, then the clip once; without
    // a source nothing plays and nothing is drawn.
    static void PlaySfx(engine::AudioSource* source, engine::AudioClip* clip, engine::Vector2 pitchRange,
                        engine::Vector2 volumeRange);

    // The flight through [start, middle, end]: along the Catmull-Rom curve
    // in full 3D when `arc`, else straight to the end, over `duration` with
    // the default ease; a hitting flight calls `onHit` at its end. The
    // sequence's target is the shell's transform, so killing the
    // transform's tweens ends the whole flight, the callback unrun.
    static kit::Sequence Fly(engine::Transform* shell, const std::array<engine::Vector3, 3>& path, float duration,
                             bool arc, std::function<void()> onHit);

    // A shell's splash: its sound as PlaySfx plays it, and its effect.
    struct Splash {
        engine::AudioSource* Source = nullptr;
        engine::AudioClip* Sfx = nullptr;
        engine::Vector2 PitchRange{1.0f};
        engine::Vector2 VolumeRange{1.0f};
        engine::Ref<engine::ParticleSystem> Particle;
    };

    // A shell touching `other`: land stops its flight (the hit unrun) and
    // calls `explode` at once; water stops it, plays the splash and calls
    // `explode` once the effect has played out (frame by frame in `tasks`;
    // at once without an effect); anything else leaves it flying.
    //
    // A hitting flight passes the water: the gun has decided the hit, and a
    // boat riding at the water line is aimed at the water line itself, whose
    // trigger the shell's ball meets a frame before the flight ends, so no
    // shot would ever hurt it. Above the sea an arc meets the water nowhere
    // else; land on the way still stops it.
    // Whether the flight was stopped.
    static bool Meet(const engine::Collider* other, const std::string& oceanTag, engine::Transform* shell,
                     bool hittingFlight, const Splash& splash, kit::TaskGroup& tasks, std::function<void()> explode);

    // Frame by frame while the splash exists and plays, then `onDone`.
    static kit::Task<> AwaitSplash(engine::Ref<engine::ParticleSystem> splash, std::function<void()> onDone);
};

} // namespace Game::Weapons
