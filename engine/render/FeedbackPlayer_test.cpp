/*
 * Drives feedback players through a real engine and checks the journal entries, the playing state
 * over time and the haptic request. Time moves on only through Tick and Run, so the moment a play
 * ends is under the test's control.
 */
#include "engine/render/FeedbackPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/HapticsService.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/scene/GameObject.h"

namespace engine::FeedbackPlayer_test {
namespace {

TEST(FeedbackPlayer, RecordsWhatItWasAskedToPlay) {
    Engine engine;
    auto* launch = GameObject::Create("LaunchFeedback")->AddComponent<FeedbackPlayer>();
    launch->duration = 0.5f;
    auto& journal = engine.Service<FeedbackJournal>();

    engine.Tick(0.1f);
    EXPECT_FALSE(launch->IsPlaying());
    launch->PlayFeedbacks(); // initialises itself first
    EXPECT_TRUE(launch->isInitialized());
    EXPECT_TRUE(launch->IsPlaying());
    EXPECT_EQ(journal.Count(FeedbackJournal::Kind::Initialization), 1u);
    EXPECT_EQ(journal.PlaysInFrame(engine.GetTime().frameCount, "LaunchFeedback"), 1u);

    // Four ticks put the clock about 0.4 seconds past the play, inside its duration of 0.5. The
    // fifth reaches the end time, where IsPlaying turns false.
    engine.Run(4, 0.1f);
    EXPECT_TRUE(launch->IsPlaying());
    engine.Tick(0.1f);
    EXPECT_FALSE(launch->IsPlaying()); // its half second is over

    launch->PlayFeedbacks({1, 2, 3}, 0.5f);
    launch->StopFeedbacks();
    EXPECT_FALSE(launch->IsPlaying());
    // Initialization, Play, Play, Stop: the second play adds no initialization because the first
    // one already did it. This makes index 2 the play with its own position and index 3 the stop.
    ASSERT_EQ(journal.Entries().size(), 4u);
    EXPECT_EQ(journal.Entries()[2].position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(journal.Entries()[2].intensity, 0.5f);
    EXPECT_EQ(journal.Entries()[3].kind, FeedbackJournal::Kind::Stop);
}

TEST(FeedbackPlayer, AHapticPlayerAsksTheDevice) {
    Engine engine;
    auto* player = GameObject::Create("Routing")->AddComponent<FeedbackPlayer>();
    player->haptics = true;
    player->Initialization();
    player->PlayFeedbacks();
    auto& haptics = engine.Service<HapticsService>();
    // Initialization alone asks for no haptics, so the single call comes from the play. ASSERT
    // stops the test here if the list is empty, before it is indexed.
    ASSERT_EQ(haptics.Calls().size(), 1u);
    EXPECT_EQ(haptics.Calls()[0].preset, HapticPreset::LightImpact);
}

} // namespace
} // namespace engine::FeedbackPlayer_test
