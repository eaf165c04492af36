#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// The play state of one clip of a legacy Animation.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

// The legacy animation player: named clips, one playing at a time, advanced
// in game time. A clip that plays once stops at its end and rewinds; a
// looping one goes on; ClampForever holds the last frame while playing. The
// clips' events go to the object's IAnimationEventReceiver components.
class Animation : public Behaviour {
public:
    // The default clip; played when the component is enabled if
    // playAutomatically.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    // Overrides the clips' own wrap mode unless Default.
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(AnimationClip* clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Plays the default clip; false when there is none. Playing a clip that
    // already plays does not rewind it; other clips stop.
    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnEnable() override;
    void EngineUpdate() override;

private:
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::vector<AnimationState> _states;
};

} // namespace engine
