/*
 * Answers the lock question with null for any id and ignores a requested skin, so nothing changes.
 */
#include "game/events/leagues/CustomizeManager.h"

namespace Game::Leagues {

const LeagueAsset* CustomizeManager::GetLockedByLeague(const std::string& skinId) const {
    static_cast<void>(skinId);
    return nullptr;
}

void CustomizeManager::SetSkin(const std::string& skinId) {
    static_cast<void>(skinId);
}

} // namespace Game::Leagues
