/*
 * Turns physics contacts into damage requests on the signal bus; health itself is not changed
 * here. The two contact callbacks are filtered by `onTrigger`, so a given setting lets one of them
 * through to TryDamage, which finds the receiver, picks the amount and fires. The links and the
 * armed flag sit in `_state`: Awake fills in the bus and the projectile, and OnEnable must have
 * run before a contact counts.
 */
#include "game/battle/weapons/adapter/DamageOnContact.h"

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/adapter/DamageStrategyLookup.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void DamageOnContact::Inject(kit::DiContainer& container) {
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

void DamageOnContact::SetProjectile(IProjectile* projectile) {
    _state->projectile = projectile;
    _state->hasProjectile = projectile != nullptr;
}

void DamageOnContact::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // A projectile set before this point is kept; the search among the parents is only the
    // fallback.
    if (_state->projectile == nullptr) {
        SetProjectile(gameObject()->GetComponentInParent<IProjectile>(true));
    }
}

void DamageOnContact::OnEnable() { _state->shouldDamage = true; }

void DamageOnContact::OnCollisionEnter(const engine::Collision& collision) {
    if (onTrigger || collision.collider == nullptr) {
        return;
    }
    // A collision can come without contact points, and front() on an empty list is undefined, so
    // the collider's point nearest to this object stands in.
    const engine::Vector3 position = collision.contacts.empty()
                                         ? collision.collider->ClosestPoint(transform()->position())
                                         : collision.contacts.front().point;
    TryDamage(collision.collider->gameObject(), position);
}

void DamageOnContact::OnTriggerEnter(engine::Collider* other) {
    if (!onTrigger || other == nullptr) {
        return;
    }
    TryDamage(other->gameObject(), other->ClosestPoint(transform()->position()));
}

void DamageOnContact::TryDamage(engine::GameObject* target, engine::Vector3 position) {
    if (!_state->shouldDamage || target == nullptr) {
        return;
    }
    auto* receiver = target->GetComponentInParent<IHaveHealthPoints>(true);
    if (receiver == nullptr) {
        return;
    }
    // The projectile's stat is read at each hit, so a stat that changes in flight counts with its
    // value at contact.
    const uint32_t amount = _state->hasProjectile && _state->projectile != nullptr
                                ? ProjectileDamageData::RoundDamage(
                                      _state->projectile->GetStatValue(ProjectileStatType::Damage))
                                : damage;
    if (_state->signalBus != nullptr) {
        auto info = std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(position, amount),
                                                          receiver, OwnerRef::Of(this));
        DamageRegistrationRequestSignal request(std::move(info));
        // Without a strategy class the request goes out as it is, which leaves the choice to the
        // default strategy.
        if (const kit::TypeInfo* strategy = DamageStrategyClass()) {
            request.WithStrategy(strategy);
        }
        _state->signalBus->AbstractFire(request);
    }
    // Reached only after a health holder was found, so touching scenery does not use up the single
    // hit.
    if (damageOnce) {
        _state->shouldDamage = false;
    }
}

const kit::TypeInfo* DamageOnContact::DamageStrategyClass() {
    // The flag is separate from the pointer so that a failed lookup is remembered too. The name is
    // read at the first request only; changing `damageStrategyType` later has no effect on this
    // component.
    if (!_state->isInitializedType) {
        _state->isInitializedType = true;
        _state->damageStrategyType = DamageStrategyLookup::Find(damageStrategyType, "DamageOnContact on " + name());
        _state->hasDamageType = _state->damageStrategyType != nullptr;
    }
    return _state->hasDamageType ? _state->damageStrategyType : nullptr;
}

} // namespace Game::Weapons
