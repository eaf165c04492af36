/*
 * Registers the battle's two difficulty services. Each is bound both as its own class and as
 * IInitializableAfterAll, so it can be resolved directly and is also found among the listeners
 * told when start-up is over.
 */
#include "game/battle/mission/difficulty/DifficultySystemInstaller.h"

#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiContainer.h"

namespace Game {

void DifficultySystemInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<AdaptiveDifficultyRatingHandler, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<CoreGameplayDifficultyController, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
}

} // namespace Game
