#pragma once

#include <cstdint>

namespace Game::Data {

// What the progress container and the mission's run ask of progression's
// rank manager: the 1-based rank a total of rank points reaches, and the
// rank points a won mission earns and adds. Progression binds its rank
// manager under this interface in the project container.
class IRankManager {
public:
    virtual ~IRankManager() = default;
    virtual int32_t GetRankForXp(int64_t experience) = 0;
    // The rank points of a mission's upgrade points and its rank-point bonus.
    virtual int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) = 0;
    // Adds rank points to the player's progress.
    virtual void AddProgress(int32_t rankPoints) = 0;

protected:
    IRankManager() = default;
    IRankManager(const IRankManager&) = default;
    IRankManager& operator=(const IRankManager&) = default;
};

} // namespace Game::Data
