/*
 * Declares the trophy road's two signals and binds its rewards manager, analytics handler and UI
 * handler as single, non-lazy services.
 */
#include "game/meta/progression/trophy/TrophyProgressInstaller.h"

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/trophy/TrophyProgressUIHandler.h"
#include "game/meta/progression/trophy/TrophySystemAnalyticsHandler.h"
#include "game/meta/progression/types/ITrophyRewardsProvider.h"
#include "game/meta/progression/types/TrophySignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta {

void TrophyProgressInstaller::InstallBindings(kit::DiContainer& container) {
    kit::DeclareSignal<TrophyRewardChangedSignal>(container);
    kit::DeclareSignal<TrophyRewardsSumUpdatedSignal>(container);
    container.BindInstance(*this);
    // Bound under its interfaces as well as its own type, so the panel can resolve
    // ITrophyRewardsProvider without knowing the manager.
    container
        .BindInterfacesAndSelfTo<TrophyProgressRewardsManager, ITrophyRewardsProvider, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<TrophySystemAnalyticsHandler, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    // The only one of the three also bound as IDisposable.
    container.BindInterfacesAndSelfTo<TrophyProgressUIHandler, Core::IInitializableAfterAll, kit::IDisposable>()
        .AsSingle()
        .NonLazy();
}

} // namespace Game::Meta
