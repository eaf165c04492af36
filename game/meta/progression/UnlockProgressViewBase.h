#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/progression/IProgressView.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
} // namespace engine
namespace Game::Core {
class UIGrayscale;
}

namespace Game::Meta {

// What the torpedo and gun progress views share: a transparency group that
// fades in after a delay, a slider that runs to its new value, the progress
// and unlocked looks, and the unlock text. Each keeps one cancellation
// source for the fade and one for the slider; starting one of a kind
// cancels the one before it, and disabling the view cancels both, so a fade
// or a slider stops where it is.
class UnlockProgressViewBase : public engine::MonoBehaviour, public IProgressView {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr float SliderDuration = 0.25f;
    static constexpr float UnlockedPause = 0.2f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> progressBackground;
    engine::Ref<engine::GameObject> unlockedBackground;
    engine::Ref<Core::UIGrayscale> grayscaleEffect;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> unlockText;

    // Unlocked: the unlocked background, full colour; otherwise the progress
    // background, greyed out. Missing objects are skipped.
    void SetProgress(bool unlocked);

protected:
    // Builds the shared part of a view's tree under `root` (alpha 0).
    void BuildShared(engine::Transform* root);

    // The fade towards shown (alpha 1, interactable) or hidden, after
    // `delay` seconds, not waited for.
    void StartFadeIn(bool shown, float delay);
    // The slider's range from `min` to `max` and its value from where it is
    // to `final` in 0.25 s; true when it got there (not cancelled).
    kit::Task<bool> AnimateSlider(int64_t min, int64_t max, int64_t final);
    // Slider to the end, then the unlocked look and the text of
    // `unlockedTextKey` (when not empty), then 0.2 s; nothing after a
    // cancellation. The key must outlive the task (a literal).
    kit::Task<> ShowRankUpdate(int64_t min, int64_t max, int64_t final, bool unlocked,
                               std::string_view unlockedTextKey);
    void SetSlider(int64_t min, int64_t max, int64_t value);
    void SetUnlockText(std::string_view key);

    virtual void Register() = 0;
    virtual void Unregister() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelAnimations();

    struct State {
        kit::CancellationTokenSource fade;
        kit::CancellationTokenSource slider;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
