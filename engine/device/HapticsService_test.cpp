/*
 * Drives the haptics and audio listener services through their static front ends and checks the
 * records they leave behind. Each test builds its own Engine, so its record starts empty, and
 * reads the service directly to see what the static calls did.
 */
#include "engine/device/HapticsService.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/AudioListener.h"
#include "engine/device/AudioListenerService.h"
#include "engine/device/Haptics.h"

namespace engine::HapticsService_test {
namespace {

TEST(HapticsService, RecordsEveryCallAndWhetherThePlayerFeltIt) {
    Engine engine;
    auto& haptics = engine.Service<HapticsService>();
    engine.Tick(0.1f);
    Haptics::PlayPreset(HapticPreset::LightImpact);
    Haptics::SetHapticsActive(false);
    engine.Tick(0.1f);
    // Both arguments are out of range on purpose: 1.4 is stored as 1 and -0.2 as 0, and the call
    // is recorded although the switch is off.
    Haptics::PlayEmphasis(1.4f, -0.2f);

    ASSERT_EQ(haptics.Calls().size(), 2u);
    EXPECT_EQ(haptics.PlayedCount(), 1u);
    const HapticCall& light = haptics.Calls()[0];
    EXPECT_EQ(light.kind, HapticKind::Preset);
    EXPECT_EQ(light.preset, HapticPreset::LightImpact);
    EXPECT_EQ(light.frame, 1);
    EXPECT_TRUE(light.played);
    const HapticCall& emphasis = haptics.Calls()[1];
    EXPECT_EQ(emphasis.kind, HapticKind::Emphasis);
    EXPECT_EQ(emphasis.amplitude, 1.0f);
    EXPECT_EQ(emphasis.frequency, 0.0f);
    EXPECT_EQ(emphasis.frame, 2);
    EXPECT_FALSE(emphasis.played);
}

TEST(AudioListenerService, MasterVolumeAndPauseAreClampedAndRecorded) {
    Engine engine;
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.0f);
    AudioListener::SetPause(true);
    AudioListener::SetVolume(3.0f);

    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(AudioListener::pause());
    // Each entry holds volume and pause together, so the first shows volume 0 still unpaused, and
    // the third shows the requested 3 stored as 1.
    const auto& changes = engine.Service<AudioListenerService>().Changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].volume, 0.0f);
    EXPECT_FALSE(changes[0].paused);
    EXPECT_TRUE(changes[1].paused);
    EXPECT_EQ(changes[2].volume, 1.0f);
}

} // namespace
} // namespace engine::HapticsService_test
