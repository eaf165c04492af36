#include "game/core/services/loca/UnlockTexts.h"

#include <optional>

#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/events/leagues/types/ILeagueAssetsProvider.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

const Leagues::ILeagueAssetsProvider* LatestLeagueAssets() {
    Leagues::ILeagueAssetsProvider* provider = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Latest, provider);
    return provider;
}

bool LeaguesFused() {
    ConfigManager* config = ConfigManager::Instance();
    // Without a configuration the section's own default holds: fused.
    return !config || !config->InitFinished() || config->Get<LeaguesConfig>().IsFused;
}

int64_t OneBased(uint32_t index) { return static_cast<int64_t>(index) + 1; }

} // namespace

std::string UnlockTexts::GetMainMenuUnlockLocalized(const UnlockConfiguration& requirement) {
    return GetMainMenuUnlockLocalized(requirement, LatestLeagueAssets());
}

std::string UnlockTexts::GetMainMenuUnlockLocalized(const UnlockConfiguration& requirement,
                                                    const Leagues::ILeagueAssetsProvider* leagueAssets) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        return Core::LocaHelper::GetText("main_menu_rankRequired", static_cast<int64_t>(requirement.UnlockRank));
    case UnlockType::Level:
        return Core::LocaHelper::GetText("main_menu_levelRequired", static_cast<int64_t>(requirement.UnlockLevel));
    case UnlockType::Chapter:
        return Core::LocaHelper::GetText("main_menu_chapterRequired", OneBased(requirement.ChapterIndex),
                                         OneBased(requirement.MissionIndex));
    case UnlockType::League:
        return Core::LocaHelper::GetText(LeaguesFused() ? "main_menu_rankRequired" : "main_menu_leagueRequired",
                                         GetLeagueTitle(static_cast<int32_t>(requirement.UnlockLeague), leagueAssets));
    }
    UnlockProgress::ReportUnknownKind(requirement.UnlockType);
    return {};
}

std::string UnlockTexts::GetSharedUnlockLocalized(const UnlockConfiguration& requirement) {
    return GetSharedUnlockLocalized(requirement, LatestLeagueAssets());
}

std::string UnlockTexts::GetSharedUnlockLocalized(const UnlockConfiguration& requirement,
                                                  const Leagues::ILeagueAssetsProvider* leagueAssets) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        return Core::LocaHelper::GetText("shared_content_rank", static_cast<int64_t>(requirement.UnlockRank));
    case UnlockType::Level:
        return Core::LocaHelper::GetText("shared_content_mission", static_cast<int64_t>(requirement.UnlockLevel));
    case UnlockType::Chapter:
        return Core::LocaHelper::GetText("shared_content_chapter", OneBased(requirement.ChapterIndex)) + " " +
               Core::LocaHelper::GetText("main_menu_mission_number", OneBased(requirement.MissionIndex));
    case UnlockType::League:
        return Core::LocaHelper::GetText("shared_content_rank",
                                         GetLeagueTitle(static_cast<int32_t>(requirement.UnlockLeague), leagueAssets));
    }
    UnlockProgress::ReportUnknownKind(requirement.UnlockType);
    return {};
}

std::string UnlockTexts::GetLeagueTitle(int32_t leagueIndex) {
    return GetLeagueTitle(leagueIndex, LatestLeagueAssets());
}

std::string UnlockTexts::GetLeagueTitle(int32_t leagueIndex, const Leagues::ILeagueAssetsProvider* leagueAssets) {
    if (leagueAssets) {
        if (std::optional<std::string> title = leagueAssets->GetLeagueTitle(leagueIndex)) {
            return *title;
        }
    }
    return std::to_string(static_cast<int64_t>(leagueIndex) + 1);
}

} // namespace Game::Meta
