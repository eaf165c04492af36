/*
 * Gathers the project container's signals in one call. The ads and purchase managers and the
 * game-flow class declare their own sets through static functions, while the shop's signals and
 * the project-wide records are declared here directly.
 */
#include "game/core/flow/ProjectSignals.h"

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

void ProjectSignals::DeclareSignals(kit::DiContainer& container) {
    Pellan::PellanKeltaIntegration::PKAdsManager::DeclareSignals(container); // 1
    kit::DeclareSignal<Game::Meta::Shop::ShopSlotPurchasedSignal>(container); // 2 (the live-ops shop's)
    kit::DeclareSignal<Game::Meta::Shop::ShopSlotWasUpdated>(container);
    Game::Online::PKPurchaseManager::DeclareSignals(container); // 3
    GameFlowSignals::DeclareSignals(container);           // 4
    // From here on come the structs of this file's header; one added there needs its line here
    // too.
    kit::DeclareSignal<VehicleUnlockedSignal>(container); // 5
    kit::DeclareSignal<EnqueueActionRequestSignal>(container);
    kit::DeclareSignal<LevelEndedSignal>(container);
    kit::DeclareSignal<VehicleHealRequestSignal>(container);
    kit::DeclareSignal<VehicleHpChangedSignal>(container);
    kit::DeclareSignal<MissionWonSignal>(container);
}

} // namespace Game::Core
