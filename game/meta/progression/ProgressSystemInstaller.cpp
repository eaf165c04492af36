#include "game/meta/progression/ProgressSystemInstaller.h"

#include "game/data/player/IRankManager.h"
#include "game/meta/progression/ItemUnlockProgress.h"
#include "game/meta/progression/RankManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

void ProgressSystemInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<RankManager, Data::IRankManager>().AsSingle().NonLazy();
    // Not a row of its own elsewhere: the configuration's unlock door opens
    // once the player's progress has loaded.
    container.BindInterfacesAndSelfTo<ItemUnlockProgress>().AsSingle().NonLazy();
}

} // namespace Game::Meta
