/*
 * Steps a layered state machine through time and answers queries about it. Play state is kept in a
 * runtime record apart from the controller asset, which is only read here: a state index and a
 * time in seconds per layer, plus parameter values keyed by name hash. The record is built lazily
 * by EnsureBound, so lookups that read it bind first, and clearing its bound flag is enough to
 * request a rebuild. A frame enters through EngineUpdate and Advance, which moves each layer's
 * time, tests transitions, takes at most one per layer, and then sends the clip events passed on
 * the way.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Supplies the type word in Find's mismatch warning. The switch has no default, so compilers can
// point out an enumerator without a case; the final return covers values outside the enum.
constexpr const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

} // namespace

// Matches by hash against the two values GetCurrentAnimatorStateInfo filled in, so "Fall" and
// "Base Layer.Fall" both match that state. The candidate must go through the same StringToHash and
// use the same dot separator.
bool AnimatorStateInfo::IsName(std::string_view candidate) const {
    const int hash = Animator::StringToHash(candidate);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, which is all callers need.
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned so that characters above 127 hash alike whether or not plain char
    // is signed. The multiplication relies on unsigned wrap-around.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Only marks the record stale; layers and parameters are rebuilt on the next use. Values set under
// the previous controller are dropped then, even when the same controller is assigned again.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    _controller = controller;
    _runtime->bound = false;
}

void Animator::EnsureBound() const {
    Runtime& r = *_runtime;
    if (r.bound) {
        return;
    }
    // Set before the controller is looked at, so having no controller also counts as bound, with
    // empty layers and parameters. Parameters or layers added to the controller after this point
    // stay out of the record until it is rebuilt.
    r.bound = true;
    r.layers.clear();
    r.parameters.clear();
    const AnimatorController* controller = _controller.Get();
    if (!controller) {
        return;
    }
    for (const auto& parameter : controller->parameters()) {
        // Starts with number 0 and flag false, which is also how a trigger begins: unset.
        Parameter value{parameter.type, 0.0f, false};
        switch (parameter.type) {
        case AnimatorControllerParameterType::Float: value.number = parameter.defaultFloat; break;
        case AnimatorControllerParameterType::Int: value.number = static_cast<float>(parameter.defaultInt); break;
        case AnimatorControllerParameterType::Bool: value.flag = parameter.defaultBool; break;
        case AnimatorControllerParameterType::Trigger: break;
        }
        r.parameters[StringToHash(parameter.name)] = value;
    }
    for (const auto& layer : controller->layers()) {
        LayerState state;
        if (!layer.states.empty()) {
            // A layer with states starts at index 0 and keeps it when no state bears the default
            // name. A layer without states stays at -1, which Advance skips.
            state.state = 0;
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == layer.defaultState) {
                    state.state = static_cast<int>(i);
                }
            }
        }
        r.layers.push_back(state);
    }
}

// Common path of the parameter setters and getters. The type must match exactly, so a trigger
// cannot be set through SetBool. The returned pointer leads into the parameter map and is good
// only until the next rebuild clears it, so callers use it at once. Null means the problem has
// been logged already.
Animator::Parameter* Animator::Find(int id, AnimatorControllerParameterType type, std::string_view what) const {
    EnsureBound();
    auto it = _runtime->parameters.find(id);
    if (it != _runtime->parameters.end() && it->second.type == type) {
        return &it->second;
    }
    // Calls by hash have no name to show; the hash stands in for it.
    std::string label(what);
    if (label.empty()) {
        label = std::to_string(id);
    }
    if (it == _runtime->parameters.end()) {
        kit::Log::Warning("Parameter '" + label + "' does not exist.");
    } else {
        kit::Log::Warning("Parameter '" + label + "' is not of type " + TypeName(type) + ".");
    }
    return nullptr;
}

// The flag stays up until a transition that tests it is taken, ResetTrigger lowers it, or the
// record is rebuilt. Setting it twice before an update therefore counts once.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Trigger, name)) {
        p->flag = true;
    }
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = Find(id, AnimatorControllerParameterType::Trigger, {})) {
        p->flag = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Trigger, name)) {
        p->flag = false;
    }
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id, AnimatorControllerParameterType::Trigger, {})) {
        p->flag = false;
    }
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Bool, name)) {
        p->flag = value;
    }
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id, AnimatorControllerParameterType::Bool, {})) {
        p->flag = value;
    }
}
// A missing or mistyped parameter reads as false, after Find's warning.
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Bool, name);
    return p && p->flag;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, AnimatorControllerParameterType::Bool, {});
    return p && p->flag;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Float, name)) {
        p->number = value;
    }
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id, AnimatorControllerParameterType::Float, {})) {
        p->number = value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Float, name);
    return p ? p->number : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, AnimatorControllerParameterType::Float, {});
    return p ? p->number : 0.0f;
}
// Integers share the float slot, which lets ConditionsHold compare both kinds with one set of
// operators. A float holds whole numbers exactly up to 16777216 in magnitude.
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Int, name)) {
        p->number = static_cast<float>(value);
    }
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Find(id, AnimatorControllerParameterType::Int, {})) {
        p->number = static_cast<float>(value);
    }
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), AnimatorControllerParameterType::Int, name);
    return p ? static_cast<int>(p->number) : 0;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id, AnimatorControllerParameterType::Int, {});
    return p ? static_cast<int>(p->number) : 0;
}

int Animator::StateIndex(int layer, std::string_view name) const { return StateIndex(layer, StringToHash(name)); }

// Accepts the hash of a bare state name or of "layer.state", and returns the first match in the
// layer. A bad layer index, no controller or no match gives -1. It reads the controller alone, so
// it needs no binding.
int Animator::StateIndex(int layer, int hash) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers().size())) {
        return -1;
    }
    const auto& l = controller->layers()[static_cast<size_t>(layer)];
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (StringToHash(l.states[i].name) == hash || StringToHash(l.name + "." + l.states[i].name) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Both indices must be valid and the record bound; Play and Take check this through StateIndex
// first. A normalised time is turned into seconds, so 0.4 in a state of 0.5 s sets 0.2 s.
void Animator::PlayState(int layer, int state, float normalizedTime) {
    LayerState& current = _runtime->layers[static_cast<size_t>(layer)];
    const auto& info = _controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    // Negative infinity is a marker, not a time, and must be caught before the multiplication
    // below would put it into the layer's clock.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (current.state != state) {
            current.time = 0.0f;
        }
    } else {
        current.time = normalizedTime * info.Length();
    }
    current.state = state;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    EnsureBound();
    const int layers = layerCount();
    // A negative layer searches from 0 upwards and stops at the first layer that has the state.
    // Otherwise the range is that one layer: with two layers, layer 1 gives 1 to 2, while layer 5
    // gives an empty range and falls through to the warning.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layers : std::min(layer + 1, layers)); ++l) {
        const int state = StateIndex(l, stateNameHash);
        if (state >= 0) {
            PlayState(l, state, normalizedTime);
            return;
        }
    }
    kit::Log::Warning("Animator.Play: state could not be found on '" + name() + "'");
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    (void)duration;
    Play(stateName, layer, normalizedTime);
}

// Returns a snapshot that later updates do not change. With no controller, a layer out of range or
// a layer without states, it returns the defaults, whose name is empty and whose hashes are 0.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBound();
    AnimatorStateInfo info;
    const AnimatorController* controller = _controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(_runtime->layers.size())) {
        return info;
    }
    const LayerState& current = _runtime->layers[static_cast<size_t>(layer)];
    if (current.state < 0) {
        return info;
    }
    const auto& l = controller->layers()[static_cast<size_t>(layer)];
    const auto& state = l.states[static_cast<size_t>(current.state)];
    info.name = state.name;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(l.name + "." + state.name);
    info.length = state.Length();
    // The time is not wrapped, so 1.5 s in a looping state of 1 s reads 1.5. A state of zero
    // length reads 0 instead of dividing by it.
    info.normalizedTime = info.length > 0.0f ? current.time / info.length : 0.0f;
    info.speed = state.speed;
    info.loop = state.Loops();
    return info;
}

bool Animator::IsInTransition(int layer) const {
    (void)layer;
    return false;
}

bool Animator::HasState(int layer, int stateHash) const { return StateIndex(layer, stateHash) >= 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller) {
        return -1;
    }
    for (size_t i = 0; i < controller->layers().size(); ++i) {
        if (controller->layers()[i].name == layerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers().size())) {
        return {};
    }
    return controller->layers()[static_cast<size_t>(layer)].name;
}

int Animator::layerCount() const {
    const AnimatorController* controller = _controller.Get();
    return controller ? static_cast<int>(controller->layers().size()) : 0;
}

// Unlike OnEnable, this also discards the values scripts have set. The reset itself happens at the
// next call that binds.
void Animator::Rebind() { _runtime->bound = false; }

void Animator::OnEnable() {
    if (!keepAnimatorStateOnDisable) {
        // The machine starts over in its default states; parameters keep
        // what scripts set, triggers are dropped.
        Runtime& r = *_runtime;
        // An unbound record has nothing to carry over and will be built on first use. Otherwise
        // the old values are moved out first, because EnsureBound clears the map, and are then
        // laid over the fresh defaults.
        if (r.bound) {
            auto parameters = std::move(r.parameters);
            r.bound = false;
            EnsureBound();
            for (auto& [id, value] : parameters) {
                if (value.type != AnimatorControllerParameterType::Trigger) {
                    r.parameters[id] = value;
                }
            }
        }
    }
}

void Animator::EngineUpdate() {
    // Only UnscaledTime keeps running when the time scale is 0; the other modes follow scaled
    // time.
    const float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt);
}

// True when the exit time, if used, has been reached and the conditions all hold; a transition
// with neither passes at once. The layer must be in a state, which Advance checks before calling.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition, const LayerState& layer,
                              int layerIndex) const {
    if (transition.hasExitTime) {
        const auto& state = _controller->layers()[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(layer.state)];
        const float length = state.Length();
        // Landing lasts 0.5 s, so with exit time 1 it blocks at 0.4 s (0.8) and passes at 0.5 s. A
        // state of zero length skips the wait.
        if (length > 0.0f && layer.time / length < transition.exitTime) {
            return false;
        }
    }
    for (const auto& condition : transition.conditions) {
        auto it = _runtime->parameters.find(StringToHash(condition.parameter));
        // An unknown parameter blocks the transition, even for IfNot or NotEqual. The direct
        // lookup keeps this quiet, where Find would log on each update.
        if (it == _runtime->parameters.end()) {
            return false;
        }
        const Parameter& p = it->second;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = p.flag; break;
        case AnimatorConditionMode::IfNot: holds = !p.flag; break;
        case AnimatorConditionMode::Greater: holds = p.number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = p.number < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = p.number == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = p.number != condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Lowers just the triggers this transition tests; others stay raised for later. As layers run in
// order, a trigger used up by layer 0 is already down when layer 1 is tested in the same update.
// The destination enters at time 0, so an any-state transition into the current state restarts it.
void Animator::Take(int layerIndex, const AnimatorStateTransition& transition) {
    for (const auto& condition : transition.conditions) {
        auto it = _runtime->parameters.find(StringToHash(condition.parameter));
        if (it != _runtime->parameters.end() && it->second.type == AnimatorControllerParameterType::Trigger) {
            it->second.flag = false;
        }
    }
    const int destination = StateIndex(layerIndex, transition.destination);
    if (destination < 0) {
        kit::Log::Warning("Animator transition to unknown state '" + transition.destination + "'");
        return;
    }
    PlayState(layerIndex, destination, 0.0f);
}

void Animator::Advance(float deltaTime) {
    EnsureBound();
    AnimatorController* controller = _controller.Get();
    if (!controller) {
        return;
    }
    Runtime& r = *_runtime;
    // Clip events run game code that may change this animator; they are sent
    // once every layer has moved on.
    struct Passed {
        Ref<AnimationClip> clip;
        float from;
        float to;
    };
    std::vector<Passed> passed;
    for (size_t l = 0; l < r.layers.size(); ++l) {
        LayerState& layer = r.layers[l];
        if (layer.state < 0) {
            continue;
        }
        const auto& layerInfo = controller->layers()[l];
        const AnimatorState& state = layerInfo.states[static_cast<size_t>(layer.state)];
        const float from = layer.time;
        // Moved on before the transitions are tested, so an exit time reached in this update
        // counts in this update. Time beyond the exit point is not carried into the next state.
        layer.time += deltaTime * speed * state.speed;
        if (state.motion) {
            // Recorded before a transition can reset the layer's time, so events passed in the
            // last stretch of a state are still sent. The entry holds its own values and no
            // reference into the record, which a receiver may cause to be rebuilt.
            passed.push_back({state.motion, from, layer.time});
        }
        // Any-state transitions first, then the state's own; one per update.
        const AnimatorStateTransition* chosen = nullptr;
        for (const auto& transition : layerInfo.anyStateTransitions) {
            if (ConditionsHold(transition, layer, static_cast<int>(l))) {
                chosen = &transition;
                break;
            }
        }
        if (!chosen) {
            for (const auto& transition : state.transitions) {
                if (ConditionsHold(transition, layer, static_cast<int>(l))) {
                    chosen = &transition;
                    break;
                }
            }
        }
        if (chosen) {
            Take(static_cast<int>(l), *chosen);
        }
    }
    for (const auto& p : passed) {
        if (p.clip && gameObject()) {
            // Successive moves share an end point, and leaving out the start keeps an event there
            // from being sent by both. A state entered at 0 has no earlier move, so its start is
            // included to reach events at time 0.
            p.clip->SendEvents(*gameObject(), p.from, p.to, p.from == 0.0f);
        }
    }
}

} // namespace engine
