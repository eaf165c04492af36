/*
 * Polls the clock every frame while an end time is set and rewrites the label from the time left.
 * StartTimer stores the end time and the finish action, and Update clears both before calling the
 * action. The label's text passes from one view to the next through the preferences, written in
 * OnDestroy and read in Awake. The clock is looked up once, when first needed, and then kept.
 */
#include "game/menus/common/CountdownViewBase.h"

#include <algorithm>
#include <utility>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/time/ITimeProvider.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Menus {

// Exactly one day gives "1d 0h" and 49 hours give "2d 1h". Parts of a second are dropped, so the
// last 0.4 s already reads "00:00:00" while the timer is still running.
std::string CountdownViewBase::RemainingText(kit::TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0.0) {
        return "00:00:00";
    }
    if (remaining.TotalDays() >= 1.0) {
        return kit::StringFormat::Format("{0}d {1}h", remaining.Days(), remaining.Hours());
    }
    return kit::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(),
                                     remaining.Seconds());
}

void CountdownViewBase::Awake() {
    const std::string key = CacheKey();
    if (!key.empty() && engine::PlayerPrefs::HasKey(key)) {
        if (engine::Text* label = Label()) {
            label->SetText(engine::PlayerPrefs::GetString(key));
        }
    }
}

// Starting again replaces the end time and the action; the earlier action is dropped without being
// called.
void CountdownViewBase::StartTimer(std::function<void()> onFinished, kit::DateTime endTime) {
    *_onFinished = std::move(onFinished);
    *_endTime = endTime;
    Write(endTime - UtcNow());
    _grow->Kill();
    // A configured scale below 1 is raised to 1, so a started view never ends up smaller than full
    // size.
    const float scale = std::max(1.0f, _animationScale);
    *_grow = engine::TransformTweens::DOScale(transform(), scale, GrowSeconds);
    // A view that starts past its end finishes at its first frame.
}

void CountdownViewBase::Hide() {
    // A grow tween still running would scale the view up again after it was hidden.
    _grow->Kill();
    transform()->SetLocalScale(engine::Vector3(0.0f));
}

// Looks the label up without storing it, because this method is const; with no label the text is
// empty.
std::string CountdownViewBase::ShownText() const {
    const engine::Text* label = _text ? _text.Get() : GetComponent<engine::Text>();
    return label ? label->text() : std::string();
}

void CountdownViewBase::Update() {
    // Without an end time the label is left alone, so a text restored in Awake stays until
    // StartTimer.
    if (!_endTime->has_value()) {
        return;
    }
    const kit::TimeSpan remaining = **_endTime - UtcNow();
    Write(remaining);
    if (remaining.TotalSeconds() > 0.0) {
        return;
    }
    // Cleared before the action runs, so an end time set by the action is kept and the view reads
    // as stopped meanwhile.
    _endTime->reset();
    // The action may start the countdown again: it is taken out first.
    std::function<void()> finished = std::move(*_onFinished);
    *_onFinished = nullptr;
    if (finished) {
        finished();
    }
}

void CountdownViewBase::OnDestroy() {
    _grow->Kill();
    const std::string key = CacheKey();
    if (!key.empty()) {
        engine::PlayerPrefs::SetString(key, ShownText());
    }
}

void CountdownViewBase::Write(kit::TimeSpan remaining) {
    if (engine::Text* label = Label()) {
        label->SetText(RemainingText(remaining));
    }
}

engine::Text* CountdownViewBase::Label() {
    if (!_text) {
        _text = GetComponent<engine::Text>();
    }
    return _text.Get();
}

kit::DateTime CountdownViewBase::UtcNow() {
    if (!_timeProvider && !*_timeProviderMissing) {
        Online::ITimeProvider* found = nullptr;
        // Meta is asked first, and Project only when Meta has no provider.
        for (Core::SceneContextType scene : {Core::SceneContextType::Meta, Core::SceneContextType::Project}) {
            if (Core::PKSceneContext::TryResolveUsingDi(scene, found) && found) {
                _timeProvider = found;
                break;
            }
        }
        if (!_timeProvider) {
            *_timeProviderMissing = true;
            // The flag set above keeps this to one error per view, although the clock is read
            // every frame.
            kit::Log::Error("CountdownViewBase: no scene has a time provider; the countdown runs on the device clock");
        }
    }
    return _timeProvider ? _timeProvider->UtcNow() : kit::DateTime::UtcNow();
}

} // namespace Game::Menus
