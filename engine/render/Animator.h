#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // Seconds in the state over its length; grows past 1 (loops count up).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name or its "<layer>.<state>" path.
    bool IsName(std::string_view name) const;
};

// Runs an AnimatorController: each layer sits in one state whose normalised
// time advances every frame (game time, or unscaled time), then the first
// transition whose conditions hold is taken, consuming the triggers it used.
// Play and parameter changes take effect at once; transitions are evaluated
// on the next update.
class Animator : public Behaviour {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: re-enabling the animator puts every layer back in its default state.
    bool keepAnimatorStateOnDisable = false;

    AnimatorController* runtimeAnimatorController() const { return _controller.Get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller);

    static int StringToHash(std::string_view name);

    // Unknown parameters are logged and ignored.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // Jumps to a state: in `layer`, or in the first layer that has it (-1).
    // A negative-infinite normalised time keeps the time when the state is
    // already current and starts it from 0 otherwise. Unknown states are
    // logged.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Transitions are instant here; a cross-fade is a Play.
    void CrossFade(std::string_view stateName, float duration, int layer = -1,
                   float normalizedTime = -std::numeric_limits<float>::infinity());

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layer) const;
    int layerCount() const;
    // Back to the default states and parameter values.
    void Rebind();
    // Advances by `deltaTime` seconds at once, as a frame would (the
    // engine's Animator.Update(deltaTime)).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void EngineUpdate() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0.0f;
    };
    struct Parameter {
        AnimatorControllerParameterType type;
        float number = 0.0f;
        bool flag = false;
    };
    struct Runtime {
        std::vector<LayerState> layers;
        std::unordered_map<int, Parameter> parameters;
        bool bound = false;
    };

    void EnsureBound() const;
    Parameter* Find(int id, AnimatorControllerParameterType type, std::string_view what) const;
    void PlayState(int layer, int state, float normalizedTime);
    bool ConditionsHold(const AnimatorStateTransition& transition, const LayerState& layer, int layerIndex) const;
    void Take(int layerIndex, const AnimatorStateTransition& transition);
    int StateIndex(int layer, std::string_view name) const;
    int StateIndex(int layer, int hash) const;

    Ref<AnimatorController> _controller;
    mutable Transient<Runtime> _runtime;
};

} // namespace engine
