/*
 * Turns an unlock requirement into the sentence shown on a locked item, by switching on its kind
 * and filling a translation with a number or a league title. The overloads without a provider
 * fetch the league assets from the latest scene and hand over to those that take one, where the
 * choice is made. A league goes on through GetLeagueTitle, and the main menu's text also asks the
 * configuration whether leagues are fused.
 */
#include "game/core/services/loca/UnlockTexts.h"

#include <optional>

#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/events/leagues/types/ILeagueAssetsProvider.h"

namespace Game::Core {

namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// The outcome of the resolve is not checked: the pointer starts as null, and GetLeagueTitle
// accepts null by naming the league by its number.
const Leagues::ILeagueAssetsProvider* LatestLeagueAssets() {
    Leagues::ILeagueAssetsProvider* provider = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Latest, provider);
    return provider;
}

bool LeaguesFused() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    // The order matters: the section is read only once the manager exists and has finished its
    // start.
    ConfigManager* config = ConfigManager::Instance();
    // Without a configuration the section's own default holds: fused.
    return !config || !config->InitFinished() || config->Get<Load::LeaguesConfig>().IsFused;
}

// Widens before adding, so the largest index, 4294967295, gives 4294967296 and does not wrap round
// to 0.
int64_t OneBased(uint32_t index) { return static_cast<int64_t>(index) + 1; }

} // namespace

std::string UnlockTexts::GetMainMenuUnlockLocalized(const Load::UnlockConfiguration& requirement) {
    return GetMainMenuUnlockLocalized(requirement, LatestLeagueAssets());
}

std::string UnlockTexts::GetMainMenuUnlockLocalized(const Load::UnlockConfiguration& requirement,
                                                    const Leagues::ILeagueAssetsProvider* leagueAssets) {
    switch (requirement.UnlockType) {
    case Load::UnlockType::Rank:
        return LocaHelper::GetText(RankRequiredKey, static_cast<int64_t>(requirement.UnlockRank));
    case Load::UnlockType::Level:
        return LocaHelper::GetText(LevelRequiredKey, static_cast<int64_t>(requirement.UnlockLevel));
    case Load::UnlockType::Chapter:
        return LocaHelper::GetText(ChapterRequiredKey, OneBased(requirement.ChapterIndex),
                                   OneBased(requirement.MissionIndex));
    case Load::UnlockType::League:
        // Fusing changes the key but not the argument, so a league with a title puts that title
        // into the rank text.
        return LocaHelper::GetText(LeaguesFused() ? RankRequiredKey : LeagueRequiredKey,
                                   GetLeagueTitle(static_cast<int32_t>(requirement.UnlockLeague), leagueAssets));
    }
    // Reached only by a kind without a case, since each case returns.
    Load::UnlockProgress::ReportUnknownKind(requirement.UnlockType);
    return {};
}

std::string UnlockTexts::GetSharedUnlockLocalized(const Load::UnlockConfiguration& requirement) {
    return GetSharedUnlockLocalized(requirement, LatestLeagueAssets());
}

std::string UnlockTexts::GetSharedUnlockLocalized(const Load::UnlockConfiguration& requirement,
                                                  const Leagues::ILeagueAssetsProvider* leagueAssets) {
    switch (requirement.UnlockType) {
    case Load::UnlockType::Rank:
        return LocaHelper::GetText("shared_content_rank", static_cast<int64_t>(requirement.UnlockRank));
    case Load::UnlockType::Level:
        return LocaHelper::GetText("shared_content_mission", static_cast<int64_t>(requirement.UnlockLevel));
    case Load::UnlockType::Chapter:
        // Two separate translations joined by a space: indexes 0 and 2 fill them with 1 and 3.
        return LocaHelper::GetText("shared_content_chapter", OneBased(requirement.ChapterIndex)) + " " +
               LocaHelper::GetText("main_menu_mission_number", OneBased(requirement.MissionIndex));
    case Load::UnlockType::League:
        // Uses the rank text whether or not leagues are fused, unlike the main menu.
        return LocaHelper::GetText("shared_content_rank",
                                   GetLeagueTitle(static_cast<int32_t>(requirement.UnlockLeague), leagueAssets));
    }
    Load::UnlockProgress::ReportUnknownKind(requirement.UnlockType);
    return {};
}

std::string UnlockTexts::GetLeagueTitle(int32_t leagueIndex) {
    return GetLeagueTitle(leagueIndex, LatestLeagueAssets());
}

std::string UnlockTexts::GetLeagueTitle(int32_t leagueIndex, const Leagues::ILeagueAssetsProvider* leagueAssets) {
    if (leagueAssets) {
        // Only a missing title leads to the number; a title that is present but empty is returned
        // as it is.
        if (std::optional<std::string> title = leagueAssets->GetLeagueTitle(leagueIndex)) {
            return *title;
        }
    }
    // The index is not raised by one as chapters are: league 4 reads "4".
    return std::to_string(leagueIndex);
}

} // namespace Game::Core
