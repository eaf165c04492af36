#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
class IRankManager;
enum class CurrencyType : int32_t;
} // namespace Game::Data
namespace Game::Player {
class IUpgradePointsProvider;
}
namespace Game::Units {
class IUnitsContainer;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Core::UI {

// Turns a mission's outcome into the records the result screens open with:
// after a won mission the win record (the rewards paid, the balances they
// went into, and per kind of deed its count and its points), after a lost
// level the lose record (the enemies left and what the level would have paid
// if won). The mission flow asks it just before it opens either screen; the
// mission's rewards are already in the player's data by then. Each call
// builds a fresh record from the configuration of the run.
class ResultPropertiesFactory final : public IResultPropertiesFactory {
public:
    ResultPropertiesFactory() = default;
    ResultPropertiesFactory(Data::DataManager* dataManager, const Player::IUpgradePointsProvider* upgradeController,
                            Data::IRankManager* rankManager);

    // The player's data, the upgrade points per kill, the rank manager, the
    // level's units and the configuration, each when the container has it.
    void Inject(kit::DiContainer& container);
    // For a factory built by hand: the level's units and the configuration
    // (else the run's newest configuration).
    void Use(const Units::IUnitsContainer* unitsContainer,
             Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) {
        _unitsContainer = unitsContainer;
        _config = config;
    }

    std::shared_ptr<WinScreenProperties> GetWinProperties(std::shared_ptr<MissionResultData> missionResult) override;
    // With the level's units the factory was given.
    std::shared_ptr<LoseScreenProperties> GetLoseProperties(const LevelInGameData& inGameData,
                                                            LoseType loseType) override;
    // Every remaining ship counts as sunk with a precision hit, every
    // remaining plane as shot down at the regular plane points (a bonus
    // mission too), and every level's torpedoes left as the bonus they pay.
    std::shared_ptr<LoseScreenProperties> GetLoseProperties(const Units::IUnitsContainer* unitsContainer,
                                                            const LevelInGameData& inGameData, LoseType loseType);

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& Config() const;
    int64_t Balance(Data::CurrencyType currency) const;
    float PortsMultiplier() const;

    Data::DataManager* _dataManager = nullptr;
    const Player::IUpgradePointsProvider* _upgradeController = nullptr;
    Data::IRankManager* _rankManager = nullptr;
    const Units::IUnitsContainer* _unitsContainer = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Core::UI
