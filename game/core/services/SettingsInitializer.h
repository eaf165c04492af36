#pragma once

#include "game/core/startup/IInitializableAfter.h"

namespace Game::Data {
class DataManager;
}

namespace Game::Core {

// Applies the player's sound and haptics settings once the meta container
// starts (the player data is long loaded by then), as a listener of the
// player data.
class SettingsInitializer final : public IInitializableAfterData {
public:
    // Reads SettingsData; without it (a build without the container) the
    // engine's settings stay, after a logged error.
    void OnInitFinishedFor(Data::DataManager& dataManager) override;

    // The master volume is 1 with sounds on, else 0; haptics follow their switch.
    void Apply(bool soundsEnabled, bool hapticsEnabled);
};

} // namespace Game::Core
