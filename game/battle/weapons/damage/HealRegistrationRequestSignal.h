#pragma once

#include <memory>
#include <type_traits>

#include "game/battle/weapons/damage/HealthOperationRequestSignalBase.h"
#include "game/battle/weapons/damage/StrategyUtil.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

class IHealRegistrationRequestSignal : public virtual IHealthOperationRequestSignal {
public:
    // The info when it is a HealOperationInfo, else none.
    virtual Weapons::HealOperationInfo* HealOperationInfo() const = 0;
    // The strategy when it is a heal strategy, else none.
    virtual IHealStrategy* HealStrategy() const = 0;
};

// Asks the damage system to heal the info's receiver; fired like a damage
// request (AbstractFire).
class HealRegistrationRequestSignal final : public HealthOperationRequestSignalBase,
                                            public IHealRegistrationRequestSignal {
public:
    explicit HealRegistrationRequestSignal(std::shared_ptr<Weapons::HealOperationInfo> operationInfo);

    Weapons::HealOperationInfo* HealOperationInfo() const override;
    IHealStrategy* HealStrategy() const override;

    template <class T>
    HealRegistrationRequestSignal& WithStrategy() {
        static_assert(std::is_base_of_v<IHealStrategy, T>, "a heal request takes heal strategies");
        SetStrategy(StrategyUtil::Get<T>());
        return *this;
    }
    // Only a concrete class implementing IHealStrategy replaces the strategy.
    HealRegistrationRequestSignal& WithStrategy(const kit::TypeInfo* strategyType);
};

} // namespace Game::Weapons
