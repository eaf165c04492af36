#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

// A particle emitter whose particles are counted, not drawn. It emits at its
// rate over time, per unit its object moves (rate over distance) and in
// bursts while playing and its emission is on; each particle
// lives `startLifetime` seconds. A non-looping system stops emitting after
// `duration` and stops altogether once its last particle is gone. Stopped
// systems keep ageing the particles they have. Time is game time unless
// `useUnscaledTime`, times `simulationSpeed`.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        // Seconds before the first emission after Play (the constant value).
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        // Particles per unit of distance the system's object travels.
        float rateOverDistance = 0.0f;
        std::vector<Burst> bursts;
    };

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }

    // `withChildren` takes the particle systems of active children along.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, playing or not.
    void Emit(int count);
    // Playing, or still holding particles.
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return _state->playing; }
    bool isPaused() const { return _state->paused; }
    bool isStopped() const { return !_state->playing && !_state->paused; }
    // Playing, inside the emission period and with emission switched on.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(_state->particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _state->time; }
    void SetTime(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void EngineUpdate() override;

private:
    struct State {
        bool playing = false;
        bool paused = false;
        bool inEmission = false;
        float time = 0.0f;
        float delayLeft = 0.0f;
        float rateCarry = 0.0f;
        float distanceCarry = 0.0f;
        // Where the object was at the last step, for the rate over distance.
        Vector3 lastPosition{0.0f};
        bool placed = false;
        size_t burstsDone = 0;
        std::vector<float> particles; // remaining lifetimes
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Simulate(float dt);
    void EmitBurstsUpTo(float cycleTime);
    void Finish();

    MainModule _main;
    EmissionModule _emission;
    Transient<State> _state;
};

} // namespace engine
