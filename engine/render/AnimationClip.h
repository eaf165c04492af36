#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A moment of a clip that calls into the object playing it.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Components that want a clip's events implement this; the event goes to
// every such component on the object that plays the clip.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// An animation clip: its length, how it wraps, and its timed events.
class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode);

    static AnimationClip* Create(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // Kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return _events; }

    // Sends the events passed when the play head moves from `from` to `to`
    // seconds (times grow past the length when looping): those in (from, to],
    // and one exactly at `from` when `includeStart`.
    void SendEvents(GameObject& target, float from, float to, bool includeStart) const;

protected:
    std::unique_ptr<Object> CloneAsset() const override { return std::make_unique<AnimationClip>(*this); }

private:
    std::vector<AnimationEvent> _events;
};

} // namespace engine
