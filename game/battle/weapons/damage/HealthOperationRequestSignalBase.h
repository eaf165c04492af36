#pragma once

#include <memory>

#include "game/battle/weapons/types/damage/IHealthOperationStep.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// Starts with the default strategy of the amount's sign when it is built: a
// negative amount takes FlatDamageStrategy, any other (0 too) FlatHealStrategy.
// Built while an engine runs: the strategies are that engine's.
class HealthOperationRequestSignalBase : public virtual IHealthOperationRequestSignal {
public:
    const std::shared_ptr<IHealthOperationInfo>& OperationInfo() const override { return _operationInfo; }
    IHealthOperationStrategy* Strategy() const override { return _strategy; }
    void SetStrategy(IHealthOperationStrategy* strategy) { _strategy = strategy; }

protected:
    explicit HealthOperationRequestSignalBase(std::shared_ptr<IHealthOperationInfo> operationInfo);
    // The cached instance of `strategyType` when that class is concrete and
    // implements `kind`; otherwise the strategy stays.
    void SetStrategyOfKind(const kit::TypeInfo* strategyType, const kit::TypeInfo& kind);

private:
    std::shared_ptr<IHealthOperationInfo> _operationInfo;
    IHealthOperationStrategy* _strategy = nullptr;
};

} // namespace Game::Weapons
