/*
 * Passes the stored sound and haptics switches on to the engine when the player data is ready.
 * OnInitFinishedFor reads the settings and Apply writes them, so Apply can be used without any
 * player data.
 */
#include "game/core/services/SettingsInitializer.h"

#include "engine/device/AudioListener.h"
#include "engine/device/Haptics.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"

namespace Game::Core {

void SettingsInitializer::OnInitFinishedFor(Data::DataManager& dataManager) {
    const Data::SettingsData* settings = dataManager.Find<Data::SettingsData>();
    if (!settings) {
        kit::Log::Error("SettingsInitializer: no SettingsData; the sound and haptics stay as the engine has them");
        return;
    }
    Apply(settings->SoundsEnabled, settings->HapticsEnabled);
}

void SettingsInitializer::Apply(bool soundsEnabled, bool hapticsEnabled) {
    // The volume is replaced, not scaled: an earlier 0.5 becomes 1 or 0.
    engine::AudioListener::SetVolume(soundsEnabled ? 1.0f : 0.0f);
    engine::Haptics::SetHapticsActive(hapticsEnabled);
}

} // namespace Game::Core
