#pragma once

#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/reflect/ReflectFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

// Damages what its collider touches: on collisions, or with `onTrigger` on
// trigger contacts instead. The damage is the linked projectile's damage
// stat, or the fixed `damage` without one. With `damageOnce` it hits once
// until it is switched off and on again.
class DamageOnContact : public engine::MonoBehaviour,
                        public engine::ICollisionHandler,
                        public engine::ITriggerHandler,
                        public kit::IInjectable {
public:
    // Serialized, in this order.
    std::string damageStrategyType;
    bool onTrigger = false;
    bool damageOnce = true;
    uint32_t damage = 0;

    void Inject(kit::DiContainer& container) override;

    // A template links the projectile it sits under; without a link, the
    // nearest projectile among its parents is linked when it is made.
    void SetProjectile(IProjectile* projectile);
    IProjectile* Projectile() const { return _state->projectile; }
    // Whether the fixed damage counts (no projectile linked).
    bool ShowDamage() const { return _state->projectile == nullptr; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The step both contacts share: the first health holder on the target
    // or its parents gets one damage request at `position`.
    void TryDamage(engine::GameObject* target, engine::Vector3 position);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const kit::TypeInfo* DamageStrategyClass();

    // Runtime only: a copy of the component (a spawned template) finds its
    // own links again.
    struct State {
        IProjectile* projectile = nullptr;
        kit::SignalBus* signalBus = nullptr;
        const kit::TypeInfo* damageStrategyType = nullptr;
        bool isInitializedType = false;
        bool hasDamageType = false;
        bool shouldDamage = false;
        bool hasProjectile = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
