/*
 * Builds and stores the description of a state machine, with layers, states, transitions and
 * parameters held by value in vectors. States and transitions reach their layer through Layer,
 * which creates missing layers on demand. Sources are looked up when a transition is added, so
 * they must exist by then, while destinations are stored as names and not checked. References
 * returned by the adders can dangle once more items are added to the same vector.
 */
#include "engine/render/AnimatorController.h"

#include "kit/core/Log.h"

namespace engine {

// Reads the clip live, so a later change to its length shows here; the state's own field counts
// only without a clip.
float AnimatorState::Length() const { return motion ? motion->length : length; }

bool AnimatorState::Loops() const { return motion ? motion->isLooping() : loop; }

AnimatorController* AnimatorController::Create(std::string name) {
    auto* controller = Object::Create<AnimatorController>();
    controller->SetName(std::move(name));
    return controller;
}

std::unique_ptr<Object> AnimatorController::CloneAsset() const { return std::make_unique<AnimatorController>(*this); }

// Adding a known name again changes its type but keeps its defaults, so names stay unique.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    for (auto& parameter : _parameters) {
        if (parameter.name == name) {
            parameter.type = type;
            return parameter;
        }
    }
    _parameters.push_back({std::move(name), type});
    return _parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    _layers.push_back({std::move(name), {}, {}, {}});
    return _layers.back();
}

// Fills the gap up to the index, which must not be negative: asking an empty controller for layer
// 2 makes "Base Layer", "Layer 1" and "Layer 2".
AnimatorControllerLayer& AnimatorController::Layer(int index) {
    while (static_cast<int>(_layers.size()) <= index) {
        AddLayer(_layers.empty() ? "Base Layer" : "Layer " + std::to_string(_layers.size()));
    }
    return _layers[static_cast<size_t>(index)];
}

AnimatorState* AnimatorController::FindState(int layer, std::string_view name) {
    for (auto& state : Layer(layer).states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop, int layer) {
    auto& states = Layer(layer).states;
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    states.push_back(std::move(state));
    return states.back();
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* clip, int layer) {
    // A null clip gives a state of 1 s that does not loop.
    AnimatorState& state = AddState(std::move(name), clip ? clip->length : 1.0f, clip && clip->isLooping(), layer);
    state.motion = clip;
    return state;
}

void AnimatorController::AddTransition(std::string_view from, std::string to,
                                       std::vector<AnimatorCondition> conditions, int layer) {
    AnimatorState* source = FindState(layer, from);
    if (!source) {
        kit::Log::Error("Animator state '" + std::string(from) + "' does not exist in '" + name() + "'");
        return;
    }
    // With the exit-time flag off, the 1.0 is not consulted.
    source->transitions.push_back({std::move(to), std::move(conditions), false, 1.0f});
}

void AnimatorController::AddExitTransition(std::string_view from, std::string to, float exitTime, int layer) {
    AnimatorState* source = FindState(layer, from);
    if (!source) {
        kit::Log::Error("Animator state '" + std::string(from) + "' does not exist in '" + name() + "'");
        return;
    }
    // No conditions are stored, so the elapsed time alone triggers it.
    source->transitions.push_back({std::move(to), {}, true, exitTime});
}

void AnimatorController::AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions, int layer) {
    Layer(layer).anyStateTransitions.push_back({std::move(to), std::move(conditions), false, 1.0f});
}

} // namespace engine
