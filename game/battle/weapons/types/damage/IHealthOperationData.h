#pragma once

namespace Game::Weapons {

// One health operation's amount: negative for a damage, positive for a heal.
// Strategies and pre-operation hooks change it in place before it applies.
class IHealthOperationData {
public:
    virtual ~IHealthOperationData() = default;
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;

protected:
    IHealthOperationData() = default;
    IHealthOperationData(const IHealthOperationData&) = default;
    IHealthOperationData& operator=(const IHealthOperationData&) = default;
};

class IDamageOperationData : public IHealthOperationData {};

// Declared for heal data; no class implements it (HealOperationData is a
// plain IHealthOperationData), so nothing may ask for it to tell heals apart.
class IHealOperationData : public IHealthOperationData {};

} // namespace Game::Weapons
