/*
 * Listens to heal and damage results on the signal bus and fires the matching health signal back
 * on the same bus. The receiver's runtime type decides between unit and player signals, and the
 * result's own type decides between damage and death. The handlers run only through the
 * subscriptions made in the constructor, and Dispose ends them.
 */
#include "game/battle/weapons/adapter/DamageSystemSignalInterpreter.h"

#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

namespace {

Player::IPlayerVehicle* AsPlayerVehicle(IHaveHealthPoints* receiver) {
    return dynamic_cast<Player::IPlayerVehicle*>(receiver);
}

} // namespace

DamageSystemSignalInterpreter::DamageSystemSignalInterpreter(kit::SignalBus* signalBus) : _signalBus(signalBus) {
    // The handlers use `_signalBus` without a check, which holds because without a bus there is no
    // subscription to call them.
    if (_signalBus == nullptr) {
        return;
    }
    _subscriptions.Add(_signalBus->Subscribe<IHealOperationSignal>(this, &DamageSystemSignalInterpreter::OnHealOperation));
    _subscriptions.Add(
        _signalBus->Subscribe<IDamageOperationSignal>(this, &DamageSystemSignalInterpreter::OnDamageOperation));
}

DamageSystemSignalInterpreter::DamageSystemSignalInterpreter(kit::DiContainer& container)
    : DamageSystemSignalInterpreter(container.TryResolve<kit::SignalBus>()) {}

DamageSystemSignalInterpreter::~DamageSystemSignalInterpreter() { Dispose(); }

void DamageSystemSignalInterpreter::Dispose() { _subscriptions.Dispose(); }

void DamageSystemSignalInterpreter::OnHealOperation(const IHealOperationSignal& signal) {
    const IHealthOperationInfo* info = signal.OperationInfo().get();
    if (info == nullptr) {
        return;
    }
    IHaveHealthPoints* receiver = info->Receiver();
    // The unit test comes first here and in OnDamageOperation, so a receiver that was both a unit
    // and a player vehicle would count as a unit.
    if (auto* unit = dynamic_cast<Units::IGameUnit*>(receiver)) {
        _signalBus->AbstractFire(UnitHealthRecoveredSignal(unit, info->Operator(), info->OperationData()));
    } else if (AsPlayerVehicle(receiver) != nullptr) {
        _signalBus->AbstractFire(PlayerHealthRecoveredSignal(info->Operator(), info->OperationData(), receiver));
    }
}

void DamageSystemSignalInterpreter::OnDamageOperation(const IDamageOperationSignal& signal) {
    const IHealthOperationInfo* info = signal.OperationInfo().get();
    if (info == nullptr) {
        return;
    }
    IHaveHealthPoints* receiver = info->Receiver();
    auto* unit = dynamic_cast<Units::IGameUnit*>(receiver);
    const bool isPlayer = unit == nullptr && AsPlayerVehicle(receiver) != nullptr;
    // A lethal result arrives through the same damage subscription, so it has to be told apart
    // before the plain damage branches.
    if (dynamic_cast<const ILethalOperationSignal*>(&signal) != nullptr) {
        if (unit != nullptr) {
            _signalBus->AbstractFire(UnitDestroyedSignal(unit, info->Operator(), info->OperationData()));
        } else if (isPlayer) {
            _signalBus->AbstractFire(PlayerHealthDepletedSignal(info->Operator(), info->OperationData(), receiver));
        }
        // Leaves even when the receiver was neither kind. Falling through would fire a damage
        // signal after the death, and listeners of the unit damage interface would hear one hit
        // twice, since UnitDestroyedSignal carries that interface too.
        return;
    }
    if (unit != nullptr) {
        _signalBus->AbstractFire(UnitHealthDamagedSignal(unit, info->Operator(), info->OperationData()));
    } else if (isPlayer) {
        _signalBus->AbstractFire(PlayerHealthDamagedSignal(info->Operator(), info->OperationData(), receiver));
        // To its own class only: the ocean fires the same request, and its
        // listeners take it as a plain record.
        _signalBus->Fire(RequestPeriscopeWetnessSignal(PeriscopeWetnessDuration));
    }
}

} // namespace Game::Weapons
