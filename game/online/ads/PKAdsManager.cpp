#include "game/online/ads/PKAdsManager.h"

#include "game/core/util/StandInLog.h"
#include "game/online/ads/AdSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"

namespace Pellan::PellanKeltaIntegration {

void PKAdsManager::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
}

void PKAdsManager::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<RewardedAvailabilityChangedSignal>(container);
    kit::DeclareSignal<AdShowSignal>(container);
    kit::DeclareSignal<AdResultSignal>(container);
    kit::DeclareSignal<AdRewardGrantedSignal>(container);
}

void PKAdsManager::ShowInterstitial(const std::function<void(bool)>& onResult, EAdsPlacementType placement) {
    Game::Core::StandInLog::Once("PKAdsManager",
                                 "PKAdsManager is a stand-in: the game shows no interstitials, every request ends "
                                 "without one");
    if (_bus) {
        _bus->Fire(AdShowSignal{EAdType::Interstitial, placement});
        _bus->Fire(AdResultSignal{EAdType::Interstitial, placement, EAdResult::Failed});
    }
    if (onResult) {
        onResult(false);
    }
}

} // namespace Pellan::PellanKeltaIntegration
