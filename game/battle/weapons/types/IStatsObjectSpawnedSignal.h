/*
 * Gives listeners the spawned object whatever the concrete signal class; construction and copying
 * are protected, so a signal cannot be sliced through this interface.
 */
#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// A stat-bearing object was spawned.
class IStatsObjectSpawnedSignal {
public:
    virtual ~IStatsObjectSpawnedSignal() = default;
    virtual IHaveStats* StatsObject() const = 0;

protected:
    IStatsObjectSpawnedSignal() = default;
    IStatsObjectSpawnedSignal(const IStatsObjectSpawnedSignal&) = default;
    IStatsObjectSpawnedSignal& operator=(const IStatsObjectSpawnedSignal&) = default;
};

} // namespace Game::Weapons
