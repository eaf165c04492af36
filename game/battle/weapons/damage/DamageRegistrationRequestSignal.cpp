/*
 * Narrows the general health request to damage: the info and the strategy are kept by the base
 * class and cast back on each call.
 */
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"

#include <utility>

#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

DamageRegistrationRequestSignal::DamageRegistrationRequestSignal(
    std::shared_ptr<Weapons::DamageOperationInfo> operationInfo)
    : HealthOperationRequestSignalBase(std::move(operationInfo)) {}

Weapons::DamageOperationInfo* DamageRegistrationRequestSignal::DamageOperationInfo() const {
    return dynamic_cast<Weapons::DamageOperationInfo*>(OperationInfo().get());
}

IDamageStrategy* DamageRegistrationRequestSignal::DamageStrategy() const {
    return dynamic_cast<IDamageStrategy*>(Strategy());
}

DamageRegistrationRequestSignal& DamageRegistrationRequestSignal::WithStrategy(const kit::TypeInfo* strategyType) {
    // Makes at run time the check that the template overload makes when compiling, with
    // IDamageStrategy as the required kind.
    SetStrategyOfKind(strategyType, kit::TypeOf<IDamageStrategy>());
    return *this;
}

} // namespace Game::Weapons
