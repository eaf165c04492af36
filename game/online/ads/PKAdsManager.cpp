/*
 * Turns the publisher SDK's rewarded videos into signals and a task, and refuses interstitial
 * requests. Inject must come before Initialize, which starts a polling task; once that finds an ad
 * unit, load events drive UpdateAvailability, which keeps the reactive property and its signal in
 * step. A rewarded show ends through the bus: the SDK's callback fires AdResultSignal, and the
 * waiting coroutine hears it there.
 */
#include "game/online/ads/PKAdsManager.h"

#include <optional>
#include <string>

#include "backends/publisher/EnumText.h"
#include "backends/publisher/IPublisherAds.h"
#include "backends/publisher/IPublisherSdk.h"
#include "game/core/util/StandInLog.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Pellan::PellanKeltaIntegration {

// The header only forward-declares TaskGroup, so the constructor and destructor, which handle the
// unique_ptr, are defined here where the type is complete.
PKAdsManager::PKAdsManager() : _tasks(std::make_unique<kit::TaskGroup>()) {}

PKAdsManager::~PKAdsManager() {
    Dispose();
}

void PKAdsManager::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    // The bus is required, the SDK optional: without one _ads stays null, Initialize starts no
    // watch and rewarded shows end as Failed.
    if (auto* sdk = container.TryResolve<backends::IPublisherSdk>()) {
        _ads = &sdk->Ads();
    }
}

void PKAdsManager::Initialize() {
    if (_ads && _tasks) {
        _tasks->Run(WatchForAdUnit(), "PKAdsManager.WatchForAdUnit");
    }
}

void PKAdsManager::Dispose() {
    // The watch must stop as well, since on finding the ad unit it would fill _loads anew. The
    // destructor calls this again, so a second run must do no harm.
    if (_tasks) {
        _tasks->KillAll();
    }
    _loads = kit::Disposable();
}

void PKAdsManager::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<RewardedAvailabilityChangedSignal>(container);
    kit::DeclareSignal<AdShowSignal>(container);
    kit::DeclareSignal<AdResultSignal>(container);
    kit::DeclareSignal<AdRewardGrantedSignal>(container);
}

kit::Task<> PKAdsManager::WatchForAdUnit() {
    while (!_ads->HasRewardedAdUnit()) {
        co_await kit::Delay(AdUnitPollSeconds, kit::DelayType::Unscaled);
    }
    _loads = _ads->RewardedVideoLoaded().Subscribe([this](bool) { UpdateAvailability(); });
    // A video may have loaded before the subscription, so the state is read once by hand.
    UpdateAvailability();
}

void PKAdsManager::UpdateAvailability() {
    const bool available = _ads && _ads->HasRewardedAdUnit() && _ads->IsRewardedVideoAvailable();
    if (available == _rewardedAvailable.Value()) {
        return;
    }
    // The property changes before the signal fires, so a listener that reads RewardedAvailable
    // already sees the new value.
    _rewardedAvailable.SetValue(available);
    if (_bus) {
        _bus->TryFire(RewardedAvailabilityChangedSignal{available});
    }
}

void PKAdsManager::Fire(const AdResultSignal& result) {
    if (_bus) {
        _bus->Fire(result);
    }
}

kit::Task<AdResultSignal> PKAdsManager::ShowRewardedAsync(EAdsPlacementType placement) {
    // Heard before the show starts: an SDK that answers at once is not missed.
    kit::TaskCompletionSource<AdResultSignal> ended;
    kit::Disposable heard;
    if (_bus) {
        heard = _bus->Subscribe<AdResultSignal>([ended](const AdResultSignal& signal) mutable {
            // An interstitial's result on the same bus must not end this wait.
            if (signal.AdType == EAdType::Rewarded) {
                ended.TrySetResult(signal);
            }
        });
        _bus->Fire(AdShowSignal{EAdType::Rewarded, placement});
    }
    if (!_ads) {
        const AdResultSignal failed{EAdType::Rewarded, placement, EAdResult::Failed};
        Fire(failed);
        // Nothing is awaited on this path, so the result is there as soon as the call returns.
        co_return failed;
    }
    // An impression of the show tells a video left early from one that never
    // played: the SDK answers both with false.
    auto played = std::make_shared<bool>(false);
    kit::Disposable impressions = _ads->Impressions().Subscribe([played](const backends::AdImpression& impression) {
        if (impression.Format == backends::AdFormat::RewardedVideo) {
            *played = true;
        }
    });
    // The SDK is asked even when no video is ready; the request then ends as Failed through the
    // same callback.
    _ads->ShowRewardedVideo(backends::EnumText(placement), [this, placement, played](bool completed) {
        // True gives Completed whatever the flag says; false gives Skipped after an impression and
        // Failed without one.
        const EAdResult result = completed ? EAdResult::Completed : *played ? EAdResult::Skipped : EAdResult::Failed;
        // Availability is refreshed first, so listeners of the result read the current state.
        UpdateAvailability();
        Fire(AdResultSignal{EAdType::Rewarded, placement, result});
    });
    UpdateAvailability();
    kit::Task<AdResultSignal> waiting = ended.Task();
    AdResultSignal result = co_await waiting;
    co_return result;
}

void PKAdsManager::ShowInterstitial(const std::function<void(bool)>& onResult, EAdsPlacementType placement) {
    Game::Core::StandInLog::Once("PKAdsManager",
                                 "PKAdsManager is a stand-in: the game shows no interstitials, every request ends "
                                 "without one");
    if (_bus) {
        _bus->Fire(AdShowSignal{EAdType::Interstitial, placement});
        _bus->Fire(AdResultSignal{EAdType::Interstitial, placement, EAdResult::Failed});
    }
    // The callback is optional; calling an empty std::function would throw.
    if (onResult) {
        onResult(false);
    }
}

} // namespace Pellan::PellanKeltaIntegration
