#pragma once

#include <cstdint>

namespace Game::Data {

// What the progress container asks of progression's rank manager: the
// 1-based rank a total of rank points reaches. Progression binds its rank
// manager under this interface in the project container.
class IRankManager {
public:
    virtual ~IRankManager() = default;
    virtual int32_t GetRankForXp(int64_t experience) = 0;

protected:
    IRankManager() = default;
    IRankManager(const IRankManager&) = default;
    IRankManager& operator=(const IRankManager&) = default;
};

} // namespace Game::Data
