/*
 * Binds the ownership tracking, the stat lookup and the stat containers as singles, choosing where
 * the containers come from only when they are made.
 */
#include "game/battle/weapons/stats/StatSystemInstaller.h"

#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

void StatSystemInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<OwnershipHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StatHandler, IStatHandler>().AsSingle().NonLazy();
    // The shared pointer is captured by value, so the method doesn't depend on the installer still
    // being there when it runs.
    container.BindInterfacesAndSelfTo<StatDataContainer>()
        .FromMethod([statData = statDataContainer](kit::DiContainer& owner) {
            if (statData) {
                return statData;
            }
            // Every blueprint of the game is a stat container.
            std::vector<std::shared_ptr<const IContainStats>> containers;
            // A missing blueprint list is allowed, which is why this is a try.
            if (const auto* blueprints = owner.TryResolve<BlueprintContainer>()) {
                containers.assign(blueprints->Blueprints().begin(), blueprints->Blueprints().end());
            }
            return std::make_shared<StatDataContainer>(std::move(containers));
        })
        .AsSingle()
        .NonLazy();
}

} // namespace Game::Weapons
