#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Weapons {

// A damageable sub-part of a unit (a turret, a deck crate) that passes its
// damage on to the unit: every hit it survives (`Direct`), or once at its
// death its own base health (`DirectOnDeath`) or a share of the unit's base
// health (`PercentageOnDeath`). Forwarded requests run nested in the
// operation that hit the part, with the default strategy.
class DamageTransmitter : public engine::MonoBehaviour, public IHaveHealthPoints, public kit::IInjectable {
public:
    enum class DamageTransmitType : uint8_t { Direct = 0, DirectOnDeath = 1, PercentageOnDeath = 2 };

    // Authored values, in their order.
    DamageTransmitType _damageTransmitType = DamageTransmitType::Direct;
    bool _CastRewardDoober = true;
    float _damagePercentageOnDeath = 0.0f;
    // May stay empty: the nearest unit among the parents is taken at start.
    engine::Ref<Units::CoreGameUnit> _targetUnit;
    int _baseHealthPoints = 1;

    void Inject(kit::DiContainer& container) override;

    int BaseHealthPoints() const override { return _baseHealthPoints; }
    int CurrentHealthPoints() const override { return _state->currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { _state->currentHealthPoints = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return _state->onHealthChanged; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return _state->onHealthDepleted; }
    void OnHealthChanged(const IHealthOperationData& data) override;
    void OnHealthDepleted(const IHealthOperationData& data) override;

    // The unit's health holder the damage goes to; none without a target.
    IHaveHealthPoints* TargetHealth() const { return _state->targetHPInterface; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SendDamage(uint32_t damage, engine::Vector3 impactPosition);

    struct State {
        kit::SignalBus* bus = nullptr;
        IHaveHealthPoints* targetHPInterface = nullptr;
        int currentHealthPoints = 0;
        HealthOperationEvent onHealthChanged;
        HealthOperationEvent onHealthDepleted;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
