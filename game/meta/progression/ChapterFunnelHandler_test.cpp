/*
 * Plays missions on the chapter test rig and checks which funnel steps come out, at which
 * positions and with what context. The fixture feeds the handler from two buses and collects the
 * steps in a list in place of the analytics. Restart swaps in a new handler while PlayerPrefs, the
 * game and the list stay, which is how a relaunch on the same device is acted out. The
 * started-chapter key outlives a fixture for the same reason, so each fixture test deletes it
 * first.
 */
#include "game/meta/progression/ChapterFunnelHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/meta/progression/testing/ChapterRig.h"

namespace Game::Meta::ChapterFunnelHandler_test {
namespace {

using testing::ChapterGame;

// Holds time still so that expected dates can be formatted from the same clock. Only UtcNow is
// fixed here and Now is inherited, so the tests compare with FormatDate(clock.Now()) and not with
// a literal text.
class FixedClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return kit::DateTime(2024, 3, 5, 14, 7, 9, kit::DateTimeKind::Utc); }
};

// One call of the sender. The funnel name is left out because the sender callback checks it on the
// spot.
struct Step {
    std::string name;
    int32_t position;
    Pellan::PellanKeltaIntegration::AnalyticsDictionary context;
};

// A game with the chapter funnel: the project's bus carries the mission
// starts, a second bus the level ends, as the mission container's does.
class Funnel : public ::testing::Test {
protected:
    void Start(int32_t level, ChapterSaveData position) {
        game.Start(level, position);
        // Both signals are declared before Restart, whose OnAllInitFinished already subscribes to
        // the mission start.
        game.bus.DeclareSignal<MissionStartedSignal>();
        levels.DeclareSignal<Core::LevelEndedSignal>();
        Restart();
    }
    // A new start of the game: new services, the same device.
    void Restart() {
        funnel = std::make_unique<ChapterFunnelHandler>();
        funnel->Use(&game.bus, &levels, &game.handler, &game.rig.data);
        funnel->UseClock(&clock);
        funnel->UseSender([this](const std::string& name, const std::string& step, int32_t position,
                                 const Pellan::PellanKeltaIntegration::AnalyticsDictionary& context) {
            EXPECT_EQ(name, "Chapters_Funnel");
            steps.push_back({step, position, context});
        });
        funnel->OnAllInitFinished();
    }
    // Plays the next chapter mission's chunks: all won but `lostChunk`.
    void Play(int lostChunk = -1) {
        mission = game.rig.chapterMissions.GetNextMissionConfig();
        ASSERT_TRUE(mission);
        game.bus.Fire(MissionStartedSignal(mission));
        for (int32_t c = 0; c < mission->ChunkCount(); ++c) {
            auto data = std::make_shared<LevelInGameData>(*mission->GetChunk(c));
            levels.Fire(Core::LevelEndedSignal(c != lostChunk, data, LoseType::None, false));
            // A loss leaves without game.End, so the position stays and the next Play gets the
            // same mission again.
            if (c == lostChunk) {
                return;
            }
        }
        // Ending the mission moves the chapter position, so it has to follow the level ends. The
        // other way round, the handler would compare the last mission's final chunk with the
        // position after it and send no end step.
        game.End(true);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Step& step : steps) {
            names.push_back(step.name + "@" + std::to_string(step.position));
        }
        return names;
    }

    ChapterGame game;
    kit::SignalBus levels;
    FixedClock clock;
    std::unique_ptr<ChapterFunnelHandler> funnel;
    std::shared_ptr<MissionConfig> mission;
    std::vector<Step> steps;
};

TEST_F(Funnel, EachChapterStartsOnceAcrossRestartsAndEndsWithItsLastMission) {
    engine::PlayerPrefs::DeleteKey(ChapterFunnelHandler::StartedChapterKey);
    Start(1, {0, 0});
    Play();
    // One start and no end: the first of five missions has been won.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].context,
              (Pellan::PellanKeltaIntegration::AnalyticsDictionary{{"datetime_start", ChapterFunnelHandler::FormatDate(clock.Now())}}));
    Restart();
    Play();
    Play();
    Restart();
    // A lost last mission does not end the chapter; the replay does.
    Play(0);
    // The three wins before the loss brought the position to mission index 3, and the loss kept it
    // there. These wins play index 3, then index 4, which ends the chapter, then the first mission
    // of the next chapter, which sends its start.
    Play();
    Play();
    Play();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Chapter_1_start@0", "Chapter_1_end@1", "Chapter_2_start@2"}));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].context,
              (Pellan::PellanKeltaIntegration::AnalyticsDictionary{{"datetime_complete", ChapterFunnelHandler::FormatDate(clock.Now())},
                                           {"num_levels", int32_t{5}}}));
    // The stored value is the zero-based index, so 1 stands for the step named Chapter_2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ChapterFunnelHandler::StartedChapterKey, -1), 1);
}

TEST_F(Funnel, TheEndStepIsOnlyForTheLastChunkOfTheLastMission) {
    engine::PlayerPrefs::DeleteKey(ChapterFunnelHandler::StartedChapterKey);
    // Chapter 3 is generated, its missions of one or two chunks.
    game.rig.bed.SetVariable("ChapterConfiguration", "ChunksActive", "true");
    // Index 4 is the last mission of chapter index 3. With the key deleted, its mission start
    // reports the chapter's start as well, so both steps come from this one mission.
    Start(14, {3, 4});
    steps.clear();
    mission = game.rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(mission);
    game.bus.Fire(MissionStartedSignal(mission));
    const int32_t chunks = mission->ChunkCount();
    for (int32_t c = 0; c < chunks; ++c) {
        auto data = std::make_shared<LevelInGameData>(*mission->GetChunk(c));
        levels.Fire(Core::LevelEndedSignal(true, data, LoseType::None, false));
        // The start step is already in the list, so the count stays at 1 until the last chunk is
        // won and then becomes 2. A mission of one chunk gets there at once.
        EXPECT_EQ(steps.size(), c + 1 < chunks ? 1u : 2u) << "chunk " << c;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"Chapter_4_start@6", "Chapter_4_end@7"}));
}

TEST(FunnelDates, AreZeroPaddedLocalDateAndTime) {
    EXPECT_EQ(ChapterFunnelHandler::FormatDate(kit::DateTime(2024, 3, 5, 14, 7, 9)), "2024-03-05T14:07:09");
    // A year below 1000 and a midnight show the padding to four and to two digits.
    EXPECT_EQ(ChapterFunnelHandler::FormatDate(kit::DateTime(987, 12, 31, 0, 0, 0)), "0987-12-31T00:00:00");
}

} // namespace
} // namespace Game::Meta::ChapterFunnelHandler_test
