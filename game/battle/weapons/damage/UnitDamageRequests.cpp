/*
 * Turns a unit's request for damage into an operation info and fires it on the signal bus as a
 * registration request. The two entry points differ only in the operation data they build, and
 * both end in Fire. Inject has to run first, since without a bus a request is logged and dropped.
 */
#include "game/battle/weapons/damage/UnitDamageRequests.h"

#include <memory>

#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void UnitDamageRequests::Inject(kit::DiContainer& container) {
    // The result may be null; both request methods check it before they build anything.
    _signalBus = container.TryResolve<kit::SignalBus>();
}

void UnitDamageRequests::RequestDamage(IHaveHealthPoints& receiver, uint32_t damage, const OwnerRef& op,
                                       const kit::TypeInfo* strategy) {
    if (_signalBus == nullptr) {
        kit::Log::Error("A unit's damage request finds no signal bus and deals nothing");
        return;
    }
    // The receiver is passed by address, so it must stay alive for as long as the operation info
    // is used.
    Fire(std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(damage), &receiver, op), strategy);
}

void UnitDamageRequests::RequestDamageAt(IHaveHealthPoints& receiver, engine::Vector3 impactPosition,
                                         uint32_t damage, const OwnerRef& op, const kit::TypeInfo* strategy) {
    if (_signalBus == nullptr) {
        kit::Log::Error("A unit's damage request finds no signal bus and deals nothing");
        return;
    }
    // ProjectileDamageData carries the impact point along with the amount, so listeners can read
    // the place by casting the operation data.
    Fire(std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(impactPosition, damage),
                                               &receiver, op),
         strategy);
}

// Relies on the callers' bus check and dereferences the bus without one of its own.
void UnitDamageRequests::Fire(std::shared_ptr<DamageOperationInfo> info, const kit::TypeInfo* strategy) {
    DamageRegistrationRequestSignal request(std::move(info));
    // With no strategy the request is left as constructed, so the choice falls to whoever handles
    // it.
    if (strategy != nullptr) {
        request.WithStrategy(strategy);
    }
    _signalBus->AbstractFire(request);
}

} // namespace Game::Weapons
