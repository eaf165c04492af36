#include "game/core/flow/ProjectSignals.h"

#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/GameFlowSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

void ProjectSignals::DeclareSignals(kit::DiContainer& container) {
    Pellan::PellanKeltaIntegration::PKAdsManager::DeclareSignals(container); // 1
    // 2 LiveOpsInitWrapper::DeclareSignals(container); (comes with the live-ops wrapper)
    // 3 PKPurchaseManager::DeclareSignals(container);  (comes with the purchase manager)
    GameFlowSignals::DeclareSignals(container);           // 4
    kit::DeclareSignal<VehicleUnlockedSignal>(container); // 5
    kit::DeclareSignal<EnqueueActionRequestSignal>(container);
    kit::DeclareSignal<LevelEndedSignal>(container);
    kit::DeclareSignal<VehicleHealRequestSignal>(container);
    kit::DeclareSignal<VehicleHpChangedSignal>(container);
    kit::DeclareSignal<MissionWonSignal>(container);
    // Here, not only in the mission: the vehicle HP providers of this
    // container hear the player vehicle's health, which the mission fires.
    kit::DeclareSignalWithInterfaces<Weapons::PlayerHealthDamagedSignal, Weapons::IPlayerHealthDamagedSignal,
                                     Weapons::IPlayerHealthChangedSignal>(container);
    kit::DeclareSignalWithInterfaces<Weapons::PlayerHealthRecoveredSignal, Weapons::IPlayerHealthRecoveredSignal,
                                     Weapons::IPlayerHealthChangedSignal>(container);
    kit::DeclareSignalWithInterfaces<Weapons::PlayerHealthDepletedSignal, Weapons::IPlayerHealthDepletedSignal,
                                     Weapons::IPlayerHealthChangedSignal>(container);
}

} // namespace Game::Core
