#pragma once

#include <memory>

#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// A step of one health operation as it travels the signal bus: the request,
// then its result. Both carry the same info object.
class IHealthOperationStep {
public:
    virtual ~IHealthOperationStep() = default;
    virtual const std::shared_ptr<IHealthOperationInfo>& OperationInfo() const = 0;

protected:
    IHealthOperationStep() = default;
    IHealthOperationStep(const IHealthOperationStep&) = default;
    IHealthOperationStep& operator=(const IHealthOperationStep&) = default;
};

// A request the damage system handles: its info and the strategy that shapes
// the amount (none: the default strategy of the data's kind).
class IHealthOperationRequestSignal : public virtual IHealthOperationStep {
public:
    virtual IHealthOperationStrategy* Strategy() const = 0;
};

} // namespace Game::Weapons
