#include "game/menus/common/AdsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/StandInLog.h"
#include "game/online/ads/AdSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void AdsButton::Start() {
    if (button) {
        *_click = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void AdsButton::ClearEvents() {
    _rvRewarded->clear();
    _flowStarted->clear();
    // A new subject: the old one's subscribers are dropped without a word.
    _rvResult->reset();
}

kit::Subject<bool>& AdsButton::RvResultObservable() {
    if (!*_rvResult) {
        *_rvResult = std::make_unique<kit::Subject<bool>>();
    }
    return **_rvResult;
}

void AdsButton::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (button) {
        button->SetInteractable(enabled);
    }
}

void AdsButton::OnDisplay() {
    if (_rewardType != EAdsPlacementType::None) {
        ++_displayCount;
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
    const std::vector<std::function<void()>> started = *_flowStarted;
    for (const auto& callback : started) {
        callback();
    }
    if (_isFree) {
        // No video was watched: the reward is the owner's to give, and no
        // one may take it for a granted video (a free skip would skip).
        Deliver(true);
        return;
    }
    StandInLog::Once("AdsButton", "AdsButton is a stand-in: no rewarded video is shown, every video ends without its "
                                  "reward");
    ReportResult(false);
}

void AdsButton::ReportResult(bool rewarded) {
    if (rewarded) {
        // The latest scene's bus, looked up now: the button may have woken in
        // a scene that has gone since. A bus that does not know the signal
        // (a bare test scene) lets it pass.
        kit::SignalBus* bus = nullptr;
        if (PKSceneContext::TryResolveUsingDi(SceneContextType::Latest, bus)) {
            bus->TryFire(Pellan::PellanKeltaIntegration::AdRewardGrantedSignal{_rewardType, false});
        }
    }
    Deliver(rewarded);
}

void AdsButton::Deliver(bool rewarded) {
    // Callbacks may clear or add callbacks: call a copy.
    const std::vector<std::function<void(bool)>> callbacks = *_rvRewarded;
    for (const auto& callback : callbacks) {
        callback(rewarded);
    }
    RvResultObservable().OnNext(rewarded);
}

} // namespace Game::Core::UI
