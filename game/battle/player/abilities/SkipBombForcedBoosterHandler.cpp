/*
 * Reduces the remote configuration to one flag, then answers booster requests from that flag, the
 * level and the rows on offer. OnInitFinishedFor feeds the ability section to Start, which must
 * run before GetRequestedBoosters can give a non-empty answer. The accent request does not depend
 * on the flag and stays empty.
 */
#include "game/battle/player/abilities/SkipBombForcedBoosterHandler.h"

#include <algorithm>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;

void SkipBombForcedBoosterHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    // A test's bare configuration cannot be read: nothing is forced.
    if (!configManager.InitFinished()) {
        return;
    }
    auto& section = configManager.Get<Load::PlayerAbilityConfiguration>();
    Start(section.IsEnabled, section.GetDeserialized());
}

void SkipBombForcedBoosterHandler::Start(bool isEnabled, const Load::PlayerAbilityConfigurationDeserialized& configuration) {
    // Both switches must be on: the section's own and the SkipBombPlanes entry's. A later Start
    // overwrites the earlier result.
    _shouldForceBooster = isEnabled && configuration.IsEnabled(AbilityType::SkipBombPlanes);
}

std::vector<BoosterType> SkipBombForcedBoosterHandler::GetRequestedBoosters(
    const LevelRuntimeConfig& config, const std::vector<const BoosterConfig*>& possible) {
    // The environment is tested as a bit mask, so a level that combines Underwater with other bits
    // still counts as underwater.
    const bool underwater = (static_cast<int32_t>(config.EnvironmentType()) &
                             static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0;
    // Null rows are passed over. Without an AirSupport row nothing is requested, so the answer
    // never names a booster the level does not offer.
    const bool offered = std::any_of(possible.begin(), possible.end(), [](const BoosterConfig* row) {
        return row != nullptr && row->Type == BoosterType::AirSupport;
    });
    if (!_shouldForceBooster || config.IsBonusLevel() || underwater || !offered) {
        return {};
    }
    return {BoosterType::AirSupport};
}

IBoosterRequester::AccentRequest SkipBombForcedBoosterHandler::GetAccentRequest(
    const LevelRuntimeConfig& config, const std::vector<std::shared_ptr<BoosterOptionData>>& selected) {
    static_cast<void>(config);
    static_cast<void>(selected);
    return {BoosterType::Undefined, NoAccentPriority};
}

} // namespace Game::Player
