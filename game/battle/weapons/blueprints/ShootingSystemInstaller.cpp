/*
 * Declares the mission's and the weapons' signals, then binds the gun, projectile and ammo
 * handlers, the Arsenal and the projectile layering handler in the container it is given. Each
 * service is bound as a single instance, so everything that resolves it from there shares one.
 */
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/weapons/adapter/ProjectileLayeringHandler.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

// One line per row, in the table's order; replace a comment with its
// binding when the service arrives.
void ShootingSystemInstaller::InstallBindings(kit::DiContainer& container) {
    CoreSignals::DeclareSignals(container); // 1
    kit::DeclareSignalWithInterfaces<ProjectileCollisionSignal, IProjectileCollisionSignal>(container); // 2
    kit::DeclareSignalWithInterfaces<ProjectileTriggerSignal, IProjectileTriggerSignal>(container);     // 2
    kit::DeclareSignalWithInterfaces<AmmoFiredSignal, IAmmoFiredSignal>(container);                     // 2
    container.BindInterfacesAndSelfTo<GunHandler>().AsSingle();        // 3
    container.BindInterfacesAndSelfTo<ProjectileHandler>().AsSingle(); // 3
    container.BindInterfacesAndSelfTo<AmmoHandler>().AsSingle();       // 3
    // Bound under IArsenal as well, so users can ask for the interface or the class and get the
    // same object.
    container.BindInterfacesAndSelfTo<Arsenal, IArsenal>().AsSingle(); // 3
    // NonLazy, unlike the rows above: it is made without waiting for something to ask for it.
    container.BindInterfacesAndSelfTo<ProjectileLayeringHandler>().AsSingle().NonLazy(); // 4
}

} // namespace Game::Weapons
