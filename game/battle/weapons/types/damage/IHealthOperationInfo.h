#pragma once

#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// What one health operation is: its data, whose health it changes, and who
// caused it (a projectile, a component, a unit; none for a level's own
// commands). The info is shared by the request and its result signal, so a
// listener sees the amount as the strategy and hooks left it.
class IHealthOperationInfo {
public:
    virtual ~IHealthOperationInfo() = default;
    virtual IHealthOperationData* OperationData() const = 0;
    virtual IHaveHealthPoints* Receiver() const = 0;
    virtual const OwnerRef& Operator() const = 0;

protected:
    IHealthOperationInfo() = default;
    IHealthOperationInfo(const IHealthOperationInfo&) = default;
    IHealthOperationInfo& operator=(const IHealthOperationInfo&) = default;
};

// Narrowed views of the data's class. The two info classes do not implement
// them: ask the data itself (dynamic_cast) instead.
class IDamageOperationInfo : public IHealthOperationInfo {
public:
    virtual DamageOperationData* DamageData() const = 0;
};

class IHealOperationInfo : public IHealthOperationInfo {
public:
    virtual HealOperationData* HealData() const = 0;
};

} // namespace Game::Weapons
