/*
 * Takes the transition controller through whole departures and arrivals in a small running scene
 * and checks the clip played, the camera in use, the vehicle model shown and the frame of both
 * completion events. A test calls Build, chooses the vehicle, fires Request, steps until
 * departedAt is set, calls Built for the next chunk and steps until arrivedAt is set. The scene,
 * the signal bus and the log capture live in the fixture, so one test can run several transitions
 * on the same controller. Time moves in fixed frames, which lets clip lengths be compared as exact
 * frame counts.
 */
#include "game/battle/mission/ChunkTransitionController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/mission/testing/TransitionRig.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::ChunkTransitionController_test {
namespace {

using testing::TransitionScene;
using testing::TransitionVehicles;
using Env = LevelEnvironmentType;

// The step handed to the engine and the divisor in Frames must stay the same value, or the
// expected frame counts no longer match the run.
constexpr float Dt = 1.0f / 60.0f;

// Joins two area flags into one value of the enum, so a vehicle can be allowed in two areas and an
// area can be both underwater and night.
Env operator|(Env a, Env b) {
    return static_cast<Env>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Rounds to the nearest frame instead of cutting off: half a second divided by the float step may
// come out just below 30, and a plain cast would then give 29.
int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds / Dt));
}

// The transition in a mission container of its own: the vehicles' handler,
// the player's vehicle record, the player data (the selected vehicle) and
// the scene controller with the battle camera.
class ChunkTransition : public ::testing::Test {
public:
    // Sets up the scene in the order the controller depends on: vehicles and authored changes
    // first, then signals and bindings, then injection, which makes the vehicle models. The
    // closing step runs one frame, so a test starts with the scene already running.
    void Build(const std::vector<TransitionVehicles::Vehicle>& list,
               const std::function<void(TransitionScene&)>& author = {}) {
        vehicles = std::make_unique<TransitionVehicles>(engine, list);
        // The default is an empty function, and calling one would throw. Changes made here come
        // before injection, so the controller meets an authored fault from its start.
        if (author) {
            author(scene);
        }
        kit::SignalBusInstaller::Install(container);
        LevelSignals::DeclareSignals(container);
        kit::DeclareSignal<Core::SceneChangedSignal>(container);
        container.BindInstance(*vehicles->handler);
        container.BindInstance(initialization);
        container.BindInstance(*scene.sceneController);
        // The player data gets the address of the fixture's own record, which the tests change
        // between requests to select another vehicle.
        data.Use({&vehicleData}, {});
        container.BindInstance(data);
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        scene.sceneController->Inject(container);
        scene.controller->Inject(container);
        Step();
    }

    int64_t Frame() { return engine.GetTime().frameCount; }
    // Joins the logged errors into one text for failure messages, so a wrong error count also
    // shows what was logged.
    std::string Errors() const {
        std::string text;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                text += entry.message + "\n";
            }
        }
        return text;
    }
    void Step(int frames = 1) { engine.Run(frames, Dt); }

    // Fires the request and notes the frames of its two events.
    void Request(Env origin, Env destination) {
        // Minus one means not raised yet. Without this reset, a second request in the same test
        // would find the frames of the first and end its waits at once.
        departedAt = arrivedAt = -1;
        ChunkTransitionRequestSignal request = testing::TransitionRequest(origin, destination);
        Core::ObservableEvent<>::Handler departed = [this] { departedAt = Frame(); };
        Core::ObservableEvent<>::Handler arrived = [this] { arrivedAt = Frame(); };
        *request.DepartureCompleted += departed;
        *request.ArrivalCompleted += arrived;
        // Added after the recording handler and to the departure alone. The case that uses it
        // expects one logged error while both events still come at their usual frames.
        if (throwOnDeparture) {
            Core::ObservableEvent<>::Handler failing = [] { throw std::runtime_error("the listener broke"); };
            *request.DepartureCompleted += failing;
        }
        // Noted before firing, so the departure is measured from the frame of the request itself.
        requestedAt = Frame();
        bus->Fire(request);
    }
    // The condition is tested before the first step, so one that already holds costs no frame.
    // After the limit, 600 frames or ten seconds of game time, it gives false instead of looping
    // on, and the caller's assertion fails.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            Step();
        }
        return done();
    }
    // The next chunk is built; the transition hears of it with the next
    // frame, when its arrival starts.
    void Built() {
        bus->Fire(LevelLoadCompleteSignal{});
        Step();
        // Noted after the step, so the arrival is measured from the frame in which its clip starts
        // and not from the signal.
        builtAt = Frame();
    }

    // Members are destroyed in reverse order: the engine comes first here so that it outlives the
    // scene and the vehicles, and the container comes after the objects bound into it, so it goes
    // before them.
    engine::Engine engine;
    kit::LogCapture log;
    TransitionScene scene;
    std::unique_ptr<TransitionVehicles> vehicles;
    Weapons::PlayerVehicleInitializationHandler initialization;
    Data::VehicleData vehicleData;
    Data::DataManager data;
    kit::DiContainer container{"Mission"};
    // Null until Build has resolved it, so Request and Built need Build first.
    kit::SignalBus* bus = nullptr;
    int64_t requestedAt = -1;
    int64_t builtAt = -1;
    int64_t departedAt = -1;
    int64_t arrivedAt = -1;
    // Read by Request, so it has to be set before the request is fired.
    bool throwOnDeparture = false;
};

TEST_F(ChunkTransition, TheClipsComeFromTheSetOfTheAreaAndTheVehicleAndLastTheirLength) {
    Build({{"Sub", Env::Regular}, {"Diver", Env::Regular | Env::Underwater}});
    EXPECT_FALSE(scene.transitionCamera->gameObject()->activeSelf()) << "off from the first frame";
    struct Case {
        const char* name;
        const char* vehicle;
        Env origin;
        Env destination;
        const char* departure;
        float departureLength;
        bool effectsOnDeparture;
        const char* arrival;
        float arrivalLength;
        bool effectsOnArrival;
    };
    // The departure goes by the origin and the arrival by the destination. The third row leaves
    // with the underwater clip and arrives with the submarine surface clip, though the vehicle
    // stays the same. The last row's area carries a second flag beside Underwater and is expected
    // to take surface clips without the effects.
    const Case cases[] = {
        {"a surface vehicle on the surface", "Sub", Env::Regular, Env::Regular, "DepartureSub",
         TransitionScene::DepartureSub, false, "ArrivalSub", TransitionScene::ArrivalSub, false},
        {"a vehicle that can dive takes the ship clips on the surface, then dives", "Diver", Env::Regular,
         Env::Underwater, "DepartureShip", TransitionScene::DepartureShip, false, "ArrivalUnderwater",
         TransitionScene::ArrivalUnderwater, true},
        {"from under water up to the surface", "Sub", Env::Underwater, Env::Regular, "DepartureUnderwater",
         TransitionScene::DepartureUnderwater, true, "ArrivalSub", TransitionScene::ArrivalSub, false},
        {"an underwater night area counts as a surface one here", "Diver", Env::Underwater | Env::NightVision,
         Env::Underwater | Env::NightVision, "DepartureShip", TransitionScene::DepartureShip, false, "ArrivalShip",
         TransitionScene::ArrivalShip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the request, because the clips and the model shown from its first frame
        // depend on the vehicle.
        initialization.PlayerVehicleBp = vehicles->Get(c.vehicle);
        Request(c.origin, c.destination);
        EXPECT_EQ(scene.Playing(), c.departure);
        EXPECT_TRUE(scene.FilmsTransition());
        EXPECT_EQ(scene.ShownModels(), std::vector<std::string>{c.vehicle});
        EXPECT_EQ(scene.effects->activeSelf(), c.effectsOnDeparture);
        ASSERT_TRUE(StepUntil([&] { return departedAt >= 0; }));
        // An exact match: a clip of two seconds has to raise its event 120 frames after the
        // request, neither earlier nor later.
        EXPECT_EQ(departedAt - requestedAt, Frames(c.departureLength));

        // Ten idle frames without the load signal show that the end of the departure does not
        // start the arrival by itself.
        Step(10);
        EXPECT_EQ(arrivedAt, -1) << "the arrival waits for the next chunk";
        Built();
        EXPECT_EQ(scene.Playing(), c.arrival);
        EXPECT_EQ(scene.effects->activeSelf(), c.effectsOnArrival);
        EXPECT_TRUE(scene.FilmsTransition());
        ASSERT_TRUE(StepUntil([&] { return arrivedAt >= 0; }));
        EXPECT_EQ(arrivedAt - builtAt, Frames(c.arrivalLength));
        // Checked in the frame the event was seen, so the battle camera must be back by the time
        // the mission flow goes on.
        EXPECT_TRUE(scene.FilmsBattle());
    }
    // Counted once for all four runs, which also shows that repeated transitions leave no error
    // behind.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST_F(ChunkTransition, TheTransitionCameraTakesTheNewLevelsLookBeforeTheArrival) {
    Build({{"Sub", Env::Regular}});
    initialization.PlayerVehicleBp = vehicles->Get("Sub");
    const engine::Color sky{0.6f, 0.7f, 0.8f, 1.0f};
    const engine::Color deep{0.0f, 0.1f, 0.2f, 1.0f};
    scene.battleCamera->clearFlags = engine::CameraClearFlags::Skybox;
    scene.battleCamera->backgroundColor = sky;
    // The first copy of the look belongs to the request: the departure has to be filmed with the
    // look of the level being left.
    Request(Env::Regular, Env::Underwater);
    EXPECT_EQ(scene.transitionCamera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(scene.transitionCamera->backgroundColor, sky);
    ASSERT_TRUE(StepUntil([&] { return departedAt >= 0; }));

    // The next level's scene settings reach the battle camera as it is built.
    scene.battleCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    scene.battleCamera->backgroundColor = deep;
    // The battle camera changed after the departure, so a look copied only at the request would
    // still show the sky colour here.
    Built();
    EXPECT_EQ(scene.Playing(), "ArrivalUnderwater");
    EXPECT_EQ(scene.transitionCamera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(scene.transitionCamera->backgroundColor, deep);
    ASSERT_TRUE(StepUntil([&] { return arrivedAt >= 0; }));
}

TEST_F(ChunkTransition, OnlyTheModelOfTheVehicleFlownNowIsShown) {
    Build({{"Sub", Env::Regular}, {"Diver", Env::Regular | Env::Underwater}});
    ASSERT_EQ(scene.controller->Vehicles().size(), 2u);
    EXPECT_EQ(scene.ShownModels(), std::vector<std::string>{}) << "all off until a transition";
    for (const auto& model : scene.controller->Vehicles()) {
        ASSERT_TRUE(model);
        // The models hang under the holder, which is why the end of each run below can look at the
        // holder alone.
        EXPECT_EQ(model->transform()->parent(), scene.holder->transform());
    }

    struct Case {
        const char* name;
        const char* blueprint; // the mission's vehicle, or none
        const char* selected;  // the player's selection
        std::vector<std::string> shown;
    };
    // The first two rows select a different vehicle from the mission's, so using the wrong source
    // would show the wrong model. The last row selects a name that was not built; no model
    // appears, yet both events must still arrive.
    const Case cases[] = {
        {"the mission's vehicle", "Sub", "Diver", {"Sub"}},
        {"another vehicle the next mission", "Diver", "Sub", {"Diver"}},
        {"before any vehicle was spawned, the selected one", nullptr, "Sub", {"Sub"}},
        {"a selection without a model shows none", nullptr, "Zeppelin", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initialization.PlayerVehicleBp = c.blueprint ? vehicles->Get(c.blueprint) : nullptr;
        vehicleData.SelectedVehicleId = c.selected;
        Request(Env::Regular, Env::Regular);
        EXPECT_EQ(scene.ShownModels(), c.shown);
        ASSERT_TRUE(StepUntil([&] { return departedAt >= 0; }));
        Built();
        ASSERT_TRUE(StepUntil([&] { return arrivedAt >= 0; }));
        EXPECT_FALSE(scene.holder->activeSelf());
    }
}

// One run of the fixture per case of a table.
struct TransitionRun final : ChunkTransition {
    // The test framework declares this body pure virtual. The empty override lets the fixture be
    // created as a plain local object, one for each row.
    void TestBody() override {}
};

// Nothing may keep an event back: the mission flow waits on both.
TEST(ChunkTransitionFaults, AMissingClipSetModelOrAThrowingStepIsOneErrorAndThatStepEndsAtOnce) {
    struct Case {
        const char* name;
        std::vector<TransitionVehicles::Vehicle> vehicles;
        std::function<void(TransitionScene&)> author;
        bool throwOnDeparture;
        // Errors at creation, at the departure and at the arrival.
        std::vector<std::string> errors;
        // At once means one frame after the step began, in place of the clip's length.
        bool departureAtOnce;
        bool arrivalAtOnce;
    };
    // The errors add up over the run: the vehicle without a model logs one when the models are
    // made, one at the departure and one at the arrival, so three are expected.
    const Case cases[] = {
        {"an empty departure set",
         {{"Sub", Env::Regular}},
         [](TransitionScene& s) { s.controller->_departureAnimationsFromSurface_sub.clear(); },
         false,
         {"the clip set of the departure from the surface (submarine) is empty"},
         true,
         false},
        {"an empty arrival set",
         {{"Sub", Env::Regular}},
         [](TransitionScene& s) { s.controller->_arrivalAnimationsFromSurface_sub.clear(); },
         false,
         {"the clip set of the arrival from the surface (submarine) is empty"},
         false,
         true},
        {"a vehicle without a transition model",
         {{"Sub", Env::Regular, false}},
         {},
         false,
         {"the vehicle Sub has no transition model", "no transition model is shown; the departure",
          "no transition model is shown; the arrival"},
         true,
         true},
        {"an arrival clip that is gone",
         {{"Sub", Env::Regular}},
         [](TransitionScene& s) {
             // The set keeps its entry while the clip behind it is destroyed. It is therefore not
             // an empty set, and the expected error is that of a failed step.
             engine::Object::DestroyImmediate(s.controller->_arrivalAnimationsFromSurface_sub[0].Get());
         },
         false,
         {"the arrival failed"},
         false,
         true},
        {"an animation player that is gone",
         {{"Sub", Env::Regular}},
         [](TransitionScene& s) { engine::Object::DestroyImmediate(s.animation); },
         false,
         {"the departure failed", "the arrival failed"},
         true,
         true},
        {"a listener of the departure that throws",
         {{"Sub", Env::Regular}},
         {},
         true,
         {"a handler of DepartureCompleted failed: the listener broke"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene and container for each case.
        TransitionRun fresh;
        fresh.Build(c.vehicles, c.author);
        fresh.initialization.PlayerVehicleBp = fresh.vehicles->Get("Sub");
        fresh.throwOnDeparture = c.throwOnDeparture;
        fresh.Request(Env::Regular, Env::Regular);
        ASSERT_TRUE(fresh.StepUntil([&] { return fresh.departedAt >= 0; }));
        // Even a step that ends at once is seen one frame after the request, not in the same
        // frame.
        EXPECT_EQ(fresh.departedAt - fresh.requestedAt, c.departureAtOnce ? 1 : Frames(TransitionScene::DepartureSub));
        fresh.Built();
        ASSERT_TRUE(fresh.StepUntil([&] { return fresh.arrivedAt >= 0; }));
        EXPECT_EQ(fresh.arrivedAt - fresh.builtAt, c.arrivalAtOnce ? 1 : Frames(TransitionScene::ArrivalSub));
        EXPECT_TRUE(fresh.scene.FilmsBattle());
        // The total and the single match for each text work together: an additional error, a
        // missing one or a repeated one fails the case.
        EXPECT_EQ(fresh.log.Count(kit::LogLevel::Error), c.errors.size()) << fresh.Errors();
        for (const std::string& error : c.errors) {
            EXPECT_EQ(fresh.log.CountContaining(error), 1u) << error;
        }
    }
}

TEST_F(ChunkTransition, ANextChunkThatCannotBeBuiltGivesTheBattleCameraBackWithoutTheArrival) {
    Build({{"Sub", Env::Regular}});
    initialization.PlayerVehicleBp = vehicles->Get("Sub");
    Request(Env::Regular, Env::Regular);
    ASSERT_TRUE(StepUntil([&] { return departedAt >= 0; }));
    // Sent in place of the load signal that Built fires, while the transition is waiting for the
    // next chunk.
    bus->Fire(LevelLoadFailedSignal("Level_2"));
    Step();
    EXPECT_TRUE(scene.FilmsBattle());
    // The event is raised even though nothing arrives, since the mission flow would otherwise wait
    // on it for good.
    EXPECT_GE(arrivedAt, 0);
    EXPECT_EQ(scene.Playing(), "DepartureSub") << "no arrival is played";
    // A chunk that failed to load is not reported as an error by the transition itself.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::ChunkTransitionController_test
