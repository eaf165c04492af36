#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or trigger; the others compare a number.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Transitions are instant: the destination state starts at time 0 on the
// update that takes them.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    // Also wait until the source state's normalised time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    // The clip it plays; without one, `length` and `loop` describe it.
    Ref<AnimationClip> motion;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;

    float Length() const;
    bool Loops() const;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    // Empty: the first state.
    std::string defaultState;
    // Checked before the current state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// The state machine an Animator runs: parameters, and layers of states with
// their transitions. Built by code.
class AnimatorController : public Object {
public:
    static AnimatorController* Create(std::string name);

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    // Layers are numbered in the order they are added.
    AnimatorControllerLayer& AddLayer(std::string name);
    // Adds to the layer; a layer "Base Layer" is made when there is none.
    AnimatorState& AddState(std::string name, float length = 1.0f, bool loop = false, int layer = 0);
    AnimatorState& AddState(std::string name, AnimationClip* clip, int layer = 0);
    // From a state by name; an unknown source is logged and nothing is added.
    void AddTransition(std::string_view from, std::string to, std::vector<AnimatorCondition> conditions,
                       int layer = 0);
    void AddExitTransition(std::string_view from, std::string to, float exitTime = 1.0f, int layer = 0);
    void AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions, int layer = 0);

    const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }

protected:
    std::unique_ptr<Object> CloneAsset() const override;

private:
    AnimatorControllerLayer& Layer(int index);
    AnimatorState* FindState(int layer, std::string_view name);

    std::vector<AnimatorControllerLayer> _layers;
    std::vector<AnimatorControllerParameter> _parameters;
};

} // namespace engine
