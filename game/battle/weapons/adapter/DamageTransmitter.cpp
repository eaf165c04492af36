/*
 * Gives a sub-part its own health and turns its losses or its death into new damage requests
 * against the unit's health holder. Awake takes the bus and fills the health, Start picks the
 * target, and the two health callbacks then decide by the transmit type what SendDamage forwards.
 * Until Start has found a target, nothing is forwarded.
 */
#include "game/battle/weapons/adapter/DamageTransmitter.h"

#include <cstdlib>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void DamageTransmitter::Inject(kit::DiContainer& container) { _state->bus = container.TryResolve<kit::SignalBus>(); }

void DamageTransmitter::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    _state->currentHealthPoints = _baseHealthPoints;
}

void DamageTransmitter::Start() {
    // An authored target wins over the nearest unit among the parents.
    if (!_targetUnit) {
        _targetUnit = gameObject()->GetComponentInParent<Units::CoreGameUnit>(true);
    }
    _state->targetHPInterface = nullptr;
    Units::CoreGameUnit* target = _targetUnit.Get();
    if (target == nullptr) {
        return;
    }
    // Never itself: a transmitter on the unit's own object would forward
    // every hit back to itself without end.
    for (IHaveHealthPoints* holder : target->gameObject()->GetComponents<IHaveHealthPoints>()) {
        if (holder != this) {
            _state->targetHPInterface = holder;
            break;
        }
    }
}

void DamageTransmitter::OnHealthChanged(const IHealthOperationData& data) {
    // A heal of the part is no damage to the unit: only losses go on.
    if (_damageTransmitType != DamageTransmitType::Direct || data.Amount() >= 0) {
        return;
    }
    // Losses are negative amounts: -30 goes on as 30. The value is widened first because the
    // smallest int has no positive int counterpart.
    SendDamage(static_cast<uint32_t>(std::llabs(static_cast<long long>(data.Amount()))), transform()->position());
}

void DamageTransmitter::OnHealthDepleted(const IHealthOperationData& data) {
    static_cast<void>(data);
    // Independent of the transmit type and of the target, so the reward signal goes out even where
    // no damage follows. It is fired before the damage, so its listeners run before the unit is
    // hit.
    if (_CastRewardDoober && _state->bus != nullptr) {
        _state->bus->TryFire(CoreSignals::CoreRewardTargetDestroyedSignal(transform()->position(), false));
    }
    switch (_damageTransmitType) {
    case DamageTransmitType::PercentageOnDeath:
        // Checked here as well as in SendDamage, because the target's base health is read before
        // that call. A share of 0.25 and a base of 400 make 100 damage.
        if (_state->targetHPInterface != nullptr) {
            SendDamage(ProjectileDamageData::RoundDamage(static_cast<double>(_damagePercentageOnDeath) *
                                                         _state->targetHPInterface->BaseHealthPoints()),
                       engine::Vector3(0.0f));
        }
        break;
    case DamageTransmitType::DirectOnDeath:
        // A negative base health becomes 0, as the cast to unsigned would otherwise wrap it to a
        // huge damage.
        SendDamage(static_cast<uint32_t>(_baseHealthPoints > 0 ? _baseHealthPoints : 0), transform()->position());
        break;
    case DamageTransmitType::Direct:
        break;
    }
}

// Drops the damage silently without a bus or target. The transmitter itself is named as the
// operator, not whoever hit the part.
void DamageTransmitter::SendDamage(uint32_t damage, engine::Vector3 impactPosition) {
    if (_state->bus == nullptr || _state->targetHPInterface == nullptr) {
        return;
    }
    auto info = std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(impactPosition, damage),
                                                      _state->targetHPInterface, OwnerRef::Of(this));
    _state->bus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
}

} // namespace Game::Weapons
