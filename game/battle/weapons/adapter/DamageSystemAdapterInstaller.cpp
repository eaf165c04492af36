/*
 * Binds the damage system and what the game needs to hear from it into one container. The signals
 * are declared with the interfaces they are heard under, so a listener may subscribe to one class,
 * to a kind of change or to any health change of a unit or player.
 */
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"

#include "game/battle/weapons/adapter/DamageSystemSignalInterpreter.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

void DamageSystemAdapterInstaller::InstallBindings(kit::DiContainer& container) {
    container.Install<DamageSystemInstaller>();
    DeclareSignals(container);
    // Nothing needs to ask for the interpreter, as it works only through its subscriptions; a lazy
    // binding could leave it unmade and the health signals unfired.
    container.BindInterfacesAndSelfTo<DamageSystemSignalInterpreter>().AsSingle().NonLazy();
}

void DamageSystemAdapterInstaller::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignalWithInterfaces<PlayerHealthDamagedSignal, IPlayerHealthDamagedSignal,
                                     IPlayerHealthChangedSignal>(container);
    kit::DeclareSignalWithInterfaces<PlayerHealthRecoveredSignal, IPlayerHealthRecoveredSignal,
                                     IPlayerHealthChangedSignal>(container);
    kit::DeclareSignalWithInterfaces<PlayerHealthDepletedSignal, IPlayerHealthDepletedSignal,
                                     IPlayerHealthChangedSignal>(container);
    kit::DeclareSignalWithInterfaces<UnitHealthDamagedSignal, IUnitHealthDamagedSignal, IUnitHealthChangedSignal>(
        container);
    kit::DeclareSignalWithInterfaces<UnitHealthRecoveredSignal, IUnitHealthRecoveredSignal,
                                     IUnitHealthChangedSignal>(container);
    // A destruction also counts as a damage for listeners of the damage interface, unlike the
    // player's depletion above.
    kit::DeclareSignalWithInterfaces<UnitDestroyedSignal, IUnitDestroyedSignal, IUnitHealthDamagedSignal,
                                     IUnitHealthChangedSignal>(container);
    kit::DeclareSignal<PrecisionStrikeSignal>(container);
    kit::DeclareSignal<RequestPeriscopeWetnessSignal>(container);
}

} // namespace Game::Weapons
