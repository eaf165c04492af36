#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/tasks/TasksFwd.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Game::Menus {

class SkipitButton;

// The icon corner of a rewarded-video button: the ad icon, a spinner while
// no video is ready, and the skipit counter while the player holds skipits
// (which then stands for the video, so availability no longer shows).
class AdButtonIndicator : public engine::MonoBehaviour {
public:
    static constexpr double SkipitAnimationSeconds = 0.25;

    engine::Ref<engine::GameObject> _spinner;
    engine::Ref<engine::Image> _adIcon;
    engine::Ref<SkipitButton> _skipitButton;

    void SetZeradovActive(bool active);
    void UpdateSkipitCount(int64_t count);
    void UpdateRewardedState(bool available);
    // The counter's use, when it is shown: done a quarter second after it
    // starts. At once otherwise.
    kit::Task<> PlaySkipitAnimation();

    bool SkipitShown() const;
};

} // namespace Game::Menus
