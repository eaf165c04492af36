/*
 * Runs Apply over the four combinations of the two switches and reads the engine's volume and
 * haptics state back.
 */
#include "game/core/containers/SettingsInitializer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/AudioListener.h"
#include "engine/device/Haptics.h"

namespace Game::Core {
namespace {

TEST(SettingsInitializer, AppliesSoundAndHapticsSwitches) {
    struct Row {
        bool sounds;
        bool haptics;
        float volume;
    };
    for (const Row& row :
         {Row{true, true, 1.0f}, Row{false, true, 0.0f}, Row{true, false, 1.0f}, Row{false, false, 0.0f}}) {
        engine::Engine engine;
        // The starting values differ from the expected results, 0.5 being neither 1 nor 0 and
        // haptics the opposite of the row, so an Apply that did nothing would fail.
        engine::AudioListener::SetVolume(0.5f);
        engine::Haptics::SetHapticsActive(!row.haptics);
        SettingsInitializer().Apply(row.sounds, row.haptics);
        EXPECT_EQ(engine::AudioListener::volume(), row.volume);
        EXPECT_EQ(engine::Haptics::HapticsActive(), row.haptics);
    }
}

} // namespace
} // namespace Game::Core
