/*
 * Gathers the four values that mission rewards are worked out from into one plain struct. Current
 * fetches the two live sections and passes them to Of, which only copies, so Of also works on
 * hand-built sections with no configuration started.
 */
#include "game/data/config/sections/gameplay/MissionRewardSections.h"

#include <stdexcept>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"

namespace Pellan::PellanKeltaIntegration::Load {

Game::MissionRewardValues MissionRewardSections::Current() {
    RemoteConfig::ConfigManager* config = RemoteConfig::ConfigManager::Instance();
    // Both Get calls below go through this pointer, so a missing instance has to stop here.
    if (!config) {
        throw std::logic_error("Trying to get MissionResultConfiguration before config init. This might lead to bugs");
    }
    return Of(config->Get<MissionResultConfiguration>(), config->Get<MetaGameConfiguration>());
}

Game::MissionRewardValues MissionRewardSections::Of(const MissionResultConfiguration& results,
                                                     const MetaGameConfiguration& meta) {
    Game::MissionRewardValues values;
    // These are copies: a later change to either section does not reach a struct already handed
    // out.
    values.RewardForPrecisionHit = results.RewardForPrecisionHit;
    values.RewardGoldMultiplier = results.RewardGoldMultiplier;
    values.TorpedoBonus = meta.TorpedoBonus;
    values.XpLevelComplete = meta.XpLevelComplete;
    return values;
}

} // namespace Pellan::PellanKeltaIntegration::Load
