#pragma once

namespace Game::Core {

// Applies the player's sound and haptics settings once the meta container
// starts (the player data is long loaded by then). It becomes a listener of
// DataManager (IInitializableAfterData) together with the player data: its
// OnInitFinishedFor(DataManager) reads SettingsData and calls
// Apply(SoundsEnabled, HapticsEnabled); MetaInstaller has its binding row
// waiting.
class SettingsInitializer {
public:
    // The master volume is 1 with sounds on, else 0; haptics follow their switch.
    void Apply(bool soundsEnabled, bool hapticsEnabled);
};

} // namespace Game::Core
