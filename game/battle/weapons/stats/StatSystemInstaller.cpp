#include "game/battle/weapons/stats/StatSystemInstaller.h"

#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

void StatSystemInstaller::InstallBindings(kit::DiContainer& container) {
    if (!statDataContainer) {
        statDataContainer = std::make_shared<StatDataContainer>();
    }
    container.BindInterfacesAndSelfTo<OwnershipHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StatHandler, IStatHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StatDataContainer>()
        .FromMethod([statData = statDataContainer] { return statData; })
        .AsSingle()
        .NonLazy();
}

} // namespace Game::Weapons
