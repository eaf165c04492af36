/*
 * Tests Apply with each combination of the two switches, then the whole path from a DataManager to
 * the engine, with and without settings. The results are read back from the engine's static audio
 * and haptics state, so each case first sets known values there.
 */
#include "game/core/services/SettingsInitializer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/AudioListener.h"
#include "engine/device/Haptics.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"

namespace Game::Core::SettingsInitializer_test {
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
        // The start values differ from each expected result: 0.5 is neither 1 nor 0, and haptics
        // start opposite to the row, so an Apply that wrote nothing would fail.
        engine::AudioListener::SetVolume(0.5f);
        engine::Haptics::SetHapticsActive(!row.haptics);
        SettingsInitializer().Apply(row.sounds, row.haptics);
        EXPECT_EQ(engine::AudioListener::volume(), row.volume);
        EXPECT_EQ(engine::Haptics::HapticsActive(), row.haptics);
    }
}

TEST(SettingsInitializer, AppliesThePlayersSettingsOnceThePlayerDataIsThere) {
    engine::Engine engine;
    engine::AudioListener::SetVolume(0.5f);
    Data::SettingsData settings;
    settings.SoundsEnabled = false;
    settings.HapticsEnabled = true;
    Data::DataManager manager;
    manager.Use({&settings}, {});
    SettingsInitializer().OnInitFinishedFor(manager);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(engine::Haptics::HapticsActive());

    Data::DataManager empty;
    empty.Use({}, {});
    // Volume goes back to 0.5 because the first half left it at 0; staying at 0.5 then proves that
    // nothing was applied.
    engine::AudioListener::SetVolume(0.5f);
    SettingsInitializer().OnInitFinishedFor(empty);
    EXPECT_EQ(engine::AudioListener::volume(), 0.5f) << "nothing to apply";
}

} // namespace
} // namespace Game::Core::SettingsInitializer_test
