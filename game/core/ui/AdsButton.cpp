/*
 * Turns a tap into a result, true for a free button and false for a rewarded one, and reports it
 * in two ways. OnClick picks the result, then ReportResult calls the registered callbacks and
 * after them the subject.
 */
#include "game/core/ui/AdsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/util/StandInLog.h"

namespace Game::Core::UI {

void AdsButton::Start() {
    if (button) {
        *_click = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void AdsButton::ClearEvents() {
    _rvRewarded->clear();
    // A new subject: the old one's subscribers are dropped without a word.
    _rvResult->reset();
}

// Made on first request and again after ClearEvents, which also ends the life of any reference
// returned earlier.
kit::Subject<bool>& AdsButton::RvResultObservable() {
    if (!*_rvResult) {
        *_rvResult = std::make_unique<kit::Subject<bool>>();
    }
    return **_rvResult;
}

void AdsButton::SetEnabled(bool enabled) {
    // Kept here as well as on the button, because OnClick can be called without going through it.
    _enabled = enabled;
    if (button) {
        button->SetInteractable(enabled);
    }
}

void AdsButton::SetFree() {
    _isFree = true;
    if (engine::GameObject* indicator = adIndicator.Get()) {
        indicator->SetActive(false);
    }
}

void AdsButton::SetRewarded() {
    _isFree = false;
    if (engine::GameObject* indicator = adIndicator.Get()) {
        indicator->SetActive(true);
    }
}

void AdsButton::OnClick() {
    if (!_enabled) {
        return;
    }
    if (_isFree) {
        ReportResult(true);
        return;
    }
    StandInLog::Once("AdsButton", "AdsButton is a stand-in: no rewarded video is shown, every video ends without its "
                                  "reward");
    ReportResult(false);
}

void AdsButton::ReportResult(bool rewarded) {
    // Callbacks may clear or add callbacks: call a copy.
    const std::vector<std::function<void(bool)>> callbacks = *_rvRewarded;
    for (const auto& callback : callbacks) {
        callback(rewarded);
    }
    // Fetched only now: if a callback has called ClearEvents, this is a new subject and the
    // earlier subscribers hear nothing.
    RvResultObservable().OnNext(rewarded);
}

} // namespace Game::Core::UI
