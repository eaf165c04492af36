/*
 * Gives a request its first strategy and lets callers swap it for another of the right kind; the
 * instances come from StrategyUtil, and the request only points to them.
 */
#include "game/battle/weapons/damage/HealthOperationRequestSignalBase.h"

#include <utility>

#include "game/battle/weapons/damage/StrategyUtil.h"
#include "game/battle/weapons/types/damage/FlatDamageStrategy.h"
#include "game/battle/weapons/types/damage/FlatHealStrategy.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "kit/reflect/TypeInfo.h"

namespace Game::Weapons {

HealthOperationRequestSignalBase::HealthOperationRequestSignalBase(std::shared_ptr<IHealthOperationInfo> operationInfo)
    : _operationInfo(std::move(operationInfo)) {
    // A request without info or data can still be built; it takes the flat heal strategy.
    const IHealthOperationData* data = _operationInfo ? _operationInfo->OperationData() : nullptr;
    if (data && data->Amount() < 0) {
        _strategy = StrategyUtil::Get<FlatDamageStrategy>();
    } else {
        _strategy = StrategyUtil::Get<FlatHealStrategy>();
    }
}

void HealthOperationRequestSignalBase::SetStrategyOfKind(const kit::TypeInfo* strategyType, const kit::TypeInfo& kind) {
    // Tested before the lookup, because a null from StrategyUtil would clear the current strategy.
    if (strategyType && !strategyType->IsAbstractClass() && strategyType->IsAssignableTo(kind)) {
        SetStrategy(StrategyUtil::Get(strategyType));
    }
}

} // namespace Game::Weapons
