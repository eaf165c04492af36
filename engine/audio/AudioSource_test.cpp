/*
 * Checks the audio source through its public calls and through the journal it writes to. Each test
 * gets a new engine, so journal entries and frame numbers start afresh, and sound time passes only
 * when the test runs frames.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace engine::AudioSource_test {
namespace {

using Kind = AudioJournal::Kind;

class Audio : public ::testing::Test {
protected:
    AudioSource* Source(const char* name, AudioClip* clip, bool playOnAwake = false) {
        GameObject* go = GameObject::Create(name);
        // The object is inactive while the source is set up, so OnEnable first runs with the clip
        // and playOnAwake in place. On an active object it would run before there is a clip, and
        // start nothing.
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->clip = clip;
        source->playOnAwake = playOnAwake;
        go->SetActive(true);
        return source;
    }
    AudioJournal& journal() { return engine.Service<AudioJournal>(); }

    Engine engine;
};

TEST_F(Audio, AClipPlaysForItsLengthInRealTimeAndIsRecorded) {
    AudioClip* shot = AudioClip::Create("shot", 0.1f);
    AudioSource* source = Source("Gun", shot);
    source->volume = 0.5f;
    source->pitch = 2.0f;
    Time::SetTimeScale(0.0f);  // a paused game still sounds
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Two frames move the head by 2 x 0.02 x 2 = 0.08 s, still short of 0.1 s.
    engine.Run(2, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    engine.Run(1, 0.02f);  // 0.06 s at pitch 2 passes the 0.1 s clip
    EXPECT_FALSE(source->isPlaying());

    ASSERT_EQ(journal().Entries().size(), 2u);
    const auto& play = journal().Entries()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.source, "Gun");
    EXPECT_EQ(play.clip, "shot");
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.pitch, 2.0f);
    EXPECT_EQ(journal().Entries()[1].kind, Kind::Finished);
    // The clip ends in the third frame run since the engine was made.
    EXPECT_EQ(journal().Entries()[1].frame, 3);
}

TEST_F(Audio, LoopsOneShotsStopAndPause) {
    AudioClip* engineHum = AudioClip::Create("hum", 0.05f);
    AudioClip* click = AudioClip::Create("click", 0.03f);
    AudioSource* source = Source("Boat", engineHum);
    source->loop = true;
    source->Play();
    source->PlayOneShot(click, 0.5f);
    // The click is over after two frames, while the hum wraps several times in 0.2 s.
    engine.Run(10, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.05f);

    source->Pause();
    // Holds only because the click has ended: a one-shot still running would keep isPlaying true
    // through a pause.
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(journal().Count(Kind::PlayOneShot), 1u);
    // Entry 0 is the Play; the one-shot follows with the source's volume 1 times its scale 0.5.
    EXPECT_FLOAT_EQ(journal().Entries()[1].volume, 0.5f);
    EXPECT_EQ(journal().Count(Kind::Pause), 1u);
    EXPECT_EQ(journal().Count(Kind::Stop), 1u);
}

TEST_F(Audio, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioClip* music = AudioClip::Create("music", 100.0f);
    AudioSource* source = Source("Music", music, true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    kit::LogCapture log;
    // The refused Play leaves a warning but no journal entry, so the count of 2 below comes from
    // the two enables alone.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Can not play a disabled audio source"));
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(journal().Count(Kind::Play), 2u);
}

} // namespace
} // namespace engine::AudioSource_test
