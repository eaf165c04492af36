#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

class OwnershipHandler;

// Puts every spawned projectile on its side's physics layer: the player's
// on "Projectile", everyone else's (an unowned one included) on
// "EnemyProjectile". It asks the ownership handler, which it is built after,
// so the handler has recorded the spawn by the time this runs.
class ProjectileLayeringHandler final : public kit::IDisposable {
public:
    static constexpr const char* PlayerLayer = "Projectile";
    static constexpr const char* EnemyLayer = "EnemyProjectile";

    explicit ProjectileLayeringHandler(kit::DiContainer& container);
    ProjectileLayeringHandler(kit::SignalBus& signalBus, OwnershipHandler& ownershipHandler);
    ~ProjectileLayeringHandler() override;
    ProjectileLayeringHandler(const ProjectileLayeringHandler&) = delete;
    ProjectileLayeringHandler& operator=(const ProjectileLayeringHandler&) = delete;

    void Dispose() override;

private:
    void OnSpawned(const IBlueprintObjectSpawnedSignal& signal);

    kit::SignalBus& _signalBus;
    OwnershipHandler& _ownershipHandler;
    kit::CompositeDisposable _compositeDisposable;
};

} // namespace Game::Weapons
