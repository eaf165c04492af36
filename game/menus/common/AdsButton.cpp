/*
 * Runs a button that gives its reward for a watched video, a spent skipit or, when set free, a
 * plain tap. OnClick picks the way, and the two coroutine flows call the start callbacks, hold the
 * interface block and report through Deliver, which passes the outcome to the callbacks and then
 * to the result subject. `_busy` turns away a second tap while a flow runs, and `_alive` tells a
 * flow whether a callback has destroyed the button. Subscriptions to video availability and to the
 * skipit balance keep the indicator current.
 */
#include "game/menus/common/AdsButton.h"

#include <string>

#include "backends/publisher/EnumText.h"
#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "game/menus/common/AdsRewardsManager.h"
#include "game/menus/common/IZeradovOfferController.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

using Pellan::PellanKeltaIntegration::AdResultSignal;
using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::EAdResult;

} // namespace

void AdsButton::Start() {
    ResolveServices();
    if (button) {
        *_click = button->onClick.Subscribe([this] { OnClick(); });
    }
    // A button that starts hidden gets its subscriptions later, from SetActive(true).
    if (gameObject()->activeSelf()) {
        Subscribe();
    }
}

void AdsButton::ResolveServices() {
    // Start and OnClick both come here and only the first call does the work. A service that is
    // missing at that moment stays null for the button's life.
    if (_started) {
        return;
    }
    _started = true;
    *_alive = std::make_shared<bool>(true);
    *_flows = std::make_unique<kit::TaskGroup>();
    if (kit::DiContainer* scene = PKSceneContext::GetContainerFor(SceneContextType::Latest)) {
        _adManager = scene->TryResolve<Pellan::PellanKeltaIntegration::PKAdsManager>();
        _zeradovOfferController = scene->TryResolve<Menus::IZeradovOfferController>();
        if (auto* data = scene->TryResolve<Data::DataManager>()) {
            _currencyData = data->Find<Data::CurrencyData>();
        }
    }
}

void AdsButton::OnDestroy() {
    // Lowered before anything else, so a flow or callback that holds a copy of the flag learns
    // that the button is gone. It is empty when the services were never resolved.
    if (*_alive) {
        **_alive = false;
    }
    Unsubscribe();
    if (*_flows) {
        (*_flows)->KillAll();
    }
    // A killed flow never reaches its own Unblock, so the interface block has to be given back
    // here.
    Unblock();
    _busy = false;
}

void AdsButton::ClearEvents() {
    _rvRewarded->clear();
    _flowStarted->clear();
    // A new subject: the old one's subscribers are dropped without a word.
    _rvResult->reset();
}

kit::Subject<bool>& AdsButton::RvResultObservable() {
    // Made at first use, and again after ClearEvents. A reference taken before ClearEvents must
    // not be kept; ask for the subject again.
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

void AdsButton::SetActive(bool active) {
    gameObject()->SetActive(active);
    // Done for showing as well: a second SetActive(true) would otherwise double the subscriptions
    // and the bounce. Before the start only the object is switched, as Start subscribes by itself.
    Unsubscribe();
    if (active && _started) {
        Subscribe();
    }
}

void AdsButton::Subscribe() {
    if (_adManager) {
        _disposables->push_back(_adManager->RewardedAvailable().Subscribe([this](bool) { UpdateState(); }));
    }
    if (_currencyData) {
        _disposables->push_back(
            _currencyData->GetReactiveAmount(Data::CurrencyType::Zeradov).Subscribe([this](int64_t count) {
                if (Menus::AdButtonIndicator* indicator = _indicator.Get()) {
                    indicator->UpdateSkipitCount(count);
                }
                UpdateState();
            }));
    }
    if (_animateBounce) {
        engine::Transform* target = transform();
        *_bounceAnim = kit::Tweens::Sequence()
                           .AppendInterval(BounceDelaySeconds)
                           .Append(engine::TransformTweens::DOScale(target, BounceScale, BounceSeconds)
                                       .SetEase(kit::Ease::InOutQuad))
                           .SetLoops(-1, kit::LoopType::Yoyo);
    }
}

void AdsButton::Unsubscribe() {
    _disposables->clear();
    // Stopped where it is: the next showing starts it again.
    _bounceAnim->Kill(false);
}

bool AdsButton::IsBouncing() const {
    return _bounceAnim->IsActive();
}

int64_t AdsButton::Zeradov() const {
    return _currencyData ? _currencyData->Zeradov() : 0;
}

void AdsButton::UpdateState() {
    Menus::AdButtonIndicator* indicator = _indicator.Get();
    if (!indicator) {
        return;
    }
    // The counter goes first, because UpdateRewardedState asks whether it is shown. Without an ad
    // manager the button shows as having no video.
    indicator->SetZeradovActive(Zeradov() > 0);
    indicator->UpdateRewardedState(_adManager && _adManager->RewardedAvailable().Value());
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
    if (Menus::AdButtonIndicator* indicator = _indicator.Get()) {
        indicator->gameObject()->SetActive(false);
    }
}

void AdsButton::SetRewarded() {
    _isFree = false;
    if (engine::GameObject* indicator = adIndicator.Get()) {
        indicator->SetActive(true);
    }
    if (Menus::AdButtonIndicator* indicator = _indicator.Get()) {
        indicator->gameObject()->SetActive(true);
    }
}

void AdsButton::FlowStarted() {
    // A copy, so a callback may change the list while the loop runs.
    const std::vector<std::function<void()>> started = *_flowStarted;
    for (const auto& callback : started) {
        callback();
    }
}

void AdsButton::OnClick() {
    if (!_enabled || _busy) {
        return;
    }
    // A tap may come before the first frame has started the button.
    ResolveServices();
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    if (_isFree) {
        FlowStarted();
        // No video was watched: the reward is the owner's to give, and no
        // one may take it for a granted video (a free skip would skip).
        Deliver(true);
        return;
    }
    // A held skipit goes before a video and works without an ad manager too. With no skipit and no
    // video ready, the tap does nothing.
    if (Zeradov() > 0) {
        (*_flows)->Run(SkipitFlow(), "AdsButton.SkipitFlow");
    } else if (!_adManager) {
        FlowStarted();
    } else if (_adManager->RewardedAvailable().Value()) {
        (*_flows)->Run(VideoFlow(), "AdsButton.VideoFlow");
    }
}

// The screen manager is looked up at each use: the project's container
// (and its manager) may be gone by the time a button is torn down.
void AdsButton::Block() {
    // Set even when no screen manager is found. `_blocked` remembers whether a request really went
    // out, so repeated calls ask once and Unblock takes back only what was asked.
    _busy = true;
    Core::UIManager* ui = nullptr;
    if (!_blocked && PKSceneContext::TryResolveUsingDi(SceneContextType::Project, ui)) {
        _blocked = true;
        ui->RequestUIInteractionBlock(this);
    }
}

void AdsButton::Unblock() {
    _busy = false;
    if (!_blocked) {
        return;
    }
    _blocked = false;
    Core::UIManager* ui = nullptr;
    if (PKSceneContext::TryResolveUsingDi(SceneContextType::Project, ui)) {
        ui->RequestUIInteractionUnblock(this);
    }
}

kit::Task<> AdsButton::SkipitFlow() {
    FlowStarted();
    Block();
    if (Menus::AdButtonIndicator* indicator = _indicator.Get()) {
        kit::Task<> animation = indicator->PlaySkipitAnimation();
        co_await animation;
    }
    const std::string placement = backends::EnumText(_rewardType);
    // Paid only after the animation, so the balance may have changed since the tap, and Spend has
    // the last word. With one skipit held this leaves 0, and the next tap goes to a video.
    const bool spent = _currencyData &&
                       _currencyData->Spend(Data::CurrencyType::Zeradov, 1,
                                            Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                                                Pellan::PellanKeltaIntegration::Placement::rv, std::nullopt, placement));
    if (!spent) {
        // Nothing was paid: nothing is granted.
        kit::Log::Warning("Skipit not spent for " + placement + "; the reward is not granted");
        // A copy of the shared flag: the callbacks may destroy the button and its `_alive` member,
        // while this copy can still be read.
        const std::shared_ptr<bool> alive = *_alive;
        Deliver(false);
        if (*alive) {
            Unblock();
        }
        co_return;
    }
    const std::shared_ptr<bool> alive = *_alive;
    // Copied before the callbacks run, since it is needed after them.
    const EAdsPlacementType placementType = _rewardType;
    Deliver(true);
    if (!*alive) {
        co_return;
    }
    Announce(true);
    Menus::AdsRewardsManager::RewardedSuccessful(placementType);
    if (*alive) {
        Unblock();
    }
}

kit::Task<> AdsButton::VideoFlow() {
    const EAdsPlacementType placementType = _rewardType;
    // Only the flag and no interface block yet: the offer screen has to take the player's taps.
    _busy = true;
    FlowStarted();
    if (_zeradovOfferController && _zeradovOfferController->ShouldShowSkipitOfferScreen(placementType)) {
        kit::Task<bool> offer = _zeradovOfferController->ShowPurchaseOfferScreen(false);
        const bool holdsSkipits = co_await offer;
        // A player who holds skipits after the offer pays with one in place of the video.
        // SkipitFlow blocks and unblocks by itself.
        if (holdsSkipits) {
            kit::Task<> skipit = SkipitFlow();
            co_await skipit;
            co_return;
        }
    }
    Block();
    kit::Task<AdResultSignal> video = _adManager->ShowRewardedAsync(placementType);
    const AdResultSignal result = co_await video;
    // Told of each result, completed or not, before the gift is considered.
    if (_zeradovOfferController) {
        _zeradovOfferController->OnRvResult(placementType, result.Result);
    }
    const std::string placement = backends::EnumText(placementType);
    // Any other result delivers false: no signal is fired and the rewards manager is not called.
    if (result.Result != EAdResult::Completed) {
        kit::Log::Info("Ad reward not granted for " + placement);
        const std::shared_ptr<bool> alive = *_alive;
        Deliver(false);
        if (*alive) {
            Unblock();
        }
        co_return;
    }
    if (_zeradovOfferController && _zeradovOfferController->ShouldShowFreeZeradovScreen()) {
        Unblock();
        // Unblock has just cleared the flag. It is set again so that the gift screen can be used
        // while this button still refuses taps.
        _busy = true;
        kit::Task<> gift = _zeradovOfferController->ShowFreeZeradovScreen();
        co_await gift;
    }
    kit::Log::Info("Ad reward granted for " + placement);
    const std::shared_ptr<bool> alive = *_alive;
    // The signal and the rewards manager come before Deliver here, the reverse of SkipitFlow.
    // Their listeners may destroy the button, hence the check in between.
    Announce(false);
    Menus::AdsRewardsManager::RewardedSuccessful(placementType);
    if (!*alive) {
        co_return;
    }
    Deliver(true);
    if (*alive) {
        Unblock();
    }
}

void AdsButton::Announce(bool usedSkipit) {
    // The latest scene's bus, looked up now: the button may have woken in
    // a scene that has gone since. A bus that does not know the signal
    // (a bare test scene) lets it pass.
    kit::SignalBus* bus = nullptr;
    if (PKSceneContext::TryResolveUsingDi(SceneContextType::Latest, bus)) {
        bus->TryFire(AdRewardGrantedSignal{_rewardType, usedSkipit});
    }
}

// Lets the owner report an outcome that did not come from a flow here. True takes the same steps
// as a completed video; false only reaches the callbacks and the subject.
void AdsButton::ReportResult(bool rewarded) {
    if (rewarded) {
        const EAdsPlacementType placement = _rewardType;
        const std::shared_ptr<bool> alive = *_alive;
        Announce(false);
        Menus::AdsRewardsManager::RewardedSuccessful(placement);
        // The flag is empty when the services were never resolved, so the pointer is checked
        // before it is read.
        if (alive && !*alive) {
            return;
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
    // Looked up after the callbacks: if one of them called ClearEvents, this is a new subject and
    // the earlier subscribers hear nothing.
    RvResultObservable().OnNext(rewarded);
}

} // namespace Game::Core::UI
