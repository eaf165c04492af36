/*
 * Registers the meta scene's signal types with the container the caller passes in. It only
 * declares them: the payloads are defined in the header, and firing and subscribing happen
 * elsewhere.
 */
#include "game/core/flow/MetaSignals.h"

#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

// The list matches the structs nested in the class one for one. A signal added to the header needs
// its line here as well, or the container will not know its type.
void MetaSignals::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<OpenTorpedoSectionSignal>(container);
    kit::DeclareSignal<OpenGunSectionSignal>(container);
    kit::DeclareSignal<OpenRewardSectionSignal>(container);
    kit::DeclareSignal<BackFromUpgradeClickSignal>(container);
    kit::DeclareSignal<UpdateBuildingStateSignal>(container);
    kit::DeclareSignal<BuildSignal>(container);
    kit::DeclareSignal<StopBuildSignal>(container);
    kit::DeclareSignal<MetaBuildingProgressedSignal>(container);
    kit::DeclareSignal<SwitchDioramaSignal>(container);
    kit::DeclareSignal<SwapVehicleRequestSignal>(container);
    kit::DeclareSignal<VehicleSwappedSignal>(container);
    kit::DeclareSignal<MetaUIStateSignal>(container);
    kit::DeclareSignal<UpgradesScreenOpenedSignal>(container);
    kit::DeclareSignal<TutorialStepTappedSignal>(container);
    kit::DeclareSignal<SelectUpgradeSignal>(container);
    kit::DeclareSignal<SelectSkinSkignal>(container);
    kit::DeclareSignal<RankUpdateFlowStartedSignal>(container);
    kit::DeclareSignal<RankUpdateFlowEndedSignal>(container);
    kit::DeclareSignal<PassiveIncomeCapChangedSignal>(container);
}

} // namespace Game::Core
