/*
 * Simulates particles as a list of remaining lifetimes. Each frame EngineUpdate scales the time
 * step and hands it to Simulate, which ages the particles, then emits by distance, bursts and rate
 * through Emit, and calls Finish once emission has ended and no particle is left. Play, Stop,
 * Pause and Clear change the state that the next step works from, for one system or its whole
 * family.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    std::vector<ParticleSystem*> family = gameObject()->GetComponentsInChildren<ParticleSystem>(false);
    // The caller always belongs to its own family, even when the search does not return it.
    if (std::find(family.begin(), family.end(), this) == family.end()) {
        family.insert(family.begin(), this);
    }
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        State& s = *system->_state;
        // Resuming leaves the clock, the delay and the carried fractions as they were; only a
        // fresh start below resets them.
        if (s.paused) {
            s.paused = false;
            continue;
        }
        if (s.playing) {
            continue;
        }
        s.playing = true;
        s.inEmission = true;
        s.time = 0.0f;
        s.delayLeft = std::max(0.0f, system->_main.startDelay);
        s.rateCarry = 0.0f;
        s.distanceCarry = 0.0f;
        // Forgets the last position, so the first step after a start counts no distance, however
        // far the object has moved.
        s.placed = false;
        s.burstsDone = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        State& s = *system->_state;
        s.playing = false;
        s.paused = false;
        s.inEmission = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.particles.clear();
            s.time = 0.0f;
        }
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->_state->playing) {
            system->_state->paused = true;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_state->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    auto& particles = _state->particles;
    // With a maximum of 1000 and 995 alive, Emit(20) adds 5. A negative count, or a maximum
    // lowered below the current size, adds none.
    const int room = std::max(0, _main.maxParticles - static_cast<int>(particles.size()));
    particles.insert(particles.end(), static_cast<size_t>(std::clamp(count, 0, room)), _main.startLifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Family hands out non-const pointers, hence the cast; the systems are only read here.
    auto self = const_cast<ParticleSystem*>(this);
    for (ParticleSystem* system : self->Family(withChildren)) {
        if (system->_state->playing || !system->_state->particles.empty()) {
            return true;
        }
    }
    return false;
}

bool ParticleSystem::isEmitting() const {
    // With its emission module off a system emits nothing, so effects that
    // wait for it to run dry can end.
    return _state->playing && !_state->paused && _state->inEmission && _emission.enabled;
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
void ParticleSystem::SetTime(float time) { _state->time = std::clamp(time, 0.0f, std::max(0.0f, _main.duration)); }

void ParticleSystem::OnEnable() {
    if (_main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::EngineUpdate() {
    const float dt = _main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt * _main.simulationSpeed);
}

void ParticleSystem::Simulate(float dt) {
    State& s = *_state;
    if (s.paused || dt <= 0.0f) {
        return;
    }
    // The way travelled since the last step; none on the first.
    const Vector3 position = transform()->position();
    const float travelled = s.placed ? glm::length(position - s.lastPosition) : 0.0f;
    s.lastPosition = position;
    s.placed = true;
    // Ageing comes before emission, so a particle made in this step keeps its full lifetime until
    // the next one.
    for (float& life : s.particles) {
        life -= dt;
    }
    std::erase_if(s.particles, [](float life) { return life <= 0.0f; });
    if (!s.playing) {
        return;
    }
    if (s.inEmission) {
        float step = dt;
        if (s.delayLeft > 0.0f) {
            if (step <= s.delayLeft) {
                s.delayLeft -= step;
                return;
            }
            // The rest of the step still emits: 0.1 s of delay and a 0.25 s step leave 0.15 s.
            step -= s.delayLeft;
            s.delayLeft = 0.0f;
        }
        if (_emission.enabled && _emission.rateOverDistance > 0.0f) {
            s.distanceCarry += _emission.rateOverDistance * travelled;
            const float whole = std::floor(s.distanceCarry + 1e-4f);
            s.distanceCarry = std::max(0.0f, s.distanceCarry - whole);
            Emit(static_cast<int>(whole));
        }
        // The lower limit keeps a duration of zero from giving empty slices, which would never use
        // up the step of a looping system.
        const float duration = std::max(1e-4f, _main.duration);
        float remaining = step;
        // The step is cut at cycle ends so that a long frame fires the bursts of each cycle it
        // covers. From time 0 with a duration of 0.5, a step of 1.2 s runs as 0.5, 0.5 and 0.2.
        while (remaining > 0.0f && s.inEmission) {
            const float slice = std::min(remaining, duration - s.time);
            s.time += slice;
            remaining -= slice;
            if (_emission.enabled) {
                EmitBurstsUpTo(s.time);
                s.rateCarry += _emission.rateOverTime * slice;
                // A hair of tolerance so that 10/s over 0.1 s makes one, not none.
                const float whole = std::floor(s.rateCarry + 1e-4f);
                // The fraction waits for the next slice: 25 per second in steps of 0.1 s gives 2,
                // then 3. The max stops the tolerance from leaving a negative carry.
                s.rateCarry = std::max(0.0f, s.rateCarry - whole);
                Emit(static_cast<int>(whole));
            }
            if (s.time >= duration - 1e-6f) {
                if (_main.loop) {
                    s.time = 0.0f;
                    // Lets the bursts fire again in the new cycle.
                    s.burstsDone = 0;
                } else {
                    s.time = duration;
                    s.inEmission = false;
                }
            }
        }
    }
    if (!s.inEmission && s.particles.empty()) {
        Finish();
    }
}

void ParticleSystem::EmitBurstsUpTo(float cycleTime) {
    State& s = *_state;
    // Bursts may be listed in any order, so a sorted copy is walked and the settings stay as they
    // are. burstsDone is an index into that sorted order, which is what makes a burst fire once
    // per cycle.
    std::vector<Burst> bursts = _emission.bursts;
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    while (s.burstsDone < bursts.size() && bursts[s.burstsDone].time <= cycleTime + 1e-6f) {
        Emit(bursts[s.burstsDone].count);
        ++s.burstsDone;
    }
}

void ParticleSystem::Finish() {
    _state->playing = false;
    switch (_main.stopAction) {
    case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    case ParticleSystemStopAction::None: break;
    }
}

} // namespace engine
