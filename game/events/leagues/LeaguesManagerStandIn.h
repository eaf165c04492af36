#pragma once

#include "game/events/leagues/types/ILeaguesManager.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Leagues {

class ILeaguesPlayerData;

// Stands in for the leagues manager until the leagues are built: it knows
// no league time and no promotion, so a popup is due exactly while the
// leagues are on and unlocked at the player's level and the player has
// joined none. Says once that it is a stand-in, the first time it is asked.
class LeaguesManagerStandIn final : public ILeaguesManager {
public:
    void Inject(kit::DiContainer& container);
    bool CanShowPopup() override;

private:
    Data::DataManager* _data = nullptr;
    ILeaguesPlayerData* _playerData = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Leagues
