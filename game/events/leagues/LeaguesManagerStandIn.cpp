/*
 * Decides whether a league popup is due from the configuration, the player's level and the
 * player's league data. Inject has to run first: without the data manager the answer is false.
 */
#include "game/events/leagues/LeaguesManagerStandIn.h"

#include <cstdint>

#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/player/DataManager.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "kit/di/DiContainer.h"

namespace Game::Leagues {

using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void LeaguesManagerStandIn::Inject(kit::DiContainer& container) {
    _data = container.TryResolve<Data::DataManager>();
    _playerData = container.TryResolve<ILeaguesPlayerData>();
    _config = container.TryResolve<ConfigManager>();
}

bool LeaguesManagerStandIn::CanShowPopup() {
    Core::StandInLog::Once("ILeaguesManager", "ILeaguesManager is a stand-in: a league popup is due only while the "
                                              "player has joined no league, until the leagues are built");
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    // The defaults of a fresh LeaguesConfig apply until the configuration has finished
    // initialising.
    bool activated = LeaguesConfig().LeaguesActivated;
    int32_t activationLevel = LeaguesConfig().LeagueActivationLevel;
    if (config && config->InitFinished()) {
        activated = config->Get<LeaguesConfig>().LeaguesActivated;
        activationLevel = config->Get<LeaguesConfig>().LeagueActivationLevel;
    }
    // The activation level is inclusive: with a level of 5 required, a player at 4 gets false and
    // a player at 5 passes.
    if (!activated || !_data || _data->CurrentLevel() < activationLevel) {
        return false;
    }
    // Absent player data counts as not having joined.
    return !_playerData || !_playerData->HasPlayerJoinedLeague();
}

} // namespace Game::Leagues
