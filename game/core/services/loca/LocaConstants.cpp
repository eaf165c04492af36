/*
 * Picks the shared-content text key from the league configuration: IsFused true, or no
 * ConfigManager at all, gives "shared_content_level", and IsFused false gives
 * "shared_content_rank".
 */
#include "game/core/services/loca/LocaConstants.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"

namespace Game::Core {

std::string LocaConstants::SharedContentRankLevel() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    // Without a configuration the section's own default holds: fused.
    const bool fused = !config || config->Get<Pellan::PellanKeltaIntegration::Load::LeaguesConfig>().IsFused;
    return fused ? SharedContentLevel : SharedContentLRank;
}

} // namespace Game::Core
