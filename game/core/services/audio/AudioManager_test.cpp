/*
 * Runs the manager on a real engine with a small database written to a temporary folder, then
 * reads the results from the audio journal, the captured log and the manager's counters. The
 * fixture advances one frame before it creates and initializes the manager, and each test then
 * moves time on by whole frames, so starts, ends and limits fall on known instants. Two further
 * tests leave the manager out and read databases directly: the shipped one, and text with damaged
 * entries.
 */
#include "game/core/services/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/services/audio/AudioComponent.h"
#include "game/core/services/audio/AudioDatabase.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::AudioManager_test {
namespace {

using Kind = engine::AudioJournal::Kind;

// Frames of a quarter second: every time below is exact in binary.
constexpr float Dt = 0.25f;

// The lengths and caps set up the cases below: "tick" outlasts its tests, "shot" and "hum" reach a
// cap of 2, and "click" has an interval of two frames. The second "shot" and the group's
// "boom_unlisted" are deliberate mistakes whose log lines are checked.
constexpr const char* TestDatabase = R"({
  "InitialAudioPoolSize": 3,
  "AudioData": [
    {"Clip": {"name": "click", "length": 0.5}, "TimeBetween": 0.5, "MaxCount": 0},
    {"Clip": {"name": "tick", "length": 10.0}, "MaxCount": 0},
    {"Clip": {"name": "shot", "length": 1.0}, "MaxCount": 2, "Volume": 0.5},
    {"Clip": {"name": "hum", "length": 2.0}, "MaxCount": 2},
    {"Clip": {"name": "boom_1", "length": 1.0}},
    {"Clip": {"name": "music_a", "length": 60}},
    {"Clip": {"name": "music_b", "length": 60}},
    {"Clip": {"name": "shot", "length": 3.0}}
  ],
  "AudioGroups": [
    {"Name": "booms", "Clips": ["boom_1", "boom_unlisted"]},
    {"Name": "hush", "Clips": []}
  ]
})";

// Members are destroyed in reverse order, so the folder outlives the engine that reads from it.
// The log capture is built before SetUp runs and so sees what Initialize logs.
class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Initialize loads it.
        std::ofstream(dir / "AudioDatabase.json") << TestDatabase;
        engine::ApplicationSettings settings;
        settings.assetsPath = dir.Path().string();
        settings.persistentDataPath = (dir.Path() / "data").string();
        engine.Service<engine::ApplicationService>().Configure(settings);
        // A frame first, so that a start on this frame has a real time above 0.
        engine.Run(1, Dt);
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        audio->Initialize();
    }

    engine::AudioJournal& Journal() { return engine.Service<engine::AudioJournal>(); }
    size_t Count(Kind kind, const std::string& clip) {
        size_t count = 0;
        for (const auto& entry : Journal().Entries()) {
            count += entry.kind == kind && entry.clip == clip ? 1 : 0;
        }
        return count;
    }
    // Sound objects the engine holds, idle or playing.
    size_t SoundObjects() {
        // The argument includes inactive objects, so the template and the idle sources count too.
        return engine.Scenes().DontDestroyOnLoadScene().FindComponents<AudioComponent>(true).size();
    }
    bool MusicPlays(const std::string& clip) {
        AudioComponent* music = audio->MusicComponent();
        return music && music->Source()->isPlaying() && music->Source()->clip &&
               music->Source()->clip->name() == clip;
    }

    kit::testing::TempDir dir;
    engine::Engine engine;
    kit::LogCapture log;
    AudioManager* audio = nullptr;
};

TEST_F(Audio, InitializeMakesTheRootThePoolAndItsSources) {
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Audio] The audio database"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "lists the clip shot twice"));
    const engine::Scene kept = engine.Scenes().DontDestroyOnLoadScene();
    EXPECT_NE(kept.FindGameObject("AudioRoot"), nullptr);
    EXPECT_EQ(SoundObjects(), 4u) << "the template and three idle sources";

    // A frame passes between starts because two at the same time reading are 0 s apart and the
    // second is refused. "tick" lasts 10 s, so the earlier ones still hold their sources.
    for (int i = 0; i < 3; ++i) {
        audio->PlayOneShot("tick");
        engine.Run(1, Dt);
    }
    EXPECT_EQ(SoundObjects(), 4u) << "three sounds take the idle sources";
    audio->PlayOneShot("tick");
    EXPECT_EQ(SoundObjects(), 5u) << "the pool grows by one when it runs dry";
    // Only active components are visited here, which leaves out the template: it is inactive and
    // was never put under the root.
    for (AudioComponent* playing : kept.FindComponents<AudioComponent>(false)) {
        EXPECT_EQ(playing->transform()->parent()->gameObject()->name(), "AudioRoot");
    }
}

TEST_F(Audio, AOneShotAtExactlyItsIntervalIsRefused) {
    // "click" waits 0.5 s of real time between starts, even with the game paused.
    engine::Time::SetTimeScale(0.0f);
    audio->PlayOneShot("click");
    const double first = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(audio->GetLastPlayTime("click"), first);
    // Two frames make exactly 0.5 s of real time although the time scale is 0. The refused call
    // must not move the last start, or the call at 0.75 s would be refused as well.
    engine.Run(2, Dt);
    audio->PlayOneShot("click");
    EXPECT_EQ(Count(Kind::Play, "click"), 1u) << "0.5 s is not more than 0.5 s";
    EXPECT_EQ(audio->GetLastPlayTime("click"), first);
    engine.Run(1, Dt);
    // The first "click" has not ended, as its wait runs in game time, which stands still. Its
    // MaxCount of 0 lets this one start beside it.
    audio->PlayOneShot("click");
    EXPECT_EQ(Count(Kind::Play, "click"), 2u);
    EXPECT_EQ(audio->GetLastPlayTime("click"), first + 0.75);
}

TEST_F(Audio, TheCopyCapAndNoCap) {
    // "shot" (1 s) has no interval of its own, yet two starts in one frame
    // are 0 s apart, which is not more than 0: one start a frame.
    audio->PlayOneShot("shot");
    audio->PlayOneShot("shot");
    EXPECT_EQ(Count(Kind::Play, "shot"), 1u);
    ASSERT_FALSE(Journal().Entries().empty());
    EXPECT_FLOAT_EQ(Journal().Entries().back().volume, 0.5f);
    // Counted from the first start, the second comes at 0.25 s, and the calls at 0.5 s and 0.75 s
    // meet the cap. At 1 s the first ends and makes room for a third.
    engine.Run(1, Dt);
    audio->PlayOneShot("shot");
    engine.Run(1, Dt);
    audio->PlayOneShot("shot");
    EXPECT_EQ(Count(Kind::Play, "shot"), 2u) << "MaxCount 2";
    EXPECT_EQ(audio->ActiveCount("shot"), 2);
    engine.Run(1, Dt);
    audio->PlayOneShot("shot");
    EXPECT_EQ(Count(Kind::Play, "shot"), 2u) << "both still play after 0.75 s";
    engine.Run(1, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 1) << "the first ends after its clip's length";
    audio->PlayOneShot("shot");
    EXPECT_EQ(Count(Kind::Play, "shot"), 3u);
    // At 2 s both are over: the second start ended at 1.25 s and the third ends just now.
    engine.Run(4, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 0);
    EXPECT_EQ(audio->PlayingCount(), 0u);

    // "tick" (10 s) has no cap: twelve at once.
    for (int i = 0; i < 12; ++i) {
        audio->PlayOneShot("tick");
        engine.Run(1, Dt);
    }
    EXPECT_EQ(Count(Kind::Play, "tick"), 12u) << "MaxCount 0 is no cap";
    EXPECT_EQ(audio->ActiveCount("tick"), 12);
}

TEST_F(Audio, AOneShotWaitsInGameTimeWhateverItsPitch) {
    audio->PlayOneShot("shot", 2.0f);
    engine::Time::SetTimeScale(0.5f);
    // At half speed a frame is 0.125 s of game time, so seven make 0.875 s and the eighth
    // completes the clip's 1 s. Had pitch 2 halved the wait, the sound would have ended at the
    // fourth frame.
    engine.Run(7, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 1) << "0.875 s of game time";
    engine.Run(1, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 0);
}

TEST_F(Audio, MutingStopsSoundsAndLoopsButNotTheMusic) {
    audio->PlayOneShot("shot");
    const LoopingAudio hum = audio->PlayLoop("hum");
    EXPECT_GE(hum.Id, 1);
    audio->PlayMusic("music_a");
    ASSERT_TRUE(MusicPlays("music_a"));

    audio->TurnOffSounds();
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_EQ(Count(Kind::Stop, "shot"), 1u);
    EXPECT_EQ(Count(Kind::Stop, "hum"), 1u);
    EXPECT_EQ(audio->PlayingCount(), 0u);
    EXPECT_TRUE(MusicPlays("music_a"));

    audio->PlayOneShot("shot");
    EXPECT_EQ(audio->PlayLoop("hum").Id, -1) << "a loop started while muted has no id";
    EXPECT_EQ(Count(Kind::Play, "shot"), 1u);
    audio->TurnOnSounds();
    EXPECT_TRUE(audio->IsSoundEnabled());
    EXPECT_EQ(audio->PlayingCount(), 0u) << "unmuting restarts nothing";
    // The handle's id was forgotten when muting stopped the loop, so this late stop finds nothing
    // to release.
    hum.Stop();
    EXPECT_EQ(audio->ActiveCount("hum"), 0);
}

TEST_F(Audio, MusicRemembersItsTrackWhileOff) {
    audio->PlayMusic("music_a");
    audio->TurnOffMusic();
    EXPECT_FALSE(audio->IsMusicEnabled());
    EXPECT_EQ(audio->MusicComponent(), nullptr);
    EXPECT_EQ(Count(Kind::Stop, "music_a"), 1u);

    // Nothing starts, but the key replaces "music_a" as the remembered track, which is what
    // TurnOnMusic(true) then plays.
    audio->PlayMusic("music_b");
    EXPECT_EQ(Count(Kind::Play, "music_b"), 0u);
    audio->TurnOnMusic(true);
    EXPECT_TRUE(MusicPlays("music_b")) << "the track asked for while off";
    audio->TurnOnMusic(true);
    EXPECT_EQ(Count(Kind::Play, "music_b"), 1u) << "music that is on is left alone";

    audio->TurnOffMusic();
    audio->TurnOnMusic(false);
    EXPECT_TRUE(audio->IsMusicEnabled());
    EXPECT_EQ(audio->MusicComponent(), nullptr);

    // Music is no sound: no id, no count, no rate limit.
    audio->PlayMusic("music_a");
    EXPECT_EQ(audio->PlayingCount(), 0u);
    EXPECT_EQ(audio->ActiveCount("music_a"), 0);
    EXPECT_EQ(audio->GetLastPlayTime("music_a"), 0.0);
    engine.Run(1, Dt);
    // Music is not among the components known by id, so stopping all sounds cannot reach it.
    audio->StopAllSounds();
    EXPECT_TRUE(MusicPlays("music_a"));
}

TEST_F(Audio, ANewTrackReplacesThePlayingOne) {
    audio->PlayMusic("music_a");
    audio->PlayMusic("music_b");
    EXPECT_EQ(Count(Kind::Stop, "music_a"), 1u);
    EXPECT_TRUE(MusicPlays("music_b"));
    // Counting the sources that sound, rather than asking the manager, would also find an old
    // track that it no longer holds.
    size_t sounding = 0;
    for (AudioComponent* component :
         engine.Scenes().DontDestroyOnLoadScene().FindComponents<AudioComponent>(false)) {
        sounding += component->Source()->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(sounding, 1u);
    audio->StopMusic();
    EXPECT_EQ(audio->MusicComponent(), nullptr);
    EXPECT_EQ(Count(Kind::Stop, "music_b"), 1u);
}

TEST_F(Audio, StopAllSoundsForgetsTheLastStarts) {
    audio->PlayOneShot("click");
    EXPECT_GT(audio->GetLastPlayTime("click"), 0.0);
    // A quarter second is less than the interval of 0.5 s, so the next call is refused. After
    // StopAllSounds the same call succeeds with no further time passing, because the last start is
    // forgotten.
    engine.Run(1, Dt);
    audio->PlayOneShot("click");
    EXPECT_EQ(Count(Kind::Play, "click"), 1u);
    audio->StopAllSounds();
    EXPECT_EQ(audio->GetLastPlayTime("click"), 0.0);
    EXPECT_EQ(audio->ActiveCount("click"), 0);
    audio->PlayOneShot("click");
    EXPECT_EQ(Count(Kind::Play, "click"), 2u) << "the rate limit starts afresh";
    EXPECT_EQ(audio->GetLastPlayTime("nothing"), 0.0);
}

TEST_F(Audio, GroupsDrawTheirClipsAndUnknownKeysAreSilent) {
    // The fixed seed makes the draws repeatable. No frame passes in the loop, so repeated draws of
    // "boom_1" are 0 s apart and refused; the logged error is what shows that "boom_unlisted" was
    // drawn.
    kit::EngineRandom::Shared().InitState(7);
    for (int i = 0; i < 20; ++i) {
        audio->PlayOneShot("booms");
    }
    EXPECT_GT(Count(Kind::Play, "boom_1"), 0u);
    EXPECT_LT(Count(Kind::Play, "boom_1"), 20u) << "some draws give the clip no entry lists";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Audio] AudioClip not found in database: boom_unlisted"));
    EXPECT_EQ(Count(Kind::Play, "boom_unlisted"), 0u);

    // A fresh capture starts empty, so the error logged above for "boom_unlisted" does not count
    // against the silent keys.
    kit::LogCapture quiet;
    audio->PlayOneShot("hush");
    audio->PlayOneShot("nothing at all");
    EXPECT_EQ(quiet.Count(kit::LogLevel::Error) + quiet.Count(kit::LogLevel::Warning), 0u);
    // PlayLoop looks the key up as a clip without asking for groups first, so a group name ends in
    // a logged error, unlike an unknown one-shot key.
    EXPECT_EQ(audio->PlayLoop("booms").Id, -1) << "loops take clip names only";
    EXPECT_TRUE(quiet.Contains(kit::LogLevel::Error, "[Audio] AudioClip not found in database: booms"));
    audio->PlayMusic("nothing");
    EXPECT_TRUE(quiet.Contains(kit::LogLevel::Error, "[Audio] AudioClip not found in database: nothing"));
    EXPECT_EQ(audio->MusicComponent(), nullptr);

    const AudioGroup* hush = audio->Database()->GetAudioGroup("hush");
    ASSERT_NE(hush, nullptr);
    EXPECT_FALSE(hush->GetRandomClipName());
    EXPECT_EQ(audio->Database()->GetAudioGroup("none"), nullptr);
    EXPECT_TRUE(quiet.Contains(kit::LogLevel::Error, "[Audio] AudioGroup not found in database: none"));
}

TEST_F(Audio, BindAudioAddsASoundOnce) {
    auto ping = std::make_shared<AudioData>();
    ping->Clip = engine::AudioClip::Create("ping", 0.5f);
    audio->BindAudio(ping);
    audio->PlayOneShot("ping");
    EXPECT_EQ(Count(Kind::Play, "ping"), 1u);

    auto again = std::make_shared<AudioData>();
    again->Clip = engine::AudioClip::Create("click", 9.0f);
    audio->BindAudio(again);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Audio] Audio clip with the same name already added: click"));
    // The refused entry has a length of 9, so 0.5 shows that the lookup still holds the database's
    // own "click".
    EXPECT_EQ(audio->Database()->GetAudioData("click")->Clip->length, 0.5f);
}

// A stop or an end that comes for a sound the manager no longer knows must
// not give its source back: the source may be playing the next sound by then.
TEST_F(Audio, LateStopsAndEndsLeaveTheNextSoundAlone) {
    const LoopingAudio first = audio->PlayLoop("hum");
    first.Stop();
    EXPECT_EQ(audio->ActiveCount("hum"), 0);
    first.Stop();
    EXPECT_EQ(audio->ActiveCount("hum"), 0) << "a second stop does nothing";

    const LoopingAudio stale = audio->PlayLoop("hum");
    audio->StopAllSounds();
    // This loop may get the very source that the stale handle once named. The stale stop does no
    // harm because the id it carries is no longer known.
    const LoopingAudio next = audio->PlayLoop("hum");
    ASSERT_NE(next.Id, -1);
    stale.Stop();
    EXPECT_EQ(audio->PlayingCount(), 1u);
    EXPECT_EQ(audio->ActiveCount("hum"), 1) << "the stale stop took nothing away";
    // The cap still holds: the count never went below what plays.
    const LoopingAudio second = audio->PlayLoop("hum");
    EXPECT_NE(second.Id, -1);
    EXPECT_EQ(audio->PlayLoop("hum").Id, -1) << "MaxCount 2";

    // A one-shot whose source StopAllSounds took back does not end the one
    // that plays on it next.
    audio->StopAllSounds();
    audio->PlayOneShot("shot");
    // The first shot is cut off at 0.5 s and the second starts then. Three frames later, at 1.25
    // s, the first wait would have run out, while the second shot is only 0.75 s old; it ends one
    // frame on, at 1.5 s.
    engine.Run(2, Dt);
    audio->StopAllSounds();
    audio->PlayOneShot("shot");
    engine.Run(3, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 1) << "the first wait ended with its sound";
    engine.Run(1, Dt);
    EXPECT_EQ(audio->ActiveCount("shot"), 0);
    EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "SceneObjectPool"));
}

TEST_F(Audio, DisposeDestroysTheSourcesAndLateStopsDoNothing) {
    const LoopingAudio hum = audio->PlayLoop("hum");
    audio->PlayMusic("music_a");
    audio->Dispose();
    engine.Run(1, Dt);
    const engine::Scene kept = engine.Scenes().DontDestroyOnLoadScene();
    EXPECT_EQ(kept.FindGameObject("AudioRoot"), nullptr);
    // Zero covers the template, the idle sources, the loop's source and the music's, whether they
    // were in the pool or taken from it.
    EXPECT_EQ(SoundObjects(), 0u);
    // The manager itself still exists, so the handle does reach Release; the emptied id map makes
    // it return at once.
    hum.Stop();
    EXPECT_EQ(audio->PlayingCount(), 0u);
    EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "SceneObjectPool"));
}

TEST(AudioDatabase, TheShippedDatabaseReads) {
    engine::Engine engine;
    engine::ApplicationSettings settings;
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    kit::LogCapture log;
    const std::shared_ptr<AudioDatabase> database = AudioDatabase::Load();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    // Load is followed by CacheLookUp here, as in Initialize, so that the checks by name below
    // have lookups to ask.
    database->CacheLookUp();
    EXPECT_EQ(database->InitialAudioPoolSize, 20);
    for (const auto& data : database->AudioDataList) {
        // A repeated clip name would fail here, since the later entry is reset to one without a
        // clip.
        ASSERT_TRUE(data->Clip);
        EXPECT_GT(data->Clip->length, 0.0f) << data->ClipName();
        EXPECT_TRUE(database->AudioDataExists(data->ClipName()));
    }
    // Stricter than reading, which keeps an unlisted name in its group: a draw of such a clip
    // would play nothing and log an error.
    for (const AudioGroup& group : database->AudioGroups) {
        for (const auto& clip : group.Clips) {
            EXPECT_TRUE(database->AudioDataExists(clip->name())) << group.Name << " names " << clip->name();
        }
    }
}

TEST(AudioDatabase, DamagedTextAndEntries) {
    engine::Engine engine;
    kit::LogCapture log;
    EXPECT_EQ(AudioDatabase::Read("{not json", "Audio/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Audio] The audio database 'Audio/Broken' is no JSON object"));

    // Sound 0 has a clip without a name and sound 1 a fractional MaxCount, so both are left out.
    // The entry with only a Volume reads, though it has no clip, and makes two with "b".
    const auto database = AudioDatabase::Read(
        R"({"InitialAudioPoolSize": -4, "AudioData": [{"Clip": {"length": 1}}, {"Clip": {"name": "a", "length": 1},
            "MaxCount": 2.5}, {"Clip": {"name": "b", "length": 0.2}}, {"Volume": 0.3}]})",
        "Audio/Odd");
    ASSERT_NE(database, nullptr);
    // The negative size is not taken over; the class's default of 20 stands.
    EXPECT_EQ(database->InitialAudioPoolSize, 20);
    ASSERT_EQ(database->AudioDataList.size(), 2u) << "the two entries that read";
    database->CacheLookUp();
    EXPECT_TRUE(database->AudioDataExists("b"));
    EXPECT_FALSE(database->AudioDataExists("a"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "leaves out sound 0: its clip has no name"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "leaves out sound 1: its MaxCount 2.5 is no fitting number"));
}

} // namespace
} // namespace Game::Core::AudioManager_test
