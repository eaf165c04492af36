/*
 * Plays named clips from a list of states. Play enables one state and stops and rewinds the other
 * enabled ones; EngineUpdate then moves enabled states on by game time and has their clips send
 * the events that were passed. The states sit in a vector, so a pointer from GetState may not
 * outlast adding or removing a clip.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace engine {

void Animation::AddClip(AnimationClip* newClip, std::string name) {
    if (!newClip) {
        return;
    }
    // A known name only gets its clip swapped, keeping time, speed and enabled. This also keeps
    // names unique, which GetState relies on by returning the first match.
    if (AnimationState* existing = GetState(name)) {
        existing->clip = newClip;
        return;
    }
    AnimationState state;
    state.name = std::move(name);
    state.clip = newClip;
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [&](const AnimationState& s) { return s.name == name; });
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& state : _states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        return false;
    }
    // The default clip is registered under its own name on first use. If a state of that name
    // already exists, that state plays, whatever clip it holds.
    if (!GetState(clip->name())) {
        AddClip(clip.Get(), clip->name());
    }
    return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        kit::Log::Warning("The animation state " + std::string(name) +
                          " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& state : _states) {
        if (&state != target && state.enabled) {
            state.enabled = false;
            state.time = 0.0f;
        }
    }
    if (!target->enabled) {
        target->enabled = true;
        // Clip and time are copied first, because an event handler may add or remove clips and
        // leave `target` dangling. The empty range at..at with its start included sends just the
        // events exactly there; EngineUpdate would miss them, since its ranges leave out their
        // start.
        const Ref<AnimationClip> started = target->clip;
        const float at = target->time;
        if (started && gameObject()) {
            started->SendEvents(*gameObject(), at, at, true);
        }
    }
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    (void)fadeLength;
    return Play(name);
}

void Animation::Stop() {
    for (auto& state : _states) {
        state.enabled = false;
        state.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (auto& state : _states) {
        state.time = 0.0f;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(_states.begin(), _states.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

void Animation::OnEnable() {
    if (playAutomatically && clip) {
        Play();
    }
}

// The state's own setting wins, then the component's, then the clip's. If the clip says Default
// too, EngineUpdate treats it like Once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) {
        return state.wrapMode;
    }
    if (wrapMode != WrapMode::Default) {
        return wrapMode;
    }
    return state.clip ? state.clip->wrapMode : WrapMode::Once;
}

void Animation::EngineUpdate() {
    const float dt = Time::deltaTime();
    // Events run game code, which may add or remove clips: advance every
    // state first, then send what was passed.
    struct Passed {
        Ref<AnimationClip> clip;
        float from;
        float to;
    };
    std::vector<Passed> passed;
    for (auto& state : _states) {
        if (!state.enabled || !state.clip) {
            continue;
        }
        const float length = state.length();
        const float from = state.time;
        const WrapMode wrap = EffectiveWrap(state);
        const bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
        float to = from + dt * state.speed;
        // Stopping at the end keeps the last events in range: length 1, time 0.9 and a step of 0.2
        // send those in 0.9 to 1. Looping time is not wrapped and keeps growing, as SendEvents
        // works out the cycles from it.
        if (!loops && to > length) {
            to = length;
        }
        state.time = to;
        passed.push_back({state.clip, from, to});
        // ClampForever stays enabled at the end, where later ranges are empty and send nothing.
        if (!loops && to >= length && wrap != WrapMode::ClampForever) {
            state.enabled = false;
            state.time = 0.0f;
        }
    }
    for (const auto& p : passed) {
        if (p.clip) {
            p.clip->SendEvents(*gameObject(), p.from, p.to, false);
        }
    }
}

} // namespace engine
