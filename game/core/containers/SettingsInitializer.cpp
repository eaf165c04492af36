/*
 * Turns the two player switches into engine state: master volume fully on or off, haptics active
 * or not.
 */
#include "game/core/containers/SettingsInitializer.h"

#include "engine/device/AudioListener.h"
#include "engine/device/Haptics.h"

namespace Game::Core {

void SettingsInitializer::Apply(bool soundsEnabled, bool hapticsEnabled) {
    engine::AudioListener::SetVolume(soundsEnabled ? 1.0f : 0.0f);
    engine::Haptics::SetHapticsActive(hapticsEnabled);
}

} // namespace Game::Core
