#pragma once

#include <memory>
#include <type_traits>

#include "game/battle/weapons/damage/HealthOperationRequestSignalBase.h"
#include "game/battle/weapons/damage/StrategyUtil.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

class IDamageRegistrationRequestSignal : public virtual IHealthOperationRequestSignal {
public:
    // The info when it is a DamageOperationInfo, else none.
    virtual Weapons::DamageOperationInfo* DamageOperationInfo() const = 0;
    // The strategy when it is a damage strategy, else none.
    virtual IDamageStrategy* DamageStrategy() const = 0;
};

// Asks the damage system to damage the info's receiver. Fire it in the
// abstract form (SignalBus::AbstractFire), so that the damage system, which
// listens to every IHealthOperationRequestSignal, hears it; the whole
// operation, its result signal included, has run when the fire returns.
class DamageRegistrationRequestSignal final : public HealthOperationRequestSignalBase,
                                              public IDamageRegistrationRequestSignal {
public:
    explicit DamageRegistrationRequestSignal(std::shared_ptr<Weapons::DamageOperationInfo> operationInfo);

    Weapons::DamageOperationInfo* DamageOperationInfo() const override;
    IDamageStrategy* DamageStrategy() const override;

    template <class T>
    DamageRegistrationRequestSignal& WithStrategy() {
        static_assert(std::is_base_of_v<IDamageStrategy, T>, "a damage request takes damage strategies");
        SetStrategy(StrategyUtil::Get<T>());
        return *this;
    }
    // Only a concrete class implementing IDamageStrategy replaces the
    // strategy; anything else leaves the request as it was.
    DamageRegistrationRequestSignal& WithStrategy(const kit::TypeInfo* strategyType);
};

} // namespace Game::Weapons
