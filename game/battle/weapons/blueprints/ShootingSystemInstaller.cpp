#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

// One line per row, in the table's order; replace a comment with its
// binding when the service arrives.
void ShootingSystemInstaller::InstallBindings(kit::DiContainer& container) {
    CoreSignals::DeclareSignals(container); // 1
    // 2 ProjectileCollisionSignal, ProjectileTriggerSignal and AmmoFiredSignal, each with its interfaces
    container.BindInterfacesAndSelfTo<GunHandler>().AsSingle();        // 3
    container.BindInterfacesAndSelfTo<ProjectileHandler>().AsSingle(); // 3
    container.BindInterfacesAndSelfTo<AmmoHandler>().AsSingle();       // 3
    container.BindInterfacesAndSelfTo<Arsenal, IArsenal>().AsSingle(); // 3
    // 4 ProjectileLayeringHandler: interfaces and self, single, at once
}

} // namespace Game::Weapons
