#pragma once

#include "game/battle/weapons/types/OwnerRef.h"

namespace Game::Units {
class IGameUnit;
}

namespace Game::Weapons {

// An enemy unit's health reached 0. Only what its listeners read so far: the
// destroyed unit and the object that dealt the final operation (none when
// nothing did); the damage system that fires it completes the record.
class IUnitDestroyedSignal {
public:
    virtual ~IUnitDestroyedSignal() = default;
    virtual Units::IGameUnit* Receiver() const = 0;
    virtual const OwnerRef& Operator() const = 0;

protected:
    IUnitDestroyedSignal() = default;
    IUnitDestroyedSignal(const IUnitDestroyedSignal&) = default;
    IUnitDestroyedSignal& operator=(const IUnitDestroyedSignal&) = default;
};

struct UnitDestroyedSignal final : IUnitDestroyedSignal {
    Units::IGameUnit* Unit = nullptr;
    OwnerRef FinalOperator;

    UnitDestroyedSignal(Units::IGameUnit* unit, OwnerRef finalOperator)
        : Unit(unit), FinalOperator(std::move(finalOperator)) {}
    Units::IGameUnit* Receiver() const override { return Unit; }
    const OwnerRef& Operator() const override { return FinalOperator; }
};

} // namespace Game::Weapons
