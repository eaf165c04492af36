#include "game/meta/progression/ProgressSystemInstaller.h"

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/IRankManager.h"
#include "game/meta/progression/ItemUnlockProgress.h"
#include "game/meta/progression/RankManager.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

void ProgressSystemInstaller::InstallBindings(kit::DiContainer& container) {
    // The rank view fires it once it has shown a gain; the rank manager and
    // the rank-up actions hear it.
    kit::DeclareSignal<RankUpdatedSignal>(container);
    container.BindInterfacesAndSelfTo<RankManager, Data::IRankManager, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    // Not a row of its own elsewhere: the configuration's unlock door opens
    // once the player's progress has loaded.
    container.BindInterfacesAndSelfTo<ItemUnlockProgress>().AsSingle().NonLazy();
}

} // namespace Game::Meta
