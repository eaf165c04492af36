#pragma once

#include <functional>
#include <memory>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/online/ads/AdSignals.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace backends {
class IPublisherAds;
}
namespace kit {
class TaskGroup;
}

namespace Pellan::PellanKeltaIntegration {

// The game's ads service over the publisher SDK's ads.
//
// Rewarded videos: the mediation's rewarded ad unit appears some time after
// the SDK has started, so the service looks for it twice a second and from
// then on follows its loads; RewardedAvailable tells whether a video is ready
// (false while one plays, and always without an SDK). Every show fires
// AdShowSignal and ends with exactly one AdResultSignal: Completed when the
// player watched to the end, Skipped when the video played but was left,
// Failed when nothing played (none loaded, or the SDK could not play it).
//
// Interstitials: the game shows none, so the check always says no, and a
// request still ends with its AdResultSignal so that a caller waiting for
// the answer never hangs. A stand-in that says so once, at its first request.
class PKAdsManager final : public kit::IInitializable, public kit::IDisposable {
public:
    static constexpr double AdUnitPollSeconds = 0.5;

    PKAdsManager();
    ~PKAdsManager() override;
    PKAdsManager(const PKAdsManager&) = delete;
    PKAdsManager& operator=(const PKAdsManager&) = delete;

    void Inject(kit::DiContainer& container);
    // Starts looking for the rewarded ad unit.
    void Initialize() override;
    void Dispose() override;

    static void DeclareSignals(kit::DiContainer& container);

    const kit::IReadOnlyReactiveProperty<bool>& RewardedAvailable() const { return _rewardedAvailable; }
    // Shows a rewarded video of the placement and completes with the
    // AdResultSignal that ends it.
    kit::Task<AdResultSignal> ShowRewardedAsync(EAdsPlacementType placement);

    bool CanDisplayInterstitial() const { return false; }
    // Fires AdShowSignal, then AdResultSignal with Failed, then onResult(false).
    void ShowInterstitial(const std::function<void(bool)>& onResult, EAdsPlacementType placement);

private:
    kit::Task<> WatchForAdUnit();
    void UpdateAvailability();
    void Fire(const AdResultSignal& result);

    kit::SignalBus* _bus = nullptr;
    backends::IPublisherAds* _ads = nullptr;
    kit::ReactiveProperty<bool> _rewardedAvailable{false};
    kit::Disposable _loads;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Pellan::PellanKeltaIntegration
