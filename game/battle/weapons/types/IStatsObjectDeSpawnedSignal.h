#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// A stat-bearing object went back to its pool (or was destroyed).
class IStatsObjectDeSpawnedSignal {
public:
    virtual ~IStatsObjectDeSpawnedSignal() = default;
    virtual IHaveStats* StatsObject() const = 0;

protected:
    IStatsObjectDeSpawnedSignal() = default;
    IStatsObjectDeSpawnedSignal(const IStatsObjectDeSpawnedSignal&) = default;
    IStatsObjectDeSpawnedSignal& operator=(const IStatsObjectDeSpawnedSignal&) = default;
};

} // namespace Game::Weapons
