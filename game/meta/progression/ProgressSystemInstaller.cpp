#include "game/meta/progression/ProgressSystemInstaller.h"

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/IRankManager.h"
#include "game/meta/progression/BonusProgressHandler.h"
#include "game/meta/progression/GunProgressHandler.h"
#include "game/meta/progression/ItemUnlockProgress.h"
#include "game/meta/progression/ProgressionManager.h"
#include "game/meta/progression/RankManager.h"
#include "game/meta/progression/TorpedoProgressHandler.h"
#include "game/meta/progression/types/RankSignals.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta {

void ProgressSystemInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<RankManager, Data::IRankManager, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<ProgressionManager, Core::IInitializableAfterData>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TorpedoProgressHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GunProgressHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BonusProgressHandler, Core::IInitializableAfterData>().AsSingle().NonLazy();
    // The rank view fires it once it has shown a gain; the rank manager and
    // the rank-up actions hear it.
    kit::DeclareSignal<RankUpdatedSignal>(container);
    kit::DeclareSignal<AmmoUnlockedSignal>(container);
    kit::DeclareSignal<GunUnlockedSignal>(container);
    kit::DeclareSignal<BonusMissionUnlockedSignal>(container);
    // Not a row of its own elsewhere: the configuration's unlock door opens
    // once the player's progress has loaded.
    container.BindInterfacesAndSelfTo<ItemUnlockProgress>().AsSingle().NonLazy();
}

} // namespace Game::Meta
