/*
 * Narrows the general request to heals: the base keeps the info and the strategy, and the getters
 * cast them on each call, giving null for another kind.
 */
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"

#include <utility>

#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

HealRegistrationRequestSignal::HealRegistrationRequestSignal(std::shared_ptr<Weapons::HealOperationInfo> operationInfo)
    : HealthOperationRequestSignalBase(std::move(operationInfo)) {}

Weapons::HealOperationInfo* HealRegistrationRequestSignal::HealOperationInfo() const {
    return dynamic_cast<Weapons::HealOperationInfo*>(OperationInfo().get());
}

IHealStrategy* HealRegistrationRequestSignal::HealStrategy() const {
    return dynamic_cast<IHealStrategy*>(Strategy());
}

// A refused type gives no sign; the request is returned either way for chaining.
HealRegistrationRequestSignal& HealRegistrationRequestSignal::WithStrategy(const kit::TypeInfo* strategyType) {
    SetStrategyOfKind(strategyType, kit::TypeOf<IHealStrategy>());
    return *this;
}

} // namespace Game::Weapons
