#include "game/core/services/loca/UnlockTexts.h"

#include <cstdint>
#include <stdexcept>

#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"

namespace Game::Core {

namespace Load = Pellan::PellanKeltaIntegration::Load;

std::string UnlockTexts::GetMainMenuUnlockLocalized(const Load::UnlockConfiguration& requirement) {
    switch (requirement.UnlockType) {
    case Load::UnlockType::Rank:
        return LocaHelper::GetText(RankRequiredKey, static_cast<int64_t>(requirement.UnlockRank));
    case Load::UnlockType::Level:
        return LocaHelper::GetText(LevelRequiredKey, static_cast<int64_t>(requirement.UnlockLevel));
    case Load::UnlockType::Chapter:
        return LocaHelper::GetText(ChapterRequiredKey, static_cast<int64_t>(requirement.ChapterIndex) + 1,
                                   static_cast<int64_t>(requirement.MissionIndex) + 1);
    case Load::UnlockType::League: {
        using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
        ConfigManager* config = ConfigManager::Instance();
        // Without a configuration the section's own default holds: fused.
        const bool fused = !config || !config->InitFinished() || config->Get<Load::LeaguesConfig>().IsFused;
        return LocaHelper::GetText(fused ? RankRequiredKey : LeagueRequiredKey,
                                   static_cast<int64_t>(requirement.UnlockLeague));
    }
    }
    throw std::out_of_range("Unlock type " + std::to_string(static_cast<int>(requirement.UnlockType)) +
                            " has no lock text");
}

} // namespace Game::Core
