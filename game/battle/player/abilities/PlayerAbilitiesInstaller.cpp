/*
 * Puts the abilities' signals and services into the container. InstallBindings declares the
 * signals itself before it binds the services, so a caller needs no separate call to
 * DeclareSignals. The services are single instances, also bound as IInitializableAfterConfig.
 */
#include "game/battle/player/abilities/PlayerAbilitiesInstaller.h"

#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"
#include "game/battle/player/abilities/PlayerAbilityHandler.h"
#include "game/battle/player/abilities/PlayerAbilitySimplifiedSelectionHandler.h"
#include "game/battle/player/abilities/PlayerAbilityTrackingHandler.h"
#include "game/battle/player/abilities/SkipBombForcedBoosterHandler.h"
#include "game/battle/player/boosters/IBoosterRequester.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player {

using Core::IInitializableAfterConfig;

void PlayerAbilitiesInstaller::DeclareSignals(kit::DiContainer& container) {
    // Declaring the interface along with the signal lets a listener subscribe to the interface
    // alone, as PlayerAbilityCooldownHandler does with IAbilityUsedSignal.
    kit::DeclareSignalWithInterfaces<AbilityUseRequestSignal, IAbilityUseRequestSignal>(container);
    kit::DeclareSignalWithInterfaces<AbilityUsedSignal, IAbilityUsedSignal>(container);
    // PlayerAbilityCooldownHandler fires this one by its concrete type when a cooldown runs out.
    kit::DeclareSignal<AbilityReadyToUseSignal>(container);
    kit::DeclareSignal<AbilityUseFailedSignal>(container);
    kit::DeclareSignalWithInterfaces<AbilityActivationRequestSignal, IAbilityActivationRequestSignal>(container);
    kit::DeclareSignalWithInterfaces<AbilityDeActivationRequestSignal, IAbilityDeActivationRequestSignal>(container);
}

// One line per row, in the table's order; interfaces and self, single, made
// at once. Replace a comment with its binding when the service arrives.
void PlayerAbilitiesInstaller::InstallBindings(kit::DiContainer& container) {
    // The services are made without waiting for a first request and use these signals, so the
    // declarations go in first.
    DeclareSignals(container);
    container.BindInterfacesAndSelfTo<PlayerAbilityCooldownHandler, IInitializableAfterConfig>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayerAbilityHandler, IInitializableAfterConfig>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayerAbilitySimplifiedSelectionHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy();
    // Bound as IBoosterRequester as well, so code that asks the container for booster requesters
    // gets this same instance.
    container.BindInterfacesAndSelfTo<SkipBombForcedBoosterHandler, IInitializableAfterConfig, IBoosterRequester>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<PlayerAbilityTrackingHandler, IInitializableAfterConfig>().AsSingle().NonLazy();
}

} // namespace Game::Player
