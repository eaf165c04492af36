#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/CallbackList.h"

namespace Game::Weapons {

// Listeners of one receiver's health: they get the operation's data.
using HealthOperationEvent = kit::CallbackList<const IHealthOperationData&>;

// A health holder: everything that damage can reach (units, ships, the
// player's vehicle, some projectiles). Each holder keeps its own storage of
// the two values; only the damage system's operation (ApplyOperation) should
// change CurrentHealthPoints during a battle.
class IHaveHealthPoints {
public:
    virtual ~IHaveHealthPoints() = default;

    // The maximum.
    virtual int BaseHealthPoints() const = 0;
    virtual int CurrentHealthPoints() const = 0;
    virtual void SetCurrentHealthPoints(int value) = 0;
    virtual HealthOperationEvent& OnHealthChangedEvent() = 0;
    virtual HealthOperationEvent& OnHealthDepletedEvent() = 0;
    // The receiver's own reactions, called before its events' listeners.
    virtual void OnHealthDepleted(const IHealthOperationData& data) = 0;
    virtual void OnHealthChanged(const IHealthOperationData& data) = 0;

    bool IsAlive() const { return CurrentHealthPoints() > 0; }

    // Adds the amount, clamped to 0..BaseHealthPoints, then tells the
    // receiver and its listeners: changed while it lives, depleted once it
    // has none. An amount of 0 does nothing; a damage to a dead receiver does
    // nothing; a heal brings a dead receiver back.
    void ApplyOperation(const IHealthOperationData& data);
    // OnHealthChanged, then every listener of OnHealthChangedEvent.
    void OnHealthValueChanged(const IHealthOperationData& data);
    // OnHealthDepleted, then every listener of OnHealthDepletedEvent.
    void OnHealthValueDepleted(const IHealthOperationData& data);

protected:
    IHaveHealthPoints() = default;
    IHaveHealthPoints(const IHaveHealthPoints&) = default;
    IHaveHealthPoints& operator=(const IHaveHealthPoints&) = default;
};

} // namespace Game::Weapons
