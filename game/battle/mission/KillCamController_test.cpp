/*
 * Runs the kill camera's rule against a real container, signal bus and units container, with only
 * the torpedo's course faked. KillCamRig builds that setup; a test loads a level, adds ships, sets
 * the inventory, fires and then steps the engine, because a decision comes one frame after its
 * shot. The rig's listeners record the requested cameras and count the end requests, and the tests
 * compare these. The table-driven test covers the rule's conditions, and the others cover missing
 * data, unload and the settings kept per engine.
 */
#include "game/battle/mission/KillCamController.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::KillCamController_test {
namespace {

using Weapons::Torpedo;

// The ship the test puts on every torpedo's course.
class CourseOfTheTest final : public Weapons::ITorpedoTrajectoryCalculator {
public:
    void Calculate(Torpedo&, std::function<void()>) override {}
    // Counts the calls so that a test can tell whether the rule gave up before it looked at the
    // course. A null onCourse means that the course is empty.
    bool TryGetShipOnTorpedoTrajectory(const Torpedo&, Units::Ship*& ship) override {
        ++asked;
        ship = onCourse;
        return ship != nullptr;
    }
    void Setup(std::span<Units::CoreGameUnit* const>) override {}
    Units::Ship* onCourse = nullptr;
    int asked = 0;
};

// The mission's corner of the kill camera: the bus with the level, core and
// player signals, the units of the level, the player's inventory and a
// course the test sets. Journal: every kill camera asked for.
struct KillCamRig {
    // Declared first, so it is built before the other members and destroyed after them; the
    // container and the scene objects live inside its lifetime.
    engine::Engine engine;
    CourseOfTheTest course;
    Data::PlayerAmmoInventoryData inventory;
    Data::DataManager data;
    std::unique_ptr<kit::DiContainer> mission = std::make_unique<kit::DiContainer>("Mission");
    // The bus and the units belong to the mission container, so both pointers are valid only until
    // the destructor resets it.
    kit::SignalBus* bus = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::shared_ptr<MissionConfig> config;
    std::vector<std::pair<Torpedo*, Units::Ship*>> requests;
    int endRequests = 0;
    kit::CompositeDisposable listening;

    // Passing false leaves the DataManager unbound, and the controller's TryResolve then finds
    // none.
    explicit KillCamRig(bool withData = true) {
        data.Use({&inventory}, {});
        kit::SignalBusInstaller::Install(*mission);
        // The signals are declared before Start, since the controller subscribes to them in its
        // constructor.
        LevelSignals::DeclareSignals(*mission);
        CoreSignals::DeclareSignals(*mission);
        Weapons::PlayerSignalDeclarations::DeclareSignals(*mission);
        mission->BindInstance<Weapons::ITorpedoTrajectoryCalculator>(course);
        mission->BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
        if (withData) {
            mission->BindInstance(data);
        }
        // NonLazy matters because nothing in the rig resolves the controller; Start has to build
        // it or no shot would be heard.
        mission->BindInterfacesAndSelfTo<KillCamController>().AsSingle().NonLazy();
        mission->Start();
        bus = &mission->Resolve<kit::SignalBus>();
        units = &mission->Resolve<Units::UnitsContainer>();
        listening.Add(bus->Subscribe<CoreSignals::KillCamRequestSignal>(
            [this](const CoreSignals::KillCamRequestSignal& s) { requests.emplace_back(s.Torpedo, s.Target); }));
        listening.Add(bus->Subscribe<CoreSignals::KillCamEndRequestSignal>([this] { ++endRequests; }));
    }
    ~KillCamRig() {
        // The listeners are dropped while the bus still exists, then the container goes and the
        // controller with it. The forcing is reset last, while the engine member is still alive to
        // hold the setting.
        listening.Clear();
        mission.reset();
        KillCamController::SetForceKillCam(false);
    }

    // Builds a mission of a single level and announces its chunk, from which the controller takes
    // the runtime config. The level type decides whether the tutorial's rule can hold.
    void Load(LevelType type) {
        const LevelIdentifier id(1, type);
        std::vector<std::shared_ptr<LevelRuntimeConfig>> levels{
            std::make_shared<LevelRuntimeConfig>(id, LevelConfig(id))};
        config = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 3, levels);
        bus->Fire(LevelLoadRequestSignal(config->GetCurrentChunk(), false));
    }
    Units::Ship* AddShip(engine::Vector3 at, UnitType type = UnitType::Destroyer) {
        Units::Ship* ship = Weapons::Testing::MakeTestShip("Ship", 100, 100);
        ship->CoreGameUnit()->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval,
                                                false);
        ship->transform()->SetPosition(at);
        // Adding the unit as an enemy is what makes the ship count in TotalEnemyShips; being on
        // the torpedo's course is set separately through course.onCourse.
        units->AddUnit(ship->CoreGameUnit());
        return ship;
    }
    // Replaces the count and does not add to it: Own with 1 and then with 0 leaves 0.
    void Own(const std::string& ammo, int32_t count) {
        inventory.SetInventoryFor(ammo, count, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    }

    // A shot of `ammoId`, its projectiles made of the given kinds at the origin.
    struct Shot {
        Weapons::Ammo* ammo = nullptr;
        std::vector<Weapons::IProjectile*> projectiles;
        Torpedo* torpedo = nullptr;
    };
    // Announces a shot and returns its parts, so that a test can compare the torpedo with the
    // request or destroy it before the next frame. The inventory is not touched; a test sets the
    // count itself with Own.
    Shot Fire(const std::string& ammoId, bool guided = false, bool withTorpedo = true) {
        auto data = std::make_shared<Weapons::AmmoBlueprintData>();
        data->IsGuided = guided;
        // The ammo gets a raw pointer, so the rig keeps the shared one to hold the data alive
        // after this method returns.
        ammoData.push_back(data);
        Shot shot;
        shot.ammo = engine::GameObject::Create(ammoId)->AddComponent<Weapons::Ammo>();
        shot.ammo->SetIdentifier(ammoId);
        shot.ammo->SetData(data.get());
        if (withTorpedo) {
            shot.torpedo = engine::GameObject::Create("Head")->AddComponent<Torpedo>();
            shot.projectiles.push_back(shot.torpedo);
        }
        // This signal is a local that ends with the method, long before the decision, so the
        // controller has to copy what it needs while the bus call runs.
        const Weapons::AmmoFiredSignal fired(shot.ammo, shot.projectiles);
        bus->Fire(Weapons::PlayerFiredSignal(nullptr, &fired));
        return shot;
    }
    // One tick is enough for a waiting decision to be made; more ticks show that nothing follows
    // it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    std::vector<std::shared_ptr<Weapons::AmmoBlueprintData>> ammoData;
};

// The defaults describe the last torpedo of a kind fired in a regular level at a destroyer 200
// units away, so a case names only what differs. The expected result defaults to no camera, and a
// case that wants one says so with asked.
struct RuleCase {
    const char* name;
    LevelType level = LevelType::Regular;
    int32_t leftAfterTheShot = 0;
    int ships = 1;
    bool guided = false;
    UnitType target = UnitType::Destroyer;
    bool onCourse = true;
    float distance = 200.0f;
    bool forced = false;
    const char* ammo = "BasicTorpedo";
    bool asked = false;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in messages;
// otherwise it would print the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class KillCamRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(KillCamRule, AsksForTheCameraOnlyWhenItsConditionsHold) {
    const RuleCase& c = GetParam();
    KillCamRig rig;
    // Has to follow the rig, whose engine provides the main loop that stores the setting.
    KillCamController::SetForceKillCam(c.forced);
    rig.Load(c.level);
    // The torpedo is created at the origin, so the z coordinate is the distance that the rule
    // measures.
    Units::Ship* target = rig.AddShip({0.0f, 0.0f, c.distance}, c.target);
    // The extra ships only raise the enemy count and are never on the course. With ships = 2 one
    // is added, at x = 500.
    for (int i = 1; i < c.ships; ++i) {
        rig.AddShip({500.0f * static_cast<float>(i), 0.0f, 0.0f});
    }
    rig.course.onCourse = c.onCourse ? target : nullptr;
    rig.Own(c.ammo, 1);
    const KillCamRig::Shot shot = rig.Fire(c.ammo, c.guided);
    // The shot's own count goes down after it was announced.
    rig.Own(c.ammo, c.leftAfterTheShot);
    EXPECT_TRUE(rig.requests.empty()) << "never inside the shot";
    rig.Step();
    if (c.asked) {
        ASSERT_EQ(rig.requests.size(), 1u);
        EXPECT_EQ(rig.requests[0].first, shot.torpedo);
        EXPECT_EQ(rig.requests[0].second, target);
    } else {
        EXPECT_TRUE(rig.requests.empty());
    }
    // Three more frames would reveal a decision that repeats itself or arrives late.
    rig.Step(3);
    EXPECT_EQ(rig.requests.size(), c.asked ? 1u : 0u) << "one decision a shot";
}

// Many cases differ from a neighbour in one field, which pins the rule down: a tutorial with 3
// torpedoes left films its only ship but not one of two. The forced cases show what forcing lifts,
// the inventory and distance conditions, and what it leaves in place, the guided and ship type
// checks. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillCamRule,
    ::testing::Values(RuleCase{.name = "NotTheLastOfItsKind", .leftAfterTheShot = 3},
                      RuleCase{.name = "TheLastOfItsKind", .asked = true},
                      RuleCase{.name = "TheLastOfAnotherKind", .ammo = "TripleTorpedo", .asked = true},
                      RuleCase{.name = "TutorialsOnlyShip", .level = LevelType::Tutorial, .leftAfterTheShot = 3,
                               .asked = true},
                      RuleCase{.name = "TutorialWithTwoShipsLeft", .level = LevelType::Tutorial,
                               .leftAfterTheShot = 3, .ships = 2},
                      RuleCase{.name = "OneShipLeftOutsideTheTutorial", .leftAfterTheShot = 3},
                      RuleCase{.name = "Guided", .guided = true},
                      RuleCase{.name = "GuidedAndForced", .guided = true, .forced = true},
                      RuleCase{.name = "RamDestroyer", .target = UnitType::Destroyer3_ram},
                      RuleCase{.name = "HospitalShip", .target = UnitType::Hospital},
                      RuleCase{.name = "NoShipOnTheCourse", .onCourse = false},
                      RuleCase{.name = "SixtyUnitsAway", .distance = 60.0f},
                      RuleCase{.name = "JustBeyondSixty", .distance = 60.5f, .asked = true},
                      RuleCase{.name = "ForcedWithTorpedoesLeft", .leftAfterTheShot = 3, .forced = true,
                               .asked = true},
                      RuleCase{.name = "ForcedAndNear", .distance = 10.0f, .forced = true, .asked = true},
                      RuleCase{.name = "ForcedAtAnIneligibleShip", .target = UnitType::Hospital, .forced = true},
                      RuleCase{.name = "AShellIsNoTorpedo", .ammo = "7.62x51mmShell"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(KillCamController, AShotWithoutATorpedoOrAPlayerDataAsksForNothing) {
    {
        KillCamRig rig;
        rig.Load(LevelType::Regular);
        rig.course.onCourse = rig.AddShip({0.0f, 0.0f, 200.0f});
        rig.Fire("BasicTorpedo", false, false);
        rig.Step(2);
        EXPECT_TRUE(rig.requests.empty());
        // Zero calls show that the missing torpedo ended the decision before the course was looked
        // at. The closing brace then destroys this rig and its engine before the next rig is
        // built.
        EXPECT_EQ(rig.course.asked, 0);
    }
    // Without the player's data only the tutorial's rule can hold.
    KillCamRig rig(false);
    rig.Load(LevelType::Tutorial);
    rig.course.onCourse = rig.AddShip({0.0f, 0.0f, 200.0f});
    rig.Fire("BasicTorpedo");
    rig.Step();
    EXPECT_EQ(rig.requests.size(), 1u);
    // The second ship raises the count to 2, so the tutorial's rule fails and the next shot adds
    // nothing to the one request.
    rig.AddShip({300.0f, 0.0f, 0.0f});
    rig.Fire("BasicTorpedo");
    rig.Step();
    EXPECT_EQ(rig.requests.size(), 1u);
}

TEST(KillCamController, AnUnloadEndsTheCameraAndDropsAShotStillWaitingForItsFrame) {
    KillCamRig rig;
    rig.Load(LevelType::Regular);
    rig.course.onCourse = rig.AddShip({0.0f, 0.0f, 200.0f});
    // The count stays 0 for the whole test, so a later shot without a request cannot be explained
    // by the inventory.
    rig.Own("BasicTorpedo", 0);
    rig.Fire("BasicTorpedo");
    // Fired before any Step, while the decision still waits. The end request arrives although no
    // camera had been asked for.
    rig.bus->Fire(LevelUnloadRequestSignal(false));
    EXPECT_EQ(rig.endRequests, 1);
    rig.Step(2);
    EXPECT_TRUE(rig.requests.empty());

    // The next level's shots are decided again.
    rig.Load(LevelType::Regular);
    rig.Fire("BasicTorpedo");
    rig.Step();
    EXPECT_EQ(rig.requests.size(), 1u);
    // A torpedo gone before its frame is not filmed.
    KillCamRig::Shot shot = rig.Fire("BasicTorpedo");
    // Destroyed at once and not at the end of a frame, so the controller's reference is already
    // empty when the decision runs. The total stays at the one request made above.
    engine::Object::DestroyImmediate(shot.torpedo->gameObject());
    rig.Step();
    EXPECT_EQ(rig.requests.size(), 1u);
}

TEST(KillCamController, TheForcingAndThePercentageBelongToOneEngine) {
    {
        engine::Engine first;
        EXPECT_FALSE(KillCamController::ForceKillCam());
        // Nothing has been set yet, so this is the fallback value and not a stored one.
        EXPECT_FLOAT_EQ(KillCamController::NormalizedKillCamPercentage(), 0.375f);
        KillCamController::SetForceKillCam(true);
        KillCamController::SetNormalizedKillCamPercentage(0.5f);
        EXPECT_TRUE(KillCamController::ForceKillCam());
        // The newer engine becomes the current one while the first still lives, so the accessors
        // now read its settings.
        engine::Engine second;
        EXPECT_FALSE(KillCamController::ForceKillCam()) << "a new engine starts unforced";
        EXPECT_FLOAT_EQ(KillCamController::NormalizedKillCamPercentage(), 0.375f);
    }
    // Both earlier engines are gone here; the default shows that the forcing did not outlive them
    // in a static.
    engine::Engine later;
    EXPECT_FALSE(KillCamController::ForceKillCam());
}

} // namespace
} // namespace Game::KillCamController_test
