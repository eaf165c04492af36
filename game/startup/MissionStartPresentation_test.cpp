/*
 * Drives a mission from its request to the running level and checks what happens in between: the
 * load-out action, the intro film, the vehicle's visibility, and later the clips played from one
 * level to the next. Each test builds a PresentationRig from its options, requests a mission and
 * steps frames until the manager reports Ongoing. Clips and filming are sampled once per frame in
 * the rig's own Step, so frames advanced on the inner run alone would go unrecorded. Order is read
 * afterwards from the log, the run's journal and the list of visibility changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/loadout/LoadOutScreenController.h"
#include "game/battle/hud/loadout/MissionLoadOutScreenHandler.h"
#include "game/battle/mission/LevelIntroCinematicHandler.h"
#include "game/battle/mission/testing/TransitionRig.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/flow/ActionQueue.h"
#include "game/data/config/sections/gameplay/CinematicEffectsConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/startup/testing/MissionRunRig.h"

namespace Game::testing::MissionStartPresentation_test {
namespace {

using Env = LevelEnvironmentType;
using Clips = std::vector<std::string>;

// Combines flags through their integer values so that a test can describe an area with two traits.
// The result need not be a named enumerator, so code reading it has to test bits.
Env operator|(Env a, Env b) {
    return static_cast<Env>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The mission run with what comes before a level: the global action queue,
// the load-out (its screen switched off by the configuration, so it ends at
// once) and its handler, the intro's handler, and the real chunk transition
// in the scene, with a vehicle that can dive and its transition model, and
// the player's vehicle body. The film's clips are the transition rig's, one
// per set.
//
// Played: every clip the transition's animation player was given, in order.
struct PresentationRig {
    // An aggregate with defaults, so a test names just what it changes. Designated initializers
    // must follow the declaration order, which is why chunks comes before realTransition wherever
    // both are given.
    struct Options {
        bool intro = true;
        // One entry per chunk: the vector's size is also the number of chunks the scripted mission
        // is made with.
        std::vector<Env> chunks = {Env::Regular};
        LevelType levelType = LevelType::Regular;
        bool realTransition = false;
    };

    explicit PresentationRig(Options options)
        : run({}, [this](kit::DiContainer& mission) {
              vehicles = std::make_unique<TransitionVehicles>(engine::Engine::Require(),
                                                              std::vector<TransitionVehicles::Vehicle>{
                                                                  {"Diver", Env::Regular | Env::Underwater}});
              scene = std::make_unique<TransitionScene>();
              mission.BindInstance(*vehicles->handler);
              mission.BindInstance(initialization);
              mission.BindInstance(*scene->sceneController);
              mission.BindInstance(*scene->controller);
              mission.BindInterfacesAndSelfTo<Core::ActionQueue>().AsSingle().NonLazy();
              mission.BindInterfacesAndSelfTo<Core::UI::LoadOutScreenController>().AsSingle();
              mission.BindInterfacesAndSelfTo<MissionLoadOutScreenHandler>().AsSingle().NonLazy();
              mission.BindInterfacesAndSelfTo<LevelIntroCinematicHandler>().AsSingle().NonLazy();
          }) {
        // The factory below is stored in the run and called after this constructor has returned,
        // so it holds copies and no reference to the options parameter.
        const std::vector<Env> chunks = options.chunks;
        const LevelType type = options.levelType;
        run.missions.next = [chunks, type](Core::MissionProgressType progress) {
            std::shared_ptr<MissionConfig> mission =
                ScriptedMissions::Make(progress, static_cast<int>(chunks.size()), type);
            for (size_t i = 0; i < chunks.size(); ++i) {
                // Entry i of the list becomes the environment of chunk i: with Regular,
                // Underwater, Regular the chunk at index 1 is the one under water.
                mission->GetChunk(static_cast<int32_t>(i))->RuntimeConfig->LevelConfig.EnvironmentType = chunks[i];
            }
            return mission;
        };
        // The run's own transition answers unless the real one is wanted. With realTransition set
        // it stays silent, and the scene's controller has to carry the mission on to the next
        // level.
        run.transition->answer = !options.realTransition;
        // Injection has to wait until here, because the mission container exists only once run has
        // been constructed.
        scene->sceneController->Inject(*run.mission);
        scene->controller->Inject(*run.mission);
        auto& config = run.bed.Config();
        // Both switches are set before the handlers are given the configuration below, so whatever
        // they read from it at that point is this test's choice and not the default.
        config.Get<Pellan::PellanKeltaIntegration::Load::CinematicEffectsConfiguration>().MissionIntroSequence =
            options.intro;
        config.Get<Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration>().LoadOutScreenEnabled = false;
        run.mission->Resolve<MissionLoadOutScreenHandler>().OnInitFinishedFor(config);
        run.mission->Resolve<LevelIntroCinematicHandler>().OnInitFinishedFor(config);

        engine::Engine& engine = run.bed.Engine();
        // The registry may already know this name, so the prefab is registered only when it is
        // absent and then instantiated either way.
        if (!engine.Prefabs().Contains("Raft")) {
            engine.Prefabs().Register("Raft", [](engine::GameObject& root) {
                root.AddComponent<Player::PlayerVehicle>()->EditorInitialization();
            });
        }
        vehicle = engine.Prefabs().Instantiate<Player::PlayerVehicle>("Raft");
        vehicle->SetCurrentHealth(100);
        vehicle->SetVisibility(true, false);
        initialization.PlayerVehicle = vehicle;
        initialization.PlayerVehicleBp = vehicles->Get("Diver");
        visibility = vehicle->IsVisibleProperty().Subscribe([this](bool visible) { shownChanges.push_back(visible); });
        // Drops anything reported while subscribing, so the list starts with the first change made
        // after the rig is ready.
        shownChanges.clear();
    }
    // The callback writes to shownChanges, which is declared after visibility and therefore
    // destroyed before it. Ending the subscription in the destructor's body keeps a late change
    // from reaching a vector that is gone.
    ~PresentationRig() { visibility.Dispose(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            run.Step();
            const std::string playing = scene->Playing();
            // A clip is recorded on the frame its name first appears: nothing, ArrivalShip,
            // ArrivalShip, nothing gives one entry. The same clip counts again only after a
            // sampled frame with no clip or a different one.
            if (!playing.empty() && playing != lastPlaying) {
                played.push_back(playing);
            }
            lastPlaying = playing;
            filmedTransition = filmedTransition || scene->FilmsTransition();
            if (scene->FilmsTransition()) {
                // One filmed frame with the vehicle visible turns this false for good. It also
                // stays true when nothing was filmed, so it means something only together with
                // filmedTransition.
                hiddenWhileFilmed = hiddenWhileFilmed && !vehicle->IsVisible();
            }
        }
    }
    // The state is tested before each frame, so a level already running costs no step. The test
    // after the loop still accepts a state reached on the last permitted frame.
    bool StepUntilOngoing(int limit = 900) {
        for (int i = 0; i < limit && run.manager->CurrentMissionState != MissionState::Ongoing; ++i) {
            Step();
        }
        return run.manager->CurrentMissionState == MissionState::Ongoing;
    }
    // Wins the running level and steps until the next one has started.
    bool WinLevel(int limit = 1200) {
        // Only journal entries added from here on count. Without this mark a second win would find
        // the start left by the first one and return too early. It is taken before EndLevel so
        // that entries written while ending are searched too.
        const size_t before = run.journal.size();
        run.EndLevel(true);
        for (int i = 0; i < limit; ++i) {
            Step();
            for (size_t j = before; j < run.journal.size(); ++j) {
                if (run.journal[j].second == "LevelStarted(transition)") {
                    return true;
                }
            }
        }
        return false;
    }
    // The actions the queue finished, by priority, in order.
    std::vector<std::string> Finished() const {
        std::vector<std::string> finished;
        for (const kit::LogEntry& entry : run.log.Entries()) {
            if (entry.message.rfind("ActionPair finish ", 0) == 0) {
                // The prefix is 18 characters long, so the message ActionPair finish -1 leaves -1.
                finished.push_back(entry.message.substr(18));
            }
        }
        return finished;
    }
    // Gives the frame of the first entry that matches the whole text, or -1 when there is none.
    int64_t FrameOfLog(const std::string& text) const {
        for (const kit::LogEntry& entry : run.log.Entries()) {
            if (entry.message == text) {
                return entry.frame;
            }
        }
        return -1;
    }

    // The binding lambda fills these members for run, so they are declared ahead of it: they are
    // constructed before it and destroyed after it.
    std::unique_ptr<TransitionVehicles> vehicles;
    std::unique_ptr<TransitionScene> scene;
    Weapons::PlayerVehicleInitializationHandler initialization;
    MissionRunRig run;
    Player::PlayerVehicle* vehicle = nullptr;
    kit::Disposable visibility;
    std::vector<bool> shownChanges;
    Clips played;
    std::string lastPlaying;
    bool filmedTransition = false;
    bool hiddenWhileFilmed = true;
};

TEST(MissionStartPresentation, TheLevelStartsPausedUntilTheLoadOutAndThenTheIntroHaveRun) {
    PresentationRig rig({});
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    // The second entry is the intro's: with the intro switched off, -1 is the only action that
    // finishes.
    EXPECT_EQ(rig.Finished(), (std::vector<std::string>{"-1", "2147483647"})) << "the load-out first";
    EXPECT_EQ(rig.played, Clips{"ArrivalShip"}) << "a vehicle that can dive arrives as a ship on the surface";
    EXPECT_TRUE(rig.filmedTransition);
    EXPECT_TRUE(rig.hiddenWhileFilmed);
    EXPECT_TRUE(rig.scene->FilmsBattle());
    EXPECT_TRUE(rig.vehicle->IsVisible());
    // Hidden once for the film and shown once after it. The initial showing in the constructor is
    // not in the list.
    EXPECT_EQ(rig.shownChanges, (std::vector<bool>{false, true}));
    const int64_t started = rig.run.FrameOf("LevelStarted");
    // A log entry that was not found would give -1 and pass this comparison, so it relies on the
    // Finished check above to prove that the entry exists.
    EXPECT_GT(started, rig.FrameOfLog("ActionPair finish 2147483647")) << "after the intro let the pause go";
    // The clip's length divided by the time step is its length in frames: a clip of 3 seconds at
    // 0.1 seconds a frame would ask for at least 30 frames between the two events.
    EXPECT_GE(started - rig.run.FrameOf("MissionStarted"),
              static_cast<int64_t>(TransitionScene::ArrivalShip / MissionRunRig::Dt))
        << "the intro's clip played out first";
    EXPECT_EQ(rig.run.Problems(), "");
}

TEST(MissionStartPresentation, WithTheIntroOffOnlyTheLoadOutRunsBeforeTheLevel) {
    PresentationRig rig({.intro = false});
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    EXPECT_EQ(rig.Finished(), std::vector<std::string>{"-1"});
    EXPECT_EQ(rig.played, Clips{});
    EXPECT_FALSE(rig.filmedTransition);
    EXPECT_EQ(rig.shownChanges, std::vector<bool>{});
    EXPECT_EQ(rig.run.Problems(), "");
}

TEST(MissionStartPresentation, ATutorialQueuesTheIntroWhichEndsAtOnce) {
    // The intro option keeps its default of true, so the missing film comes from the level type.
    // The action still finishes, unlike with the option off, where it leaves no entry.
    PresentationRig rig({.levelType = LevelType::Tutorial});
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    EXPECT_EQ(rig.Finished(), (std::vector<std::string>{"-1", "2147483647"}));
    EXPECT_EQ(rig.played, Clips{});
    EXPECT_FALSE(rig.filmedTransition);
    EXPECT_EQ(rig.shownChanges, std::vector<bool>{}) << "the vehicle is left alone";
}

TEST(MissionStartPresentation, AVehicleHiddenBeforeTheIntroStaysHidden) {
    PresentationRig rig({});
    rig.vehicle->SetVisibility(false, false);
    // Hiding the vehicle was itself a recorded change, so it is cleared to leave only what the
    // intro does.
    rig.shownChanges.clear();
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    EXPECT_EQ(rig.played, Clips{"ArrivalShip"});
    EXPECT_FALSE(rig.vehicle->IsVisible());
    EXPECT_EQ(rig.shownChanges, std::vector<bool>{}) << "never shown, never hidden again";
}

TEST(MissionStartPresentation, AnUnderwaterNightAreaIsArrivedInUnderWater) {
    // The combined value equals neither flag alone, so a comparison with Underwater would not
    // recognise it.
    PresentationRig rig({.chunks = {Env::Underwater | Env::NightVision}});
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    EXPECT_EQ(rig.played, Clips{"ArrivalUnderwater"}) << "the flag counts, not equality";
}

// The whole road of a mission of three chunks, the second under water,
// through the real transition: the intro once, a load-out before every
// level, each transition's clips by the areas it joins.
TEST(MissionStartPresentation, AThreeChunkMissionWithAnUnderwaterSecondChunkPlaysEachTransition) {
    PresentationRig rig({.chunks = {Env::Regular, Env::Underwater, Env::Regular}, .realTransition = true});
    rig.run.RequestMission();
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.run.Problems();
    ASSERT_TRUE(rig.WinLevel()) << rig.run.Problems();
    EXPECT_TRUE(rig.scene->FilmsBattle());
    ASSERT_TRUE(rig.WinLevel()) << rig.run.Problems();
    EXPECT_TRUE(rig.scene->FilmsBattle());
    // One clip from the intro plus two for each of the two wins makes five. The first win leaves
    // the surface and arrives under water, the second does the reverse, and the third level is not
    // won here.
    EXPECT_EQ(rig.played, (Clips{"ArrivalShip", "DepartureShip", "ArrivalUnderwater", "DepartureUnderwater",
                                 "ArrivalShip"}));
    EXPECT_EQ(rig.Finished(), (std::vector<std::string>{"-1", "2147483647", "-1", "-1"}))
        << "a transition queues the load-out again, not the intro";
    EXPECT_EQ(rig.run.transition->answered, 0) << "the real transition answered";
    EXPECT_EQ(rig.run.Problems(), "");
}

} // namespace
} // namespace Game::testing::MissionStartPresentation_test
