/*
 * Drives level units through their whole life: a table picks the model, the factory builds the
 * unit, the registry lists it, and a despawn zone takes it out again. Most tests share one fixture
 * whose container holds a single registry, factory and loader, so even a loader built over a
 * custom table adds its units to the registry the test looks at. Spawning must be finished when
 * the call returns, so results are read at once; the engine is ticked only where Start or the
 * destruction of objects has to happen. The torpedo sensor test stands apart, because its
 * configuration values must be set before its own engine starts.
 */
#include "game/battle/units/kinds/LevelConfigLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/kinds/CoreGameUnitDespawner.h"
#include "game/battle/units/kinds/TorpedoSensor.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "game/battle/units/world/testing/TestUnits.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/util/scene/MaterialCatalog.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Units::LevelConfigLoader_test {
namespace {

// One frame at 60 frames per second. A single tick of it is enough for Start to run and for a
// despawned unit to be destroyed.
constexpr float Dt = 1.0f / 60.0f;

// Gives the unit exactly two move points, its own position and one 100 further along x: a unit at
// (0, 0, 100) gets (0, 0, 100) and (100, 0, 100). The factory test counts on those two. The scale
// is written for every type, so a test can see which types ignore it.
LevelUnitConfig UnitAt(UnitType type, engine::Vector3 position, engine::Vector3 scale = engine::Vector3(1.0f)) {
    LevelUnitConfig config;
    config.Type = type;
    config.TransformData = LevelSystem::TransformData(position, engine::Vector3(0.0f, 90.0f, 0.0f));
    config.TransformData.Scale = scale;
    config.MovePoints = {position, position + engine::Vector3(100.0f, 0.0f, 0.0f)};
    return config;
}

// An engine on the shipped assets with the game's layers, and a mission
// container with the registry, the factory and the loader.
class Spawning : public ::testing::Test {
protected:
    // Builds everything in dependency order: assets path and layers first, then the bindings, then
    // Start, and only then the lookups that fill the pointers below.
    Spawning() {
        auto& application = engine.Service<engine::ApplicationService>();
        // The current settings are read, changed and handed back, so that only the assets path
        // differs from what the service had.
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        application.Configure(settings);
        // Must come before the first spawn, since the tests compare the layers of spawned units
        // with these.
        Core::PhysicsLayers::Apply(engine);
        mission.BindInstance(*engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>());
        mission.BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
        mission.BindInterfacesAndSelfTo<UnitsFactory>().AsSingle();
        mission.BindInterfacesAndSelfTo<LevelConfigLoader>().AsSingle();
        mission.Start();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        units = &mission.Resolve<UnitsContainer>();
        factory = &mission.Resolve<UnitsFactory>();
        loader = &mission.Resolve<LevelConfigLoader>();
    }
    // Takes back what InitSceneContext registered. The destructor body runs before the members are
    // destroyed, so the container is still alive here, and no later test finds a dead one in the
    // scene context.
    ~Spawning() override { Core::PKSceneContext::RemoveContainer(mission); }

    // A loader over a table of the shipped models written here.
    std::unique_ptr<LevelConfigLoader> LoaderWith(const std::string& table) {
        // This loader is not bound in the container, so it has to be injected by hand. It gets the
        // fixture's container, which is why its units turn up in the same registry as those of the
        // bound loader. The caller owns it.
        auto custom = std::make_unique<LevelConfigLoader>(UnitPrefabContainer::FromJson(table, "test table"));
        custom->Inject(mission);
        return custom;
    }

    // Takes the result only from a completed task; nothing here would drive a waiting one. A
    // failed ASSERT leaves just this function, so the calling test goes on after it.
    static void Run(kit::Task<> task) {
        ASSERT_TRUE(task.IsCompleted()) << "spawning finishes before it first waits";
        task.Result();
    }

    // Declared before the container so that it is destroyed after it: members go in reverse order,
    // and the container's objects still need the engine while they are torn down.
    engine::Engine engine;
    kit::DiContainer mission{"Mission"};
    // Borrowed from the container and usable only while it lives; the tests never delete them.
    UnitsContainer* units = nullptr;
    UnitsFactory* factory = nullptr;
    LevelConfigLoader* loader = nullptr;
};

// Notes what the unit's values were at each moment of its making.
class Probe : public engine::MonoBehaviour {
public:
    // A snapshot by value, so that changes made to the unit later do not alter what was seen at
    // that moment.
    struct Seen {
        float speed;
        engine::Vector3 position;
        size_t movePoints;
        bool registered;
    };
    void Awake() override { awake = Look(); }
    // Keeps every call rather than the last one, because the number of enables is itself checked.
    void OnEnable() override { enables.push_back(Look()); }
    void Start() override { start = Look(); }
    // Reads the unit beside it on the same object, so the probe must be added after the
    // CoreGameUnit. With no registry set, registered stays false whatever the real state is.
    Seen Look() const {
        auto* unit = GetComponent<CoreGameUnit>();
        bool registered = false;
        if (auto* units = registry) {
            for (CoreGameUnit* u : units->AllUnits()) {
                registered = registered || u == unit;
            }
        }
        return {unit->SpeedMultiplier, transform()->position(), unit->MovePoints.size(), registered};
    }
    const UnitsContainer* registry = nullptr;
    std::optional<Seen> awake, start;
    std::vector<Seen> enables;
};

// Pins down the order the unit's own components can rely on. Awake sees the default speed of 1.0;
// the second of two enables sees 1.3, the place and both move points, but no registration yet;
// Start, on the first tick, finds the unit registered.
TEST_F(Spawning, TheFactorySetsTheLevelsValuesBeforeEnableTimeWorkAndRegistersLast) {
    engine.Prefabs().Register("Probe", [](engine::GameObject& root) {
        auto* unit = root.AddComponent<CoreGameUnit>();
        unit->SetAuthoredValues(UnitType::Destroyer, UnitBehaviour::Enemy, UnitNavigationSpace::Naval, false);
        root.AddComponent<Probe>();
    });
    // Set on the prefab and not on the spawned unit: the copy carries the pointer along and can
    // look into the registry from its first callback, before the test has any hold on it.
    engine.Prefabs().Get("Probe")->GetComponent<Probe>()->registry = units;
    std::vector<int> spawnLayers;
    // Records the state at the moment of the event. An inactive unit would give -1, so the single
    // expected entry proves three things at once: one event, an active unit, and its layer already
    // set.
    Core::ObservableEvent<CoreGameUnit*>::Handler onSpawned = [&](CoreGameUnit* u) {
        spawnLayers.push_back(u->gameObject()->activeSelf() ? u->gameObject()->layer() : -1);
    };
    units->OnUnitSpawned() += onSpawned;
    const engine::Vector3 place(40.0f, 0.0f, 300.0f);

    CoreGameUnit* unit = factory->Create(engine.Prefabs().Get("Probe"), UnitAt(UnitType::Destroyer, place), 1.3f);
    ASSERT_NE(unit, nullptr);
    auto* probe = unit->GetComponent<Probe>();

    // Stops the test here if Awake never ran, since the next line reads the optional without a
    // check.
    ASSERT_TRUE(probe->awake.has_value());
    EXPECT_EQ(probe->awake->speed, 1.0f) << "creation-time work runs before the level's values";
    // One enable belongs to the creation and one comes after the level's values are in. Work done
    // in OnEnable therefore runs twice, and only the later run may be relied on for those values.
    ASSERT_EQ(probe->enables.size(), 2u);
    EXPECT_EQ(probe->enables.back().speed, 1.3f);
    EXPECT_EQ(probe->enables.back().position, place);
    EXPECT_EQ(probe->enables.back().movePoints, 2u);
    EXPECT_FALSE(probe->enables.back().registered) << "registration comes after activation";
    EXPECT_EQ(spawnLayers, std::vector<int>{Core::PhysicsLayers::Ship});
    EXPECT_EQ(units->AllUnits(), std::vector<CoreGameUnit*>{unit});

    // Start waits for a tick, which is what lets it see the registration that both enables came
    // too early for.
    engine.Tick(Dt);
    ASSERT_TRUE(probe->start.has_value());
    EXPECT_EQ(probe->start->speed, 1.3f);
    EXPECT_TRUE(probe->start->registered);
}

// The lower bound is zero: -0.5 becomes 0, 0 stays 0, and 1.3 passes unchanged. Two units of
// different types show that the value reaches the whole list and not just its first entry.
TEST_F(Spawning, SpeedModifierIsHandedToEveryUnitAndNeverNegative) {
    struct Case {
        float modifier;
        float speed;
    };
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{1.3f, 1.3f}}) {
        SCOPED_TRACE(c.modifier);
        // Empties the registry between cases; otherwise the second round would count four units
        // instead of two.
        units->RemoveAllUnits();
        LevelConfig level;
        level.UnitSpeedModifier = c.modifier;
        level.Units = {UnitAt(UnitType::Tanker, {0, 0, 100}), UnitAt(UnitType::Destroyer, {0, 0, 200})};
        Run(loader->SpawnUnitFromConfig(level, nullptr));
        ASSERT_EQ(units->AllUnits().size(), 2u);
        for (CoreGameUnit* unit : units->AllUnits()) {
            EXPECT_EQ(unit->SpeedMultiplier, c.speed);
        }
    }
}

// Both units ask for a scale of 2. The port takes it and the destroyer stays at 1, so the type
// decides and not the level file. The indexes below rely on units being registered in list order.
TEST_F(Spawning, OnlyStaticUnitsTakeTheLevelsScaleAndTheLevelValuesAreSet) {
    auto* root = engine::GameObject::Create("GameLogic");
    LevelConfig level;
    level.UnitSpeedModifier = 1.0f;
    level.InitialCameraPosition = {10.0f, 0.0f, -50.0f};
    level.AmbientIntensity = 0.8f;
    level.Units = {UnitAt(UnitType::LandingPort1, {0, 0, 400}, engine::Vector3(2.0f)),
                   UnitAt(UnitType::Destroyer, {0, 0, 200}, engine::Vector3(2.0f))};

    Run(loader->SpawnUnitFromConfig(level, root->transform()));

    ASSERT_EQ(units->AllUnits().size(), 2u);
    EXPECT_EQ(units->AllUnits()[0]->transform()->localScale(), engine::Vector3(2.0f));
    EXPECT_EQ(units->AllUnits()[1]->transform()->localScale(), engine::Vector3(1.0f));
    // The game logic object is moved to the level's initial camera position. Other tests pass null
    // for it, so the loader has to accept a level without one.
    EXPECT_EQ(root->transform()->position(), level.InitialCameraPosition);
    EXPECT_EQ(engine::RenderSettings::Active().ambientIntensity, 0.8f);
    // The port is a landing spot with a marked landing collider.
    CoreGameUnit* port = units->AllUnits()[0];
    EXPECT_TRUE(port->IsLandingSpot());
    EXPECT_NE(port->gameObject()->GetComponentInChildren<LandingColliderMarker>(), nullptr);
    EXPECT_EQ(port->Colliders().size(), 2u);
}

TEST_F(Spawning, ATypeWithoutAUsableModelSpawnsTheFallbackAndATypeListedTwiceKeepsItsFirstEntry) {
    // Has to exist before the table is parsed, because a type listed twice is reported at that
    // point and not when a unit is spawned.
    kit::LogCapture log;
    auto custom = LoaderWith(R"({
        "torpedoSensorPrefab": "TorpedoSensor", "_fallbackUnit": "FallbackUnit",
        "_unitPrefabs": [
            {"UnitType": "Destroyer", "Prefab": "Destroyer"},
            {"UnitType": "Destroyer", "Prefab": "Hospital"},
            {"UnitType": "Tanker", "Prefab": "NoSuchModel"},
            {"UnitType": "Bulker", "Prefab": "../Configs/SrDebugSettings"},
            {"UnitType": "Transport", "Prefab": ""}
        ]})");
    EXPECT_EQ(log.CountContaining("lists the unit type Destroyer more than once"), 1u);

    // A spawned type of None marks the fallback unit. A null error means that the case must log no
    // error at all: Transport and the unlisted Cruiser fall back in silence, while a model name
    // that cannot be used is reported.
    struct Case {
        UnitType type;
        UnitType spawned;
        const char* error;
    };
    const Case cases[] = {
        {UnitType::Destroyer, UnitType::Destroyer, nullptr},
        {UnitType::Tanker, UnitType::None, "The unit model NoSuchModel has no file Units/NoSuchModel"},
        {UnitType::Bulker, UnitType::None, "is not a plain file name"},
        {UnitType::Transport, UnitType::None, nullptr},
        {UnitType::Cruiser, UnitType::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Drops the messages of parsing and of earlier cases, so that the count below belongs to
        // this spawn alone.
        log.Clear();
        CoreGameUnit* unit = custom->SpawnUnit(UnitAt(c.type, {0, 0, 100}), 1.0f);
        // Even a type whose model fails to load yields a unit, so the level keeps its full number
        // of units.
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->UnitType(), c.spawned);
        EXPECT_EQ(units->AllUnits().back(), unit) << "registered like any other";
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        }
    }
}

// Shows how the lookups differ for a type without a model. HasPrefabForUnit says false both for
// the listed Tanker and the unlisted Plane1, but GetUnitPrefab returns null for the first and
// throws for the second. Callers that cannot rule out an unlisted type need
// GetUnitPrefabOrDefault, which answers with the fallback.
TEST_F(Spawning, TheTablesLookupsAnswerFromTheFirstEntryAndTheFallback) {
    kit::LogCapture log;
    auto table = UnitPrefabContainer::FromJson(R"({
        "_fallbackUnit": "FallbackUnit",
        "_unitPrefabs": [
            {"UnitType": "Hospital", "Prefab": "Hospital"},
            {"UnitType": "Hospital", "Prefab": "Destroyer"},
            {"UnitType": "Tanker", "Prefab": ""}
        ]})",
                                               "lookups");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetUnitProperties(UnitType::Hospital).Behaviour, UnitBehaviour::Friendly);
    EXPECT_EQ(table->GetUnitProperties(UnitType::Plane1).UnitType, UnitType::None) << "the fallback's";
    EXPECT_TRUE(table->HasPrefabForUnit(UnitType::Hospital));
    EXPECT_FALSE(table->HasPrefabForUnit(UnitType::Tanker));
    EXPECT_FALSE(table->HasPrefabForUnit(UnitType::Plane1));
    EXPECT_EQ(table->GetUnitPrefab(UnitType::Tanker), nullptr);
    EXPECT_THROW(table->GetUnitPrefab(UnitType::Plane1), std::out_of_range);
    EXPECT_EQ(table->GetUnitPrefabOrDefault(UnitType::Tanker)->name(), "Units/FallbackUnit");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// A level may leave the skybox out, or write it as the word null, without an error. A path or an
// unknown name costs one error and takes no handle; only the registered name gives a handle and a
// sky.
TEST_F(Spawning, ASkyboxAddressOnlyPicksARegisteredMaterial) {
    Core::MaterialCatalog& catalog = Core::MaterialCatalog::Instance();
    // The catalog is reached through a static instance, so handles left open here would outlast
    // the fixture's loader. That is why the open count is checked back to zero after each case.
    catalog.Register("Skyboxes/Dusk", [] {
        engine::Material* m = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        m->SetName("Dusk");
        return m;
    });
    struct Case {
        std::optional<std::string> skybox;
        size_t errors;
        size_t handles;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0},
        {std::string(""), 0, 0},
        {std::string("null"), 0, 0},
        {std::string("../Configs/SrDebugSettings"), 1, 0},
        {std::string("/etc/passwd"), 1, 0},
        {std::string("Skyboxes/Unknown"), 1, 0},
        {std::string("Skyboxes/Dusk"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skybox.value_or("(none)"));
        // The render settings are shared state. Clearing the sky first means that any sky found
        // after the spawn was set by this case.
        engine::RenderSettings::Active().skybox = nullptr;
        kit::LogCapture log;
        LevelConfig level;
        level.Skybox = c.skybox;
        Run(loader->SpawnUnitFromConfig(level, nullptr));
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors);
        EXPECT_EQ(loader->ManagedResourceCount(), c.handles);
        EXPECT_EQ(engine::RenderSettings::Active().skybox.Get() != nullptr, c.handles > 0);
        if (c.handles > 0) {
            EXPECT_EQ(engine::RenderSettings::Active().skybox->name(), "Dusk") << "a copy of the material";
        }
        // Handles add up across spawns, so without this release the counts of one case would leak
        // into the next.
        loader->ReleaseManagedResources();
        EXPECT_EQ(catalog.OpenHandles(), 0);
    }

    // Two levels with a skybox hold two handles until one release.
    LevelConfig level;
    level.Skybox = "Skyboxes/Dusk";
    Run(loader->SpawnUnitFromConfig(level, nullptr));
    Run(loader->SpawnUnitFromConfig(level, nullptr));
    EXPECT_EQ(catalog.OpenHandles(), 2);
    // Goes through Dispose this time, which only calls ReleaseManagedResources; both handles must
    // be given back in one call.
    loader->Dispose();
    EXPECT_EQ(catalog.OpenHandles(), 0);
}

// The zone acts only on a collider that the unit counts as its own. One on a child object added
// later is ignored, though it hangs under the same ship.
TEST_F(Spawning, ADespawnZoneTakesUnitsOutWithoutTouchingOtherColliders) {
    auto* zone = engine::GameObject::Create("Despawner")->AddComponent<CoreGameUnitDespawner>();
    // The component was added by hand, so the container has not filled in its dependencies;
    // without this the zone has no registry to report to.
    mission.Inject(*zone);
    CoreGameUnit* ship = loader->SpawnUnit(UnitAt(UnitType::Tanker, {0, 0, 100}), 1.0f);
    int despawned = 0;
    Core::ObservableEvent<CoreGameUnit*>::Handler onDespawned = [&](CoreGameUnit*) { ++despawned; };
    units->OnUnitDeSpawned() += onDespawned;

    auto* child = engine::GameObject::Create("Mast", ship->transform());
    zone->OnTriggerEnter(child->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(despawned, 0);

    zone->OnTriggerEnter(ship->Colliders().front());
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(units->TotalEnemyShips(), 0);
    // A despawned ship leaves the live enemy count at once but stays in the list of all units
    // spawned, so the two must not be used for each other.
    EXPECT_EQ(units->AllSpawnedUnits().size(), 1u);
    // Taken while the ship still exists, because despawning does not destroy it on the spot. After
    // the tick the reference tests false, whereas the raw pointer would dangle.
    engine::Ref<CoreGameUnit> ref(ship);
    engine.Tick(Dt);
    EXPECT_FALSE(ref);
}

// Every shipped sample level spawns with the shipped table: each unit from
// its own model, the counts as the level's records say.
TEST_F(Spawning, EverySampleLevelSpawnsFromItsOwnModels) {
    // Captures over all the levels; the errors are looked at only once, at the end.
    kit::LogCapture log;
    UnitPrefabContainer& table = *UnitPrefabContainer::GetInstance();
    const std::vector<LevelConfig> levels = LevelConfigContainer::GetInstance().GetAll(table);
    // Guards against an empty or short list, with which the loop below would pass without testing
    // much.
    ASSERT_GE(levels.size(), 8u);
    for (const LevelConfig& level : levels) {
        SCOPED_TRACE(level.Identifier().FileName());
        units->RemoveAllUnits();
        // The expected counts come from the level's records, not from the registry, so that the
        // two can be compared. Each comparison adds 0 or 1: an enemy ship raises only ships, and a
        // friendly unit only friends.
        int ships = 0, planes = 0, friends = 0;
        for (const LevelUnitConfig& unit : level.Units) {
            EXPECT_TRUE(table.HasPrefabForUnit(unit.Type)) << static_cast<int>(unit.Type);
            const bool enemy = unit.Behaviour() == UnitBehaviour::Enemy;
            ships += enemy && unit.NavigationSpace() == UnitNavigationSpace::Naval;
            planes += enemy && unit.NavigationSpace() == UnitNavigationSpace::Aerial;
            friends += unit.Behaviour() == UnitBehaviour::Friendly;
        }
        Run(loader->SpawnUnitFromConfig(level, nullptr));
        // Has to be an ASSERT, since the loop below uses the level's indexes on the registry's
        // list.
        ASSERT_EQ(units->AllUnits().size(), level.Units.size());
        for (size_t i = 0; i < level.Units.size(); ++i) {
            EXPECT_EQ(units->AllUnits()[i]->UnitType(), level.Units[i].Type);
            // Planes fly on their own layer, which the flak shell's fuse looks for.
            EXPECT_EQ(units->AllUnits()[i]->gameObject()->layer(),
                      level.Units[i].NavigationSpace() == UnitNavigationSpace::Aerial ? Core::PhysicsLayers::Plane
                                                                                      : Core::PhysicsLayers::Ship);
        }
        EXPECT_EQ(units->TotalEnemyShips(), ships);
        EXPECT_EQ(units->TotalEnemyPlanes(), planes);
        EXPECT_EQ(units->TotalFriendlyUnits(), friends);
        EXPECT_GT(units->TotalEnemies(), 0) << "a level with nothing to sink cannot be won";
        for (CoreGameUnit* unit : units->AllUnits()) {
            // Clearing the registry is not relied on to remove the objects. They are destroyed
            // here and the tick carries it out, so no level spawns among the units of the one
            // before.
            engine::Object::Destroy(unit->gameObject());
        }
        engine.Tick(Dt);
    }
    // Reports each error with its own text instead of a bare count, so a failure names the model
    // or table entry behind it.
    for (const auto& e : log.Entries()) {
        if (e.level == kit::LogLevel::Error) {
            ADD_FAILURE() << e.message;
        }
    }
}

// Runs the whole setup twice, with the switch on and off, on a fresh testbed each time, because
// the values are set before the start. With it on, the destroyer and the tanker get one sensor
// each; the friendly hospital ship, the plane and the landing port get none. With it off, nobody
// does.
TEST(TorpedoSensors, OnlyEnemyNavalUnitsGetOneWhileTheConfigurationHasThemOn) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
        const std::filesystem::path shipped(PK_ASSETS_DIR);
        // Copies one shipped asset into the testbed under the same relative path, so the table and
        // its models are found where the loader looks for them.
        const auto ship = [&bed, &shipped](const std::filesystem::path& relative) {
            std::ifstream in(shipped / relative);
            std::stringstream text;
            text << in.rdbuf();
            bed.WriteAsset(relative.generic_string(), text.str());
        };
        ship("UnitsConfigNewShips.json");
        for (const auto& file : std::filesystem::directory_iterator(shipped / "Units")) {
            ship(std::filesystem::path("Units") / file.path().filename());
        }
        bed.SetVariable("CoreGameConfiguration", "TorpedoSensorEnabled", enabled ? "true" : "false");
        // Shoot-back follows the same switch here, so both answers of the
        // running game are seen.
        bed.SetVariable("EnemyShootBackConfiguration", "IsActive", enabled ? "true" : "false");
        ASSERT_TRUE(bed.Start());
        Core::PhysicsLayers::Apply(bed.Engine());
        kit::DiContainer mission("Mission");
        mission.BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
        mission.BindInterfacesAndSelfTo<UnitsFactory>().AsSingle();
        mission.BindInterfacesAndSelfTo<LevelConfigLoader>().AsSingle();
        mission.Start();
        LevelConfigLoader& loader = mission.Resolve<LevelConfigLoader>();

        struct Case {
            UnitType type;
            bool sensor;
        };
        for (const Case& c :
             {Case{UnitType::Destroyer, true}, Case{UnitType::Tanker, true}, Case{UnitType::Hospital, false},
              Case{UnitType::Plane1, false}, Case{UnitType::LandingPort1, false}}) {
            SCOPED_TRACE(static_cast<int>(c.type));
            CoreGameUnit* unit = loader.SpawnUnit(UnitAt(c.type, {0, 0, 100}), 1.0f);
            ASSERT_NE(unit, nullptr);
            // The sensor sits on a child object of its own, so the search has to include children.
            // The test calls only SpawnUnit, which means that attaching is part of spawning.
            const std::vector<TorpedoSensor*> sensors = unit->GetComponentsInChildren<TorpedoSensor>();
            ASSERT_EQ(sensors.size(), c.sensor && enabled ? 1u : 0u);
            if (!sensors.empty()) {
                engine::GameObject* sensor = sensors.front()->gameObject();
                EXPECT_EQ(sensor->transform()->parent(), unit->transform());
                EXPECT_EQ(sensor->layer(), Core::PhysicsLayers::ShipAttachment);
                EXPECT_EQ(sensor->transform()->localPosition(), engine::Vector3(0.0f));
                // The destroyer's hull is a capsule 60 long, the ratio's default 2.
                if (c.type == UnitType::Destroyer) {
                    EXPECT_EQ(sensor->transform()->localScale(), engine::Vector3(120.0f));
                }
            }
        }
        // In the running game a unit with guns is damaging only while
        // shoot-back is on; while it is off nobody looks.
        CoreGameUnit* gunned = loader.SpawnUnit(UnitAt(UnitType::Destroyer, {0, 0, 300}), 1.0f);
        // The guns are added by hand after the spawn, so the unit is armed in both rounds and only
        // the shoot-back switch can change the answer.
        gunned->gameObject()->AddComponent<testing::TestEnemyGuns>();
        EXPECT_EQ(CoreGameUnit::IsShootBackFeatureActive(), enabled);
        EXPECT_EQ(gunned->GetIfTheShipIsDamaging(), enabled);
    }
}

} // namespace
} // namespace Game::Units::LevelConfigLoader_test
