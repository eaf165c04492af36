/*
 * Binds one plane coordination handler for the mission, NonLazy so that it exists without anything
 * else having to ask for it.
 */
#include "game/battle/weapons/enemy/UnitSystemsInstaller.h"

#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiContainer.h"

namespace Game::Units {

void UnitSystemsInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<PlaneCoordinationHandler, Core::IInitializableAfterAll>().AsSingle().NonLazy();
}

} // namespace Game::Units
