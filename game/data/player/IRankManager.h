#pragma once

#include <cstdint>

namespace Game::Data {

// What the progress container, the mission's run and the menus' rank records
// ask of progression's rank manager: the 1-based rank a total of rank points
// reaches and the total a rank needs, the rank points a won mission earns
// and adds, and whether a rank-up waits to be shown. Progression binds its rank
// manager under this interface in the project container.
class IRankManager {
public:
    virtual ~IRankManager() = default;
    virtual int32_t GetRankForXp(int64_t experience) = 0;
    // The total at which a rank is reached.
    virtual int64_t GetRequiredExpForRank(int32_t rank) = 0;
    // The rank points of a mission's upgrade points and its rank-point bonus.
    virtual int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) = 0;
    // Adds rank points to the player's progress.
    virtual void AddProgress(int32_t rankPoints) = 0;
    // The rank points already added reach a rank the player has not been
    // shown yet.
    virtual bool HasPendingRankUp() = 0;

protected:
    IRankManager() = default;
    IRankManager(const IRankManager&) = default;
    IRankManager& operator=(const IRankManager&) = default;
};

} // namespace Game::Data
