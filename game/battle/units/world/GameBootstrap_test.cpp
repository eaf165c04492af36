/*
 * Follows levels through load, play, pause, unload and failure on a mission rig. BattleWorld adds
 * a counting system to both groups and listens on the bus, so the tests can compare run counts and
 * announcements with what the bootstrap's accessors show. Load fires a request and returns with
 * the level built up to its light delay, or already failed; the tests then tick the engine for the
 * rest. Checks before a tick see the immediate effect, while those after it also see destroyed
 * objects gone.
 */
#include "game/battle/units/world/GameBootstrap.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "game/core/util/scene/MaterialCatalog.h"
#include "kit/core/Log.h"
#include "kit/ecs/Systems.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units::GameBootstrap_test {
namespace {

using Core::QualitySettingType;

// One frame at 60 frames a second, which makes the light delay of 0.2 seconds about 12 ticks.
constexpr float Dt = 1.0f / 60.0f;

// Needs no rig, as the rule is static. Medium and High are both listed, which pins the border
// between the two kinds of preset.
TEST(GameBootstrap, TheTopQualityLevelsAndDefaultTakeTheHighQualityPresets) {
    const std::vector<std::pair<QualitySettingType, bool>> cases = {
        {QualitySettingType::VeryLow, false}, {QualitySettingType::Low, false},  {QualitySettingType::Medium, false},
        {QualitySettingType::High, true},     {QualitySettingType::VeryHigh, true}, {QualitySettingType::Ultra, true},
        {QualitySettingType::Default, true},
    };
    for (const auto& [quality, high] : cases) {
        EXPECT_EQ(GameBootstrap::IsHighQuality(quality), high) << Core::QualitySettingTypeName(quality);
    }
}

// Counts what a level's group does with it.
struct SystemLog {
    // The counts live outside the systems because each load makes new system objects, and the
    // totals have to carry on across loads.
    int inits = 0;
    int runs = 0;
    int destroys = 0;
};

// Takes part in all three phases, so one object shows whether its group was initialised, run and
// destroyed.
class CountingSystem final : public kit::ecs::IInitSystem, public kit::ecs::IRunSystem, public kit::ecs::IDestroySystem {
public:
    explicit CountingSystem(SystemLog& log) : _log(log) {}
    void Init(kit::ecs::Systems&) override { ++_log.inits; }
    void Run(kit::ecs::Systems&) override { ++_log.runs; }
    void Destroy(kit::ecs::Systems&) override { ++_log.destroys; }

private:
    SystemLog& _log;
};

// An empty list of move points makes a ship that stands still. Its position then adds nothing to
// the quadtree's extent, which is taken from move points alone.
LevelUnitConfig Ship(UnitType type, engine::Vector3 position, std::vector<engine::Vector3> movePoints) {
    LevelUnitConfig unit;
    unit.Type = type;
    unit.TransformData = LevelSystem::TransformData(position, engine::Vector3(0.0f, 90.0f, 0.0f));
    unit.MovePoints = std::move(movePoints);
    return unit;
}

// The mission rig with a tutorial template and a counting system in each
// group, and a record of the level's announcements.
class BattleWorld : public ::testing::Test {
protected:
    // The counting systems are appended behind the default movement systems. This has to happen
    // before Load, since the factories are called while a level is being built.
    BattleWorld() {
        // An empty prefab will do: the tutorial test looks only at the copy's name, parent and
        // lifetime.
        engine.Prefabs().Register("Tutorial", [](engine::GameObject&) {});
        bootstrap->SetTutorialTemplate(engine.Prefabs().Get("Tutorial"));
        bootstrap->Systems().Gameplay.push_back(
            [this](GameBootstrap::UnitQuadTree&) { return std::make_unique<CountingSystem>(gameplay); });
        bootstrap->Systems().Physics.push_back(
            [this](GameBootstrap::UnitQuadTree&) { return std::make_unique<CountingSystem>(physics); });
        units = &rig.mission->Resolve<UnitsContainer>();
        loader = &rig.mission->Resolve<LevelConfigLoader>();
        // Time and ambient mode are recorded inside the handler, at the moment of the signal,
        // because later ticks may change both.
        listening.Add(bus->Subscribe<LevelLoadCompleteSignal>([this](const LevelLoadCompleteSignal&) {
            completedAt = engine.GetTime().time;
            ambientAtCompletion = engine::RenderSettings::Active().ambientMode;
            ++completions;
        }));
        listening.Add(bus->Subscribe<LevelLoadFailedSignal>(
            [this](const LevelLoadFailedSignal& signal) { failures.push_back(signal.LevelFileName); }));
    }

    // Level_7 with two tankers sailing and one standing, the start in view.
    static LevelConfig ThreeShips() {
        LevelConfig level;
        // Together with the Regular type this gives the file name Level_7 that the failure test
        // expects.
        level.DesignId = 7;
        level.LevelType = LevelType::Regular;
        level.EnvironmentType = LevelEnvironmentType::Regular;
        level.UnitSpeedModifier = 1.0f;
        // Its x and z, 20 and 200, become the centre of the camera blocker in the quadtree.
        level.InitialCameraPosition = {20.0f, 0.0f, 200.0f};
        level.Units = {
            Ship(UnitType::Tanker, {-100, 0, 300}, {{-100, 0, 300}, {250, 0, 300}}),
            Ship(UnitType::Tanker, {0, 0, 500}, {{0, 0, 500}, {-300, 0, 650}}),
            Ship(UnitType::Tanker, {50, 0, 400}, {}),
        };
        return level;
    }

    // Fires the request as the mission flow does, for a one-chunk mission.
    void Load(LevelConfig level) {
        // Taken before the level is moved from on the next line.
        const LevelIdentifier id = level.Identifier();
        auto runtime = std::make_shared<LevelRuntimeConfig>(id, std::move(level));
        missionConfig = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5,
                                                        std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        // Read right before the request, so that completedAt minus spawnedAt covers the whole
        // load.
        spawnedAt = engine.GetTime().time;
        bus->Fire(LevelLoadRequestSignal(missionConfig->GetCurrentChunk(), false));
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
    // Until the level announced itself, at most two seconds.
    void UntilLoaded() {
        // 120 ticks of 1/60 second make the two seconds. A failed load ends the wait as well, and
        // the caller's own checks then tell which of the two happened.
        for (int i = 0; i < 120 && completions == 0 && failures.empty(); ++i) {
            engine.Tick(Dt);
        }
    }
    void Pause(bool paused) { bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, paused, false)); }

    // Declared ahead of the shortcuts below, because members are initialised in declaration order
    // and these read from the rig.
    testing::MissionWorldRig rig;
    engine::Engine& engine = rig.engine;
    MissionSceneController* scene = rig.scene;
    engine::Camera* camera = rig.camera;
    GameBootstrap* bootstrap = rig.bootstrap;
    engine::Transform* gameLogic = rig.gameLogic;
    kit::SignalBus* bus = rig.bus;
    UnitsContainer* units = nullptr;
    LevelConfigLoader* loader = nullptr;
    std::shared_ptr<MissionConfig> missionConfig;
    SystemLog gameplay;
    SystemLog physics;
    kit::CompositeDisposable listening;
    int completions = 0;
    std::vector<std::string> failures;
    double spawnedAt = 0.0;
    // A completion that never came leaves a negative duration, which fails the lower bound on the
    // light delay.
    double completedAt = -1.0;
    // Neither of the two modes that a load sets, so the later check can pass only if the handler
    // ran.
    engine::AmbientMode ambientAtCompletion = engine::AmbientMode::Custom;
};

TEST_F(BattleWorld, ALoadBuildsTheLevelAndAnnouncesItOnceTheLightHasSettled) {
    EXPECT_FALSE(bootstrap->enabled()) << "no level yet";
    EXPECT_EQ(bootstrap->World(), nullptr);

    Load(ThreeShips());
    // No tick has passed since the request. The build runs inside Fire as far as the light delay,
    // so the world, units and systems can be checked at once.
    ASSERT_NE(bootstrap->World(), nullptr);
    EXPECT_TRUE(bootstrap->enabled());
    EXPECT_EQ(units->AllUnits().size(), 3u);
    // BuildLevel hands this transform to the loader, and after spawning it stands at the level's
    // starting view.
    EXPECT_EQ(gameLogic->position(), engine::Vector3(20.0f, 0.0f, 200.0f));
    ASSERT_NE(bootstrap->SceneSettings(), nullptr);
    EXPECT_FALSE(bootstrap->SceneSettings()->HighQuality) << "the quality is VeryLow before the configuration";
    EXPECT_EQ(camera->backgroundColor, bootstrap->SceneSettings()->CameraSettings.BackgroundColor);
    EXPECT_EQ(gameplay.inits, 1);
    EXPECT_EQ(physics.inits, 1);
    EXPECT_EQ(engine::RenderSettings::Active().ambientMode, engine::AmbientMode::Flat);
    EXPECT_EQ(bootstrap->AllSpawned().size(), 0u) << "no tutorial object outside tutorials";

    UntilLoaded();
    ASSERT_EQ(completions, 1);
    // The small tolerance absorbs rounding in the summed frame times. The wait can end only on a
    // tick, so the upper bound allows two more frames, about 0.233 seconds in all.
    EXPECT_GE(completedAt - spawnedAt, GameBootstrap::AmbientSwitchDelay - 1e-6);
    EXPECT_LT(completedAt - spawnedAt, GameBootstrap::AmbientSwitchDelay + 2 * Dt);
    EXPECT_EQ(ambientAtCompletion, engine::AmbientMode::Skybox);
    for (CoreGameUnit* unit : units->AllUnits()) {
        EXPECT_TRUE(unit->IsRegisteredInEcs()) << "units entered the world while the light settled";
    }
    EXPECT_GT(gameplay.runs, 0) << "the level runs from the moment it is built";
    EXPECT_TRUE(failures.empty());
}

TEST_F(BattleWorld, TheQuadTreeSpansTheMovePointsWithAMarginOrElseThePresetsRectangle) {
    // Asked for with high quality off, as the rig's quality is VeryLow and the load picks the same
    // preset.
    const MissionSceneSettings* preset = scene->GetSceneSettingsFor(LevelEnvironmentType::Regular, false);
    ASSERT_NE(preset, nullptr);
    struct Case {
        const char* name;
        bool withMovePoints;
        engine::Rect expected;
    };
    // The move points span x -300 … 250 and z 300 … 650.
    const Case cases[] = {
        {"with move points", true, engine::Rect(-450.0f, 150.0f, 850.0f, 650.0f)},
        {"without move points", false, preset->CoreGameConfig.QuadTreeRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelConfig level = ThreeShips();
        if (!c.withMovePoints) {
            // The ships keep their positions, which shows that positions alone do not shape the
            // tree.
            for (LevelUnitConfig& unit : level.Units) {
                unit.MovePoints.clear();
            }
        }
        Load(std::move(level));
        GameBootstrap::UnitQuadTree* tree = bootstrap->QuadTree();
        ASSERT_NE(tree, nullptr);
        // With move points, the corner is -300 - 150 = -450 and 300 - 150 = 150, and the size is
        // 550 + 300 = 850 by 350 + 300 = 650.
        EXPECT_EQ(tree->Bounds(), c.expected);
        EXPECT_EQ(tree->Depth(), 0);
        EXPECT_EQ(tree->MaxDepth(), 6);

        // The start view is a blocker of 87.5 around the camera's ground point.
        ASSERT_EQ(tree->StoredObjects().Count(), 1u) << "the units enter the tree themselves";
        const TreeUnit* blocker = *tree->StoredObjects().begin();
        EXPECT_TRUE(blocker->Blocker());
        // Written in plain numbers and not through CameraBlockerSize, so a change to that constant
        // shows up here.
        EXPECT_EQ(blocker->Bounds(), engine::Rect(20.0f - 43.75f, 200.0f - 43.75f, 87.5f, 87.5f));
        EXPECT_EQ(blocker->Position(), engine::Vector2(20.0f, 200.0f));
        EXPECT_TRUE(tree->HasChildren()) << "the tree is fine around the blocker";
        UntilLoaded();
        // Takes the level down and lets the frame end, so the next case starts without the old
        // units.
        bus->Fire(LevelUnloadRequestSignal(false));
        engine.Tick(Dt);
    }
}

TEST_F(BattleWorld, APauseHoldsEnemyShipsAndStopsTheSystemsWhichCarryOnAfterwards) {
    Load(ThreeShips());
    UntilLoaded();
    CoreGameUnit* ship = units->EnemyShips().front();
    auto* body = ship->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);

    Pause(true);
    // Read once the pause is on, so a single system run in the frames below would show.
    const int gameplayRuns = gameplay.runs;
    const int physicsRuns = physics.runs;
    // The ship is pushed anew before each tick. Stopping it once at the start of the pause would
    // pass the first frame and fail the second.
    for (int frame = 0; frame < 3; ++frame) {
        body->SetVelocity(engine::Vector3(0.0f, 0.0f, 8.0f)); // something pushed it
        engine.Tick(Dt);
        EXPECT_EQ(body->velocity(), engine::Vector3(0.0f)) << "frame " << frame << " of the pause";
    }
    EXPECT_EQ(gameplay.runs, gameplayRuns) << "no gameplay system runs while paused";
    EXPECT_EQ(physics.runs, physicsRuns) << "no physics system runs while paused";

    Pause(false);
    body->SetVelocity(engine::Vector3(0.0f, 0.0f, 8.0f));
    engine.Tick(Dt);
    // One tick is one rendered frame, hence exactly one more gameplay run. Physics keeps its own
    // step, so its count is only expected to grow.
    EXPECT_EQ(gameplay.runs, gameplayRuns + 1);
    EXPECT_GT(physics.runs, physicsRuns);
    EXPECT_NE(body->velocity(), engine::Vector3(0.0f)) << "ships are held only while paused";
    EXPECT_EQ(gameplay.inits, 1) << "resumed, not set up again";
    EXPECT_EQ(physics.inits, 1);
}

TEST_F(BattleWorld, AnUnloadTakesTheLevelDownAndKeepsTheSkyForTheNextChunkOnly) {
    // A material without a shader is enough, since the test counts open handles and looks at no
    // picture.
    Core::MaterialCatalog::Instance().Register("Skyboxes/Dusk", [] {
        return engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    });
    // The pass that keeps the sky comes first, so the second starts with it still held and must
    // end with nothing open.
    for (const bool hasNextChunk : {true, false}) {
        SCOPED_TRACE(hasNextChunk ? "between chunks" : "at the mission's end");
        LevelConfig level = ThreeShips();
        level.Skybox = "Skyboxes/Dusk";
        Load(std::move(level));
        UntilLoaded();
        // Copied as Refs because the unload empties the container's list. A Ref tests false once
        // its object is destroyed, so it can still be asked after the tick.
        const std::vector<engine::Ref<CoreGameUnit>> spawned(units->AllSpawnedUnits().begin(),
                                                             units->AllSpawnedUnits().end());
        // The counters run on through both passes, so each pass compares against its own starting
        // values.
        const int runsBefore = gameplay.runs;
        const int destroysBefore = gameplay.destroys;

        bus->Fire(LevelUnloadRequestSignal(hasNextChunk));
        EXPECT_FALSE(bootstrap->enabled());
        EXPECT_EQ(bootstrap->World(), nullptr);
        EXPECT_EQ(bootstrap->GameplaySystems(), nullptr);
        EXPECT_EQ(gameplay.destroys, destroysBefore + 1);
        EXPECT_EQ(units->AllSpawnedUnits().size(), 0u);
        // Covers both directions: resources must remain between chunks and must be gone at the
        // mission's end.
        EXPECT_EQ(loader->ManagedResourceCount() > 0, hasNextChunk);
        engine.Tick(Dt);
        EXPECT_EQ(gameplay.runs, runsBefore) << "nothing runs between levels";
        for (const engine::Ref<CoreGameUnit>& unit : spawned) {
            EXPECT_FALSE(unit) << "every unit of the level is gone at the frame's end";
        }
    }
    EXPECT_EQ(gameplay.inits, 2) << "each load builds its own groups";
    // The last unload had no next chunk, so the sky's handle was given back.
    EXPECT_EQ(Core::MaterialCatalog::Instance().OpenHandles(), 0);
}

TEST_F(BattleWorld, ATutorialLevelGetsExactlyOneExtraObjectUntilItsUnload) {
    LevelConfig level = ThreeShips();
    level.LevelType = LevelType::Tutorial;
    level.DesignId = 2;
    Load(std::move(level));
    ASSERT_EQ(bootstrap->AllSpawned().size(), 1u);
    // A copy of the Ref, since the unload clears the list it came from.
    const engine::Ref<engine::GameObject> tutorial = bootstrap->AllSpawned().front();
    ASSERT_TRUE(tutorial);
    // The suffix shows that the level owns a copy, so destroying it leaves the template for later
    // loads.
    EXPECT_EQ(tutorial->name(), "Tutorial(Clone)");
    EXPECT_EQ(tutorial->transform()->parent(), nullptr);
    UntilLoaded();

    bus->Fire(LevelUnloadRequestSignal(false));
    EXPECT_TRUE(bootstrap->AllSpawned().empty());
    engine.Tick(Dt);
    EXPECT_FALSE(tutorial);
}

// A load that throws would leave the mission waiting for ever behind its
// fade: it is logged with its file, taken down, and the flow is told.
TEST_F(BattleWorld, AFailedLoadIsLoggedTakenDownAndReported) {
    struct Case {
        const char* name;
        bool withPresets;
        bool systemThrows;
        const char* cause;
    };
    // The first case fails before a world exists and the second after the units have spawned, so
    // the teardown is tried on a level with nothing in it and on one that is almost complete.
    const Case cases[] = {
        {"no look preset", false, false, "no look preset for the environment Regular"},
        {"a system that cannot be built", true, true, "the radar is broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check below expects exactly one name, so the one from the case before has to go.
        failures.clear();
        scene->SetMissionSceneSettings(c.withPresets ? MissionSceneSettings::LoadShipped()
                                                     : std::vector<MissionSceneSettings>{});
        if (c.systemThrows) {
            // The entry stays in Systems() for later loads too, so this case has to be the last.
            bootstrap->Systems().Gameplay.push_back(
                [](GameBootstrap::UnitQuadTree&) -> std::unique_ptr<kit::ecs::ISystem> {
                    throw std::runtime_error("the radar is broken");
                });
        }
        // In place before Load, because the error is logged while the request is still being
        // handled.
        kit::LogCapture log;
        Load(ThreeShips());
        ASSERT_EQ(failures, std::vector<std::string>{"Level_7"});
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The level Level_7 could not be built"));
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.cause));
        EXPECT_FALSE(bootstrap->enabled());
        EXPECT_EQ(bootstrap->World(), nullptr);
        EXPECT_EQ(units->AllSpawnedUnits().size(), 0u) << "spawned units are taken down";
        // Objects marked for destruction can still be found in this frame: three ships in the
        // second case, none in the first, which never got as far as spawning.
        EXPECT_EQ(engine::Object::FindObjectsOfType<CoreGameUnit>().size(), c.systemThrows ? 3u : 0u)
            << "until the frame's end";
        // Half a second, longer than the light delay of 0.2 seconds, so a completion still under
        // way would have arrived by now.
        Ticks(30);
        EXPECT_EQ(engine::Object::FindObjectsOfType<CoreGameUnit>().size(), 0u);
        EXPECT_EQ(completions, 0) << "a failed level never announces itself as built";
    }
}

} // namespace
} // namespace Game::Units::GameBootstrap_test
