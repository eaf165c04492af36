/*
 * Registers the damage system with a container: first the signals with the interfaces they can be
 * heard under, then the services. Both requests share IHealthOperationRequestSignal, which the
 * damage system listens to, and the four results share IPostHealthOperationSignal.
 */
#include "game/battle/weapons/damage/DamageSystemInstaller.h"

#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/DamageSystemManager.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/damage/UnitDamageRequests.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

// The manager's binding stands for the whole installation. A container that already binds the
// manager by other means gets none of the signals or other services from here.
bool DamageSystemInstaller::IsInstalled(const kit::DiContainer& container) {
    return container.HasBinding<DamageSystemManager>();
}

void DamageSystemInstaller::InstallBindings(kit::DiContainer& container) {
    // Lets several installers ask for the damage system on one container without declaring its
    // signals twice.
    if (IsInstalled(container)) {
        return;
    }
    kit::DeclareSignalWithInterfaces<HealOperationSignal, IHealOperationSignal, IPostHealthOperationSignal,
                                     IHealthOperationStep>(container);
    kit::DeclareSignalWithInterfaces<DamageOperationSignal, IDamageOperationSignal, IPostHealthOperationSignal,
                                     IHealthOperationStep>(container);
    // Also declared as a damage operation, so a listener to IDamageOperationSignal hears lethal
    // hits too, while one to ILethalOperationSignal hears just those.
    kit::DeclareSignalWithInterfaces<LethalOperationSignal, ILethalOperationSignal, IDamageOperationSignal,
                                     IPostHealthOperationSignal, IHealthOperationStep>(container);
    kit::DeclareSignalWithInterfaces<AffectlessOperationSignal, IAffectlessOperationSignal,
                                     IPostHealthOperationSignal, IHealthOperationStep>(container);
    kit::DeclareSignalWithInterfaces<HealRegistrationRequestSignal, IHealRegistrationRequestSignal,
                                     IHealthOperationRequestSignal, IHealthOperationStep>(container);
    kit::DeclareSignalWithInterfaces<DamageRegistrationRequestSignal, IDamageRegistrationRequestSignal,
                                     IHealthOperationRequestSignal, IHealthOperationStep>(container);
    container.BindInterfacesAndSelfTo<PreHealthOperationStreamProvider, IPreHealthOperationStreamProvider>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<DamageSystemManager>().AsSingle().NonLazy();
    // Not marked NonLazy, unlike the two above: it can wait until something asks for it.
    container.BindInterfacesAndSelfTo<UnitDamageRequests, Units::IUnitDamageRequests>().AsSingle();
}

} // namespace Game::Weapons
