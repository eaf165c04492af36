/*
 * Turns each health request heard on the signal bus into one change of a receiver's health and one
 * result, synchronously inside the handler. The info shared by the request passes through the
 * strategy, the hooks and the receiver, which all work on the same data object, and then travels
 * on in the result. Health read before and after the receiver's turn picks the result, so the sign
 * of the amount does not decide it.
 */
#include "game/battle/weapons/damage/DamageSystemManager.h"

#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/damage/StrategyUtil.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IHealthOperationStep.h"
#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

DamageSystemManager::DamageSystemManager(kit::SignalBus* signalBus, PreHealthOperationStreamProvider* streamProvider)
    : _signalBus(signalBus), _streamProvider(streamProvider) {
    if (!_signalBus) {
        kit::Log::Error("[Damage System] Signal bus can't be null!");
        return;
    }
    _disposeHandle = _signalBus->Subscribe<IHealthOperationRequestSignal>(
        [this](const IHealthOperationRequestSignal& request) { OnOperationRequestReceived(request); });
}

DamageSystemManager::DamageSystemManager(kit::DiContainer& container)
    : DamageSystemManager(container.TryResolve<kit::SignalBus>(),
                          container.TryResolve<PreHealthOperationStreamProvider>()) {}

DamageSystemManager::~DamageSystemManager() = default;

void DamageSystemManager::Dispose() {
    _disposeHandle.Dispose();
}

void DamageSystemManager::OnOperationRequestReceived(const IHealthOperationRequestSignal& request) {
    const std::shared_ptr<IHealthOperationInfo>& info = request.OperationInfo();
    IHaveHealthPoints* receiver = info ? info->Receiver() : nullptr;
    IHealthOperationData* data = info ? info->OperationData() : nullptr;
    if (!receiver || !data) {
        return;
    }
    IHealthOperationStrategy* strategy = request.Strategy();
    if (!strategy) {
        // Chosen by the class of the data, not by its sign: a damage of 0 still takes the damage
        // default here.
        if (dynamic_cast<IDamageOperationData*>(data)) {
            strategy = StrategyUtil::DefaultDamageStrategy();
        } else {
            strategy = StrategyUtil::DefaultHealStrategy();
        }
    }
    if (strategy) {
        strategy->RegulateOperation(*data, *receiver);
    }
    // Without a provider only the hooks are skipped.
    if (_streamProvider) {
        _streamProvider->BroadcastToAll(*info);
    }

    // Read after the hooks, so health a hook changes directly does not count towards the result.
    const int before = receiver->CurrentHealthPoints();
    receiver->ApplyOperation(*data);
    const int after = receiver->CurrentHealthPoints();

    if (before == after) {
        _signalBus->AbstractFire(AffectlessOperationSignal(info));
    } else if (before < after) {
        _signalBus->AbstractFire(HealOperationSignal(info));
    } else if (after < 1) {
        // Health fell, so below 1 means this operation killed: 40 less 40 is lethal, while a hit
        // on a receiver already at 0 ended in the first branch.
        _signalBus->AbstractFire(LethalOperationSignal(info));
    } else {
        _signalBus->AbstractFire(DamageOperationSignal(info));
    }
}

} // namespace Game::Weapons
