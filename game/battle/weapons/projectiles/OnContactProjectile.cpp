/*
 * Turns a launch's contact into at most one damage request and then passes the collision on to the
 * subclass. The hurt box report of the base class leads to OnCollided, which shuts detection off,
 * looks for a health holder from the hit collider upwards and fires the request on the signal bus.
 * The strategy named in the authored data is looked up on first need and then remembered.
 */
#include "game/battle/weapons/projectiles/OnContactProjectile.h"

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/adapter/DamageStrategyLookup.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void OnContactProjectile::OnCollided(const engine::Collision& collision) {
    // Once per launch: whatever else this step's contacts would reach, the
    // body takes part in none of them from here on.
    ToggleCollisionDetection(false);
    engine::Collider* hit = collision.collider;
    auto* receiver = hit != nullptr ? hit->gameObject()->GetComponentInParent<IHaveHealthPoints>(true) : nullptr;
    kit::SignalBus* bus = SignalBus();
    if (receiver != nullptr && bus != nullptr) {
        engine::Vector3 impactPoint{0.0f};
        // A collision may come without contact points. The point on the hit collider closest to
        // the body then stands in, or closest to the transform when there is no body.
        if (!collision.contacts.empty()) {
            impactPoint = collision.contacts.front().point;
        } else {
            const engine::Rigidbody* body = Rigidbody();
            impactPoint = hit->ClosestPoint(body != nullptr ? body->position() : transform()->position());
        }
        const uint32_t damage = ProjectileDamageData::RoundDamage(GetStatValue(ProjectileStatType::Damage));
        auto info = std::make_shared<DamageOperationInfo>(std::make_shared<ProjectileDamageData>(impactPoint, damage),
                                                          receiver, OwnerRef::Of(static_cast<IProjectile*>(this)));
        DamageRegistrationRequestSignal request(std::move(info));
        if (const kit::TypeInfo* strategy = DamageStrategyClass()) {
            request.WithStrategy(strategy);
        }
        bus->AbstractFire(request);
    }
    OnCollision(collision);
}

// The lookup runs once, even when it finds nothing: the flag is set first, and a null result is
// kept, so later hits send their request without a strategy. Changing damageStrategyType after
// that has no effect while this state lives.
const kit::TypeInfo* OnContactProjectile::DamageStrategyClass() {
    if (!_strategy->isInitializedType) {
        _strategy->isInitializedType = true;
        _strategy->damageStrategyType = DamageStrategyLookup::Find(damageStrategyType, "Projectile " + Identifier());
        _strategy->hasDamageType = _strategy->damageStrategyType != nullptr;
    }
    return _strategy->hasDamageType ? _strategy->damageStrategyType : nullptr;
}

} // namespace Game::Weapons
