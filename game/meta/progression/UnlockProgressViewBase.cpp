/*
 * Builds and animates the parts that progress views share: backgrounds, icon, slider, text and a
 * canvas group for fading. The fade and the slider each have a cancellation source in the shared
 * state, and starting one again cancels its earlier run. The animations measure engine time frame
 * by frame and end by setting the exact target. Disabling or destroying the view cancels both, and
 * a cancelled animation leaves without touching the view, which may be gone by then.
 */
#include "game/meta/progression/UnlockProgressViewBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/UIGrayscale.h"
#include "game/core/services/loca/LocaHelper.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta {

namespace {

// Holds a plain pointer to the group across its waits, so the token must be cancelled before the
// group goes away. The starting alpha is read before the delay.
kit::Task<> FadeIn(engine::CanvasGroup* group, bool shown, float delay, kit::CancellationToken token) {
    const float start = group->alpha();
    const float target = shown ? 1.0f : 0.0f;
    const bool waitCancelled = co_await kit::Delay(delay, token).SuppressCancellationThrow();
    if (waitCancelled) {
        co_return;
    }
    const double began = engine::Time::time();
    for (;;) {
        const float t = static_cast<float>(engine::Time::time() - began);
        if (t >= UnlockProgressViewBase::FadeDuration) {
            break;
        }
        // The factor 2 covers the whole way in 0.5 s: after 0.1 s a fade from 0 to 1 stands at
        // 0.2. It has to match FadeDuration, or the alpha would jump or idle at the end.
        group->SetAlpha(start + std::clamp(2.0f * t, 0.0f, 1.0f) * (target - start));
        const bool cancelled = co_await kit::NextFrame(token).SuppressCancellationThrow();
        if (cancelled) {
            co_return;
        }
    }
    // The loop leaves before writing its last step, so the target is set here; a cancelled fade
    // does not get this far and leaves interactable unchanged.
    group->SetAlpha(target);
    group->interactable = shown;
}

} // namespace

// Call once on a fresh root, as it adds components and children. The alpha starts at 0 so that the
// first fade begins from invisible.
void UnlockProgressViewBase::BuildShared(engine::Transform* root) {
    auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    canvasGroup = group;
    progressBackground = engine::UiFactory::CreateImage("_progressBackground", root)->gameObject();
    grayscaleEffect = engine::UiFactory::CreateImage("_icon", root)->gameObject()->AddComponent<Core::UIGrayscale>();
    unlockedBackground = engine::UiFactory::CreateImage("_unlockedBackground", root)->gameObject();
    engine::Slider* bar = engine::UiFactory::CreateSlider("_slider", root);
    bar->SetInteractable(false);
    slider = bar;
    unlockText = engine::UiFactory::CreateText("_unlockText", root, "");
    unlockedBackground.Get()->SetActive(false);
}

// The two backgrounds exclude each other, and the icon is grey until unlocked. Each part is
// checked by itself, so a view may lack some of them.
void UnlockProgressViewBase::SetProgress(bool unlocked) {
    if (engine::GameObject* background = unlockedBackground.Get()) {
        background->SetActive(unlocked);
    }
    if (engine::GameObject* background = progressBackground.Get()) {
        background->SetActive(!unlocked);
    }
    if (Core::UIGrayscale* effect = grayscaleEffect.Get()) {
        effect->SetSaturationAmount(unlocked ? 1.0f : 0.0f);
    }
}

// The range is set before the value, so the value is not held against the previous range. A float
// holds whole numbers exactly up to 16,777,216; larger experience values may be rounded.
void UnlockProgressViewBase::SetSlider(int64_t min, int64_t max, int64_t value) {
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMinValue(static_cast<float>(min));
        bar->SetMaxValue(static_cast<float>(max));
        bar->SetValue(static_cast<float>(value));
    }
}

void UnlockProgressViewBase::SetUnlockText(std::string_view key) {
    if (engine::Text* text = unlockText.Get()) {
        text->SetText(Core::LocaHelper::GetText(key));
    }
}

void UnlockProgressViewBase::StartFadeIn(bool shown, float delay) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        return;
    }
    _state->fade.Cancel();
    // A cancelled source stays cancelled, so the new fade needs a fresh one or it would stop at
    // its first wait.
    _state->fade = kit::CancellationTokenSource();
    _state->tasks.Run(FadeIn(group, shown, delay, _state->fade.Token()), "UnlockProgressView.FadeIn");
}

// Yields true once the end is reached and false when cancelled, which tells the caller whether the
// view may still be used. It moves from the slider's present value, not from min.
kit::Task<bool> UnlockProgressViewBase::AnimateSlider(int64_t min, int64_t max, int64_t final) {
    _state->slider.Cancel();
    _state->slider = kit::CancellationTokenSource();
    const kit::CancellationToken token = _state->slider.Token();
    engine::Slider* bar = slider.Get();
    if (!bar) {
        // A view without a slider counts as arrived, so an unlock still gets its look and text.
        co_return true;
    }
    bar->SetMinValue(static_cast<float>(min));
    bar->SetMaxValue(static_cast<float>(max));
    const float start = bar->value();
    const float end = static_cast<float>(final);
    bar->SetValue(start);
    const double began = engine::Time::time();
    for (;;) {
        const float t = static_cast<float>(engine::Time::time() - began);
        if (t >= SliderDuration) {
            break;
        }
        // The factor 4 covers the way in 0.25 s: from 100 to 300, the slider stands at 200 after
        // 0.125 s. It belongs together with SliderDuration.
        bar->SetValue(start + std::clamp(4.0f * t, 0.0f, 1.0f) * (end - start));
        // The view may go while this waits: after a cancellation nothing of
        // it is touched.
        const bool cancelled = co_await kit::NextFrame(token).SuppressCancellationThrow();
        if (cancelled) {
            co_return false;
        }
    }
    bar->SetValue(end);
    co_return true;
}

// The key is a view of characters that is read only after the slider has arrived, so they must
// outlive the animation; string constants do.
kit::Task<> UnlockProgressViewBase::ShowRankUpdate(int64_t min, int64_t max, int64_t final, bool unlocked,
                                                   std::string_view unlockedTextKey) {
    kit::Task<bool> running = AnimateSlider(min, max, final);
    const bool arrived = co_await running;
    // The cancelled case must return before any member is read. An update that unlocks nothing
    // ends with the slider at its new value.
    if (!arrived || !unlocked) {
        co_return;
    }
    if (engine::Slider* bar = slider.Get()) {
        bar->gameObject()->SetActive(false);
    }
    SetProgress(true);
    if (!unlockedTextKey.empty()) {
        SetUnlockText(unlockedTextKey);
    }
    // The slider's source also covers this pause, so disabling the view or starting another slider
    // run ends the wait early.
    const kit::CancellationToken token = _state->slider.Token();
    co_await kit::Delay(UnlockedPause, token).SuppressCancellationThrow();
}

void UnlockProgressViewBase::CancelAnimations() {
    _state->fade.Cancel();
    _state->slider.Cancel();
}

void UnlockProgressViewBase::OnEnable() {
    Register();
}

// Leaves the handler first, so no new update is sent to a view whose animations are being stopped.
void UnlockProgressViewBase::OnDisable() {
    Unregister();
    CancelAnimations();
}

void UnlockProgressViewBase::OnDestroy() {
    CancelAnimations();
    // Only fades run in this task set. Slider updates belong to whoever awaits them, so the
    // cancellation above is what ends those.
    _state->tasks.KillAll();
}

} // namespace Game::Meta
