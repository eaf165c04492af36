#pragma once

#include <cstdint>
#include <optional>

#include "game/online/analytics/IAnalyticsGameState.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class IDataContainerList;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Pellan::PellanKeltaIntegration {

// The game as the analytics sees it, from what the game holds: the player's
// containers are read by their class name and saved member names (which the
// save files fix, so a container that arrives later is read as it lands),
// the leagues switch by its section's name and field. What is not there
// answers a neutral value and the analytics leaves the key's context as the
// interface says:
//   port_index     "PortData" "current_diorama_index"; 0 without it
//   rank_number    "MetaData" "rank" (the rank kept with the public profile); 0 without it
//   league_id      only with the LeaguesConfig section's LeaguesActivated, from
//                  "LeaguesPlayerDataContainer" "current_league_index"
//   the next mission's level and the player vehicle's health: none, until the
//                  missions exist
class AnalyticsGameState final : public IAnalyticsGameState {
public:
    static constexpr const char* PortContainer = "PortData";
    static constexpr const char* PortIndexKey = "current_diorama_index";
    static constexpr const char* ProfileContainer = "MetaData";
    static constexpr const char* RankKey = "rank";
    static constexpr const char* LeaguesContainer = "LeaguesPlayerDataContainer";
    static constexpr const char* LeagueIndexKey = "current_league_index";
    static constexpr const char* LeaguesSection = "Pellan.PellanKeltaIntegration.Load.LeaguesConfig";
    static constexpr const char* LeaguesSwitch = "LeaguesActivated";

    void Inject(kit::DiContainer& container);
    // For a state built by hand (tests); either may be null.
    void Use(const Game::Data::IDataContainerList* data, RemoteConfig::ConfigManager* config);

    int32_t CurrentDioramaIndex() const override;
    int32_t CurrentRank() const override;
    bool LeaguesActivated() const override;
    std::optional<int32_t> CurrentLeagueIndex() const override;
    std::optional<Game::Online::LevelIdentifier> NextMissionLevel() const override;
    std::optional<int32_t> PlayerVehicleHp() const override;

private:
    std::optional<int32_t> SavedInt(const char* containerName, const char* key) const;

    const Game::Data::IDataContainerList* _data = nullptr;
    RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Pellan::PellanKeltaIntegration
