/*
 * Gives the results of a health operation separate signal types with the same content, so the type
 * itself tells a listener what happened. Each constructor passes the shared info to
 * HealthOperationSignalBase, which hands it back through OperationInfo.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/battle/weapons/types/damage/IPostHealthOperationSignal.h"

namespace Game::Weapons {

// Holds the request's info object, with the amount as strategy and hooks
// left it.
class HealthOperationSignalBase : public virtual IPostHealthOperationSignal {
public:
    // Returns a reference to the signal's own pointer; a listener that keeps the info beyond the
    // signal's life must copy the shared_ptr.
    const std::shared_ptr<IHealthOperationInfo>& OperationInfo() const override { return _operationInfo; }

protected:
    explicit HealthOperationSignalBase(std::shared_ptr<IHealthOperationInfo> operationInfo)
        : _operationInfo(std::move(operationInfo)) {}

private:
    // Shared and not a snapshot: a later SetAmount on the same data shows through this signal too.
    std::shared_ptr<IHealthOperationInfo> _operationInfo;
};

// The base inherits IPostHealthOperationSignal virtually, so a marker interface that does the same
// shares that one base object and the OperationInfo override serves both.
class AffectlessOperationSignal final : public HealthOperationSignalBase, public IAffectlessOperationSignal {
public:
    explicit AffectlessOperationSignal(std::shared_ptr<IHealthOperationInfo> operationInfo)
        : HealthOperationSignalBase(std::move(operationInfo)) {}
};

// The amount's sign is not checked here; whoever creates the signal must choose the class that
// fits it.
class DamageOperationSignal final : public HealthOperationSignalBase, public IDamageOperationSignal {
public:
    explicit DamageOperationSignal(std::shared_ptr<IHealthOperationInfo> operationInfo)
        : HealthOperationSignalBase(std::move(operationInfo)) {}
};

class HealOperationSignal final : public HealthOperationSignalBase, public IHealOperationSignal {
public:
    explicit HealOperationSignal(std::shared_ptr<IHealthOperationInfo> operationInfo)
        : HealthOperationSignalBase(std::move(operationInfo)) {}
};

// Does not compare the amount with the receiver's health, so the decision that an operation was
// lethal is made before construction.
class LethalOperationSignal final : public HealthOperationSignalBase, public ILethalOperationSignal {
public:
    explicit LethalOperationSignal(std::shared_ptr<IHealthOperationInfo> operationInfo)
        : HealthOperationSignalBase(std::move(operationInfo)) {}
};

} // namespace Game::Weapons
