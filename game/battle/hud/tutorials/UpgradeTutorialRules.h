#pragma once

#include <cstdint>
#include <optional>

namespace Game::Data {
class DataManager;
}

namespace Game::Core::UI {

// What the two upgrade tutorials (the legacy armory's and the sharded
// armory's) read of the configuration, and the part of their start test they
// share. Each tutorial keeps its own level test: they part exactly there.
struct UpgradeTutorialRules {
    bool upgradesTutorial = true;
    int32_t upgradesTutorialLevel = 3;
    bool fleetUnlocked = false;
    bool vehicleUpgradesActive = false;

    // The configuration's rules; before it has loaded, the shipped ones, with
    // one error logged under `owner`'s name.
    static UpgradeTutorialRules FromConfiguration(const char* owner);

    // The player's level when the tutorial is on and the player's progress is
    // known; none otherwise, and the tutorial cannot start.
    std::optional<int32_t> PlayerLevelIfOn(const Data::DataManager* data) const;
};

} // namespace Game::Core::UI
