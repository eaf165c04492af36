#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Transient.h"
#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// A spawned unit of ammunition. It arrives holding its projectiles as
// children (its blueprint spawns them with it), launches them when fired, at
// once or after their launch delays, announces the launch with
// AmmoFiredSignal and goes back to the pool in the frame its last projectile
// does.
class Ammo : public BlueprintObjectBase<AmmoBlueprintData> {
public:
    // Launches the projectiles among its children: entries without a delay
    // (or of 1 ms or less) now, the others after their delay in whole
    // milliseconds of game time (rounded half to even).
    void Fire();

    // When an entry launches after the shot, in whole milliseconds (half to
    // even, from the delay in float as authored); 0 for a launch at once.
    static int LaunchDelayMilliseconds(const ProjectileLaunchData& entry);

    // The blueprint's step at spawn: which launch entry each projectile it
    // spawned for this Ammo stands for, so a projectile keeps its own entry
    // even when an entry before it named no projectile.
    void RememberLaunchEntry(IProjectile* projectile, int entryIndex);
    // How many fired projectiles are still out.
    int ProjectileCount() const { return _projectileCount; }

protected:
    void DataReceived() override {}
    void PreDeSpawn() override;
    void PostDeSpawn() override {}
    void OnDestroy() override;

private:
    void Launch(IProjectile* projectile);
    void LaunchAfter(IProjectile* projectile, int milliseconds);
    const ProjectileLaunchData* EntryOf(IProjectile* projectile, int childIndex) const;
    void OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal);
    void EndWatch();

    engine::Transient<std::vector<IProjectile*>> _fired;
    engine::Transient<std::vector<IProjectile*>> _projectiles;
    engine::Transient<std::vector<std::pair<IProjectile*, int>>> _launchEntries;
    engine::Transient<kit::Disposable> _deSpawnHandler;
    // The pending delayed launches: disposing them cancels them.
    engine::Transient<kit::CompositeDisposable> _delayCts;
    int _projectileCount = 0;
};

} // namespace Game::Weapons
