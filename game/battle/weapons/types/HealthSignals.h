#pragma once

#include <utility>

#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Units {
class IGameUnit;
}

namespace Game::Weapons {

// The game's health signals: what the damage adapter makes of the damage
// system's results. Each is declared with its interfaces, and fired in the
// abstract form, so a handler subscribes to an interface and hears every
// class that implements it: a destruction also reaches the subscribers of
// unit damage.
//
// The operation's data and receiver are valid while the signal is handled;
// keep neither.

class IUnitHealthChangedSignal {
public:
    virtual ~IUnitHealthChangedSignal() = default;
    virtual Units::IGameUnit* Receiver() const = 0;
    // The operation's source (a projectile, a component); none for a
    // level's own commands.
    virtual const OwnerRef& Operator() const = 0;
    virtual IHealthOperationData* OperationData() const = 0;

protected:
    IUnitHealthChangedSignal() = default;
    IUnitHealthChangedSignal(const IUnitHealthChangedSignal&) = default;
    IUnitHealthChangedSignal& operator=(const IUnitHealthChangedSignal&) = default;
};

class IUnitHealthDamagedSignal : public virtual IUnitHealthChangedSignal {};
class IUnitHealthRecoveredSignal : public virtual IUnitHealthChangedSignal {};
// The unit's health reached 0; the operator is the slayer.
class IUnitDestroyedSignal : public virtual IUnitHealthDamagedSignal {};

class UnitHealthChangedSignal : public virtual IUnitHealthChangedSignal {
public:
    Units::IGameUnit* Receiver() const override { return _receiver; }
    const OwnerRef& Operator() const override { return _operator; }
    IHealthOperationData* OperationData() const override { return _operationData; }

protected:
    UnitHealthChangedSignal(Units::IGameUnit* receiver, OwnerRef op, IHealthOperationData* operationData)
        : _receiver(receiver), _operator(std::move(op)), _operationData(operationData) {}

private:
    Units::IGameUnit* _receiver;
    OwnerRef _operator;
    IHealthOperationData* _operationData;
};

class UnitHealthDamagedSignal final : public UnitHealthChangedSignal, public IUnitHealthDamagedSignal {
public:
    UnitHealthDamagedSignal(Units::IGameUnit* receiver, OwnerRef op, IHealthOperationData* operationData)
        : UnitHealthChangedSignal(receiver, std::move(op), operationData) {}
};

class UnitHealthRecoveredSignal final : public UnitHealthChangedSignal, public IUnitHealthRecoveredSignal {
public:
    UnitHealthRecoveredSignal(Units::IGameUnit* receiver, OwnerRef op, IHealthOperationData* operationData)
        : UnitHealthChangedSignal(receiver, std::move(op), operationData) {}
};

class UnitDestroyedSignal final : public UnitHealthChangedSignal, public IUnitDestroyedSignal {
public:
    UnitDestroyedSignal(Units::IGameUnit* slainUnit, OwnerRef slayer, IHealthOperationData* operationData)
        : UnitHealthChangedSignal(slainUnit, std::move(slayer), operationData) {}
};

class IPlayerHealthChangedSignal {
public:
    virtual ~IPlayerHealthChangedSignal() = default;
    virtual const OwnerRef& Operator() const = 0;
    virtual IHealthOperationData* OperationData() const = 0;
    // The player's vehicle.
    virtual IHaveHealthPoints* Receiver() const = 0;

protected:
    IPlayerHealthChangedSignal() = default;
    IPlayerHealthChangedSignal(const IPlayerHealthChangedSignal&) = default;
    IPlayerHealthChangedSignal& operator=(const IPlayerHealthChangedSignal&) = default;
};

class IPlayerHealthDamagedSignal : public virtual IPlayerHealthChangedSignal {};
class IPlayerHealthRecoveredSignal : public virtual IPlayerHealthChangedSignal {};
class IPlayerHealthDepletedSignal : public virtual IPlayerHealthChangedSignal {};

class PlayerHealthChangedSignal : public virtual IPlayerHealthChangedSignal {
public:
    const OwnerRef& Operator() const override { return _operator; }
    IHealthOperationData* OperationData() const override { return _operationData; }
    IHaveHealthPoints* Receiver() const override { return _receiver; }

protected:
    PlayerHealthChangedSignal(OwnerRef op, IHealthOperationData* operationData, IHaveHealthPoints* receiver)
        : _operator(std::move(op)), _operationData(operationData), _receiver(receiver) {}

private:
    OwnerRef _operator;
    IHealthOperationData* _operationData;
    IHaveHealthPoints* _receiver;
};

class PlayerHealthDamagedSignal final : public PlayerHealthChangedSignal, public IPlayerHealthDamagedSignal {
public:
    PlayerHealthDamagedSignal(OwnerRef op, IHealthOperationData* operationData, IHaveHealthPoints* receiver)
        : PlayerHealthChangedSignal(std::move(op), operationData, receiver) {}
};

class PlayerHealthRecoveredSignal final : public PlayerHealthChangedSignal, public IPlayerHealthRecoveredSignal {
public:
    PlayerHealthRecoveredSignal(OwnerRef op, IHealthOperationData* operationData, IHaveHealthPoints* receiver)
        : PlayerHealthChangedSignal(std::move(op), operationData, receiver) {}
};

class PlayerHealthDepletedSignal final : public PlayerHealthChangedSignal, public IPlayerHealthDepletedSignal {
public:
    PlayerHealthDepletedSignal(OwnerRef op, IHealthOperationData* operationData, IHaveHealthPoints* receiver)
        : PlayerHealthChangedSignal(std::move(op), operationData, receiver) {}
};

// Water on the periscope lens for `Duration` seconds; fired to its own class
// only (the ocean fires it too when the environment changes).
struct RequestPeriscopeWetnessSignal {
    float Duration = 0.0f;
    RequestPeriscopeWetnessSignal() = default;
    explicit RequestPeriscopeWetnessSignal(float duration) : Duration(duration) {}
};

// A player projectile hit an enemy unit inside a precision zone.
struct PrecisionStrikeSignal {
    Units::IGameUnit* GameUnit = nullptr;
    IProjectile* Projectile = nullptr;
    PrecisionStrikeSignal(Units::IGameUnit* gameUnit, IProjectile* projectile)
        : GameUnit(gameUnit), Projectile(projectile) {}
};

} // namespace Game::Weapons
