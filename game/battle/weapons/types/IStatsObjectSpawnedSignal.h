#pragma once

namespace Game::Weapons {

class IHaveStats;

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
