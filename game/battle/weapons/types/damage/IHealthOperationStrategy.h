#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// Shapes an operation's amount before the pre-operation hooks see it.
// Strategies are stateless, one shared instance per class (StrategyUtil),
// and registered classes, so that a template can name one by its class name.
class IHealthOperationStrategy {
public:
    virtual ~IHealthOperationStrategy() = default;
    virtual void RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) = 0;

    static void Describe(kit::TypeBuilder<IHealthOperationStrategy>& type);

protected:
    IHealthOperationStrategy() = default;
    IHealthOperationStrategy(const IHealthOperationStrategy&) = default;
    IHealthOperationStrategy& operator=(const IHealthOperationStrategy&) = default;
};

// A damage strategy acts on damage data only; other data passes unchanged.
class IDamageStrategy : public IHealthOperationStrategy {
public:
    void RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) final;
    virtual void RegulateDamage(DamageOperationData& data, IHaveHealthPoints& receiver) = 0;

    static void Describe(kit::TypeBuilder<IDamageStrategy>& type);
};

class IHealStrategy : public IHealthOperationStrategy {
public:
    static void Describe(kit::TypeBuilder<IHealStrategy>& type);
};

} // namespace Game::Weapons
