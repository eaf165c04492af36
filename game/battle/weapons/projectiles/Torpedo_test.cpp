/*
 * Flies real torpedoes through a stepped engine and checks how they level at the water line, sink
 * from damage, return from the pool and report what they hit. The Torpedoes fixture builds a small
 * mission, subscribes to its bus, and lets tests read the recorded despawn and hit signals after
 * stepping some frames. Spawning and launching are separate steps, and the water-line check is
 * expected to run only after a launch. The ShippedShips tests use no fixture: they load the
 * shipped unit prefabs and check that naval hulls and bodies suit the depths the torpedoes run at.
 */
#include "game/battle/weapons/projectiles/Torpedo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::Torpedo_test {
namespace {

// Sixty steps make one second, so Run(30) is half a second, in which a torpedo at speed 10 covers
// 5 units.
constexpr float kStep = 1.0f / 60.0f;

// Torpedoes of one health point that run straight (no gravity) at 10, in a
// mission whose current chunk's environment the case picks. Despawns and
// unit hits are recorded.
class Torpedoes : public ::testing::Test {
protected:
    // The mission manager and the core signals are registered in the project before Start, and the
    // bus is fetched only after it. SetEnvironment later changes missionManager and the torpedoes
    // must see the change, so the binding has to refer to this very object. The round carries 25
    // damage, the amount the ship loses in the hit test.
    Torpedoes() {
        world.AddRound<Torpedo>("Torpedo", 10.0f, 25, 0.0f, 30.0f);
        world.project.BindInstance(missionManager);
        CoreSignals::DeclareSignals(world.project);
        world.Start();
        bus = &world.Bus();
        // Despawned objects are kept as bare pointers, good for comparing identity only: a
        // despawned torpedo goes back to the pool and may be handed out again under the same
        // address.
        subscriptions.Add(bus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); }));
        subscriptions.Add(bus->Subscribe<CoreSignals::UnitHitSignal>(
            [this](const CoreSignals::UnitHitSignal& s) { hits.push_back(s); }));
    }

    // Replaces the whole mission with a fresh one of a single chunk, so nothing of an earlier
    // case's environment stays behind. Call it before Fire. A null CurrentMissionConfig is the
    // other state the tests use, and stands for no mission at all.
    void SetEnvironment(LevelEnvironmentType environment) {
        LevelConfig level;
        level.EnvironmentType = environment;
        auto chunk = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::Regular), level);
        missionManager.CurrentMissionConfig =
            std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 1, std::vector{chunk});
    }

    // Spawns from the pool and launches in one go. If the spawned object is no Torpedo the cast
    // gives null, the expectation fails and null is returned, so callers still assert before they
    // use the result.
    Torpedo* Fire(engine::Vector3 position, engine::Vector3 forward = {0.0f, 0.0f, 1.0f}) {
        auto* torpedo = dynamic_cast<Torpedo*>(world.Spawn("Torpedo", position, forward));
        EXPECT_NE(torpedo, nullptr);
        if (torpedo != nullptr) {
            torpedo->Launch();
        }
        return torpedo;
    }

    // Sends the damage as a request over the bus, the way the damage system receives it, rather
    // than touching the torpedo's health directly. The sinking test expects the whole effect,
    // despawn included, by the time this call returns.
    void Damage(Torpedo* torpedo, uint32_t amount) {
        bus->AbstractFire(DamageRegistrationRequestSignal(std::make_shared<DamageOperationInfo>(
            std::make_shared<DamageOperationData>(amount), torpedo, OwnerRef::Named("Enemy"))));
    }

    // The recorded pointers are of type IBlueprintObject, so the torpedo is cast to that base
    // first: with several bases the base part may lie at another address than the torpedo itself.
    // The tests clear the list between cases, since a pooled torpedo can come back with the same
    // pointer.
    int DespawnCount(const Torpedo* torpedo) const {
        return static_cast<int>(
            std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(torpedo)));
    }

    void Run(int frames) { engine.Run(frames, kStep); }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the mission,
    // and the subscriptions are gone before the mission is torn down. Keep new members that need
    // the engine below it.
    engine::Engine engine;
    MissionManager missionManager;
    Testing::ProjectileMission world;
    kit::SignalBus* bus = nullptr;
    kit::CompositeDisposable subscriptions;
    std::vector<const IBlueprintObject*> despawned;
    std::vector<CoreSignals::UnitHitSignal> hits;
};

// Runs one climbing shot per environment and compares it with the water line expected there. A
// shot above its line must lose its pitch and its climb and sit on the line, while one below must
// go on climbing; in both cases the heading stays.
TEST_F(Torpedoes, AboveItsWaterLineItIsLevelledStopsClimbingAndRunsOnTheLine) {
    struct Case {
        const char* name;
        bool haveMission;
        LevelEnvironmentType environment;
        float height;
        float waterLine;
        bool levelled;
    };
    const Case cases[] = {
        {"no mission: the surface", false, LevelEnvironmentType::Regular, 1.0f, 0.0f, true},
        {"regular, above the surface", true, LevelEnvironmentType::Regular, 1.0f, 0.0f, true},
        {"regular, below the surface", true, LevelEnvironmentType::Regular, -1.0f, 0.0f, false},
        {"night vision, above the surface", true, LevelEnvironmentType::NightVision, 0.5f, 0.0f, true},
        {"underwater, between the surface and the deep line", true, LevelEnvironmentType::Underwater, -10.0f,
         Torpedo::UnderwaterLevelWaterLine, true},
        {"underwater, below the deep line", true, LevelEnvironmentType::Underwater, -20.0f,
         Torpedo::UnderwaterLevelWaterLine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.haveMission) {
            SetEnvironment(c.environment);
        } else {
            missionManager.CurrentMissionConfig = nullptr;
        }
        // Climbing at about 27 degrees, turned 30 degrees to the right.
        const engine::Vector3 forward = engine::Rotations::AngleAxis(30.0f, {0, 1, 0}) * engine::Vector3(0, 0.5f, 1);
        Torpedo* torpedo = Fire({0.0f, c.height, 0.0f}, forward);
        ASSERT_NE(torpedo, nullptr);
        EXPECT_FLOAT_EQ(torpedo->WaterLevel(), c.waterLine);
        // Two frames are enough for the levelling to show, yet too short for a shot from below to
        // reach its line: it rises 4.47 * 2 / 60, about 0.15, so -1 becomes about -0.85 and -20
        // about -19.85.
        Run(2);
        const engine::Vector3 euler = torpedo->transform()->eulerAngles();
        const float climb = torpedo->Rigidbody()->velocity().y;
        if (c.levelled) {
            EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
            EXPECT_FLOAT_EQ(climb, 0.0f);
            EXPECT_NEAR(torpedo->transform()->position().y, c.waterLine, 1e-3f) << "it runs on its water line";
        } else {
            // Euler angles may come back wrapped into 0 to 360, where a climb of 26.6 degrees can
            // read as 333.4. The smaller of x and 360 - x is the tilt either way.
            EXPECT_GT(std::min(euler.x, 360.0f - euler.x), 20.0f) << "still pitched";
            EXPECT_GT(climb, 4.0f);
        }
        EXPECT_NEAR(euler.y, 30.0f, 1e-3f) << "the heading is kept";
        // Ends this flight, so that the next case does not share the scene with a torpedo still
        // running.
        torpedo->DeSpawn();
    }
}

TEST_F(Torpedoes, AnyDamageSinksItAndItSaysSoOnce) {
    // Exactly the one health point, a little more and vastly more: the outcome must not depend on
    // how far the damage exceeds the health.
    for (const uint32_t damage : {1u, 7u, 100000u}) {
        SCOPED_TRACE(damage);
        despawned.clear();
        Torpedo* torpedo = Fire({0.0f, -5.0f, 0.0f});
        ASSERT_NE(torpedo, nullptr);
        EXPECT_EQ(torpedo->CurrentHealthPoints(), 1);
        EXPECT_EQ(torpedo->BaseHealthPoints(), 1);
        int destroyed = 0;
        // The handle is kept in a local for the whole case, so the subscription lasts until the
        // torpedo itself drops it.
        kit::Disposable listener = torpedo->OnTorpedoDestroyed().Subscribe([&destroyed] { ++destroyed; });
        Run(1);
        Damage(torpedo, damage);
        EXPECT_EQ(DespawnCount(torpedo), 1) << "at once, inside the damage";
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(torpedo->OnTorpedoDestroyed().Empty()) << "the next flight starts without listeners";
        // One more frame shows that nothing left over from the sinking raises the event a second
        // time.
        Run(1);
        EXPECT_EQ(destroyed, 1);
    }
}

// The first flight is sunk by damage to leave the torpedo at zero health in the pool. The second
// spawn must return the same object with its health restored and its launched state cleared.
TEST_F(Torpedoes, AReusedTorpedoIsWholeAgainAndNoLongerLevelledByItsLastFlight) {
    Torpedo* torpedo = Fire({0.0f, -5.0f, 0.0f});
    ASSERT_NE(torpedo, nullptr);
    Damage(torpedo, 1);
    ASSERT_EQ(torpedo->CurrentHealthPoints(), 0);
    // Spawned without Fire, because Fire would launch it. At height 3 with no mission it is above
    // the surface line of 0, so a launched state surviving from the first flight would level it
    // and fail the pitch check below.
    Torpedo* again = dynamic_cast<Torpedo*>(world.Spawn("Torpedo", {0.0f, 3.0f, 0.0f}, {0.0f, 0.5f, 1.0f}));
    ASSERT_EQ(again, torpedo) << "the pool hands the same torpedo back";
    EXPECT_EQ(again->CurrentHealthPoints(), 1);
    Run(2);
    EXPECT_GT(std::min(again->transform()->eulerAngles().x, 360.0f - again->transform()->eulerAngles().x), 20.0f)
        << "not launched yet: no water-line check runs";
    again->DeSpawn();
}

// The same flight is run into an obstacle with a unit component and into one without. Both must
// end the torpedo once, but only the unit may produce a UnitHitSignal.
TEST_F(Torpedoes, AHitDespawnsItAndNamesTheUnitStruck) {
    struct Case {
        const char* name;
        bool unit;
    };
    for (const Case& c : {Case{"a ship", true}, Case{"a rock", false}}) {
        SCOPED_TRACE(c.name);
        despawned.clear();
        hits.clear();
        engine::GameObject* obstacle = c.unit ? Testing::MakeTestUnit("Ship", 1000)->gameObject()
                                              : engine::GameObject::Create("Rock");
        obstacle->transform()->SetPosition({0.0f, -5.0f, 3.0f});
        // The box is 1 deep and centred at z = 3, so its near face is at 2.5. At speed 10 the
        // torpedo gets there after about 15 frames, well within the 30 that are run.
        obstacle->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
        Torpedo* torpedo = Fire({0.0f, -5.0f, 0.0f});
        ASSERT_NE(torpedo, nullptr);
        int destroyed = 0;
        kit::Disposable listener = torpedo->OnTorpedoDestroyed().Subscribe([&destroyed] { ++destroyed; });
        Run(30);
        EXPECT_EQ(DespawnCount(torpedo), 1);
        EXPECT_EQ(destroyed, 1);
        if (c.unit) {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].Unit, obstacle->GetComponent<Units::CoreGameUnit>());
            EXPECT_EQ(hits[0].Torpedo, torpedo);
            EXPECT_EQ(obstacle->GetComponent<Testing::TestGameUnit>()->CurrentHealthPoints(), 1000 - 25)
                << "the hit's damage went first";
        } else {
            EXPECT_TRUE(hits.empty());
        }
        // Removed at once, so that the rock case does not find the ship still standing in the line
        // of fire.
        engine::Object::DestroyImmediate(obstacle);
    }
}

TEST_F(Torpedoes, DestroyingItDropsItsListenersWithoutCallingThem) {
    Torpedo* torpedo = Fire({0.0f, -5.0f, 0.0f});
    ASSERT_NE(torpedo, nullptr);
    int destroyed = 0;
    kit::Disposable listener = torpedo->OnTorpedoDestroyed().Subscribe([&destroyed] { ++destroyed; });
    // Unlike a sinking, this removes the game object from outside. The two frames that follow let
    // a deferred destruction take place before the counter is read.
    engine::Object::Destroy(torpedo->gameObject());
    Run(2);
    EXPECT_EQ(destroyed, 0);
}

// A torpedo runs on its water line wherever it rises to it: 0 at sea, 17.5
// under the surface in an underwater level. Every shipped ship's hull
// stands in both, or no torpedo of that kind of level could strike it.
TEST(ShippedShips, EveryHullReachesBothOfTheTorpedoesRunningDepths) {
    // The engine has to exist before its service can be asked for, and the assets path is set
    // before the prefab container is first requested, so that the prefabs come from the shipped
    // assets.
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    const std::shared_ptr<Units::UnitPrefabContainer> models = Units::UnitPrefabContainer::GetInstance();
    ASSERT_NE(models, nullptr);
    // Half the torpedo's body, and a frame's climb at full speed, to spare.
    constexpr float Margin = 1.0f;
    int ships = 0;
    for (const auto& entry : models->Entries()) {
        if (models->GetUnitProperties(entry.UnitType).NavigationSpace != Units::UnitNavigationSpace::Naval) {
            continue;
        }
        engine::GameObject* model = models->GetUnitPrefab(entry.UnitType);
        ASSERT_NE(model, nullptr) << entry.Prefab;
        auto* unit = model->GetComponent<Units::CoreGameUnit>();
        ASSERT_NE(unit, nullptr) << entry.Prefab;
        // Starting from the reversed infinities makes a unit without a solid collider fail both
        // expectations, instead of passing with a span of zero. Triggers are left out because they
        // are not part of the solid hull.
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        for (const engine::Collider* collider : unit->Colliders()) {
            if (collider != nullptr && !collider->isTrigger()) {
                low = std::min(low, collider->bounds().min().y);
                high = std::max(high, collider->bounds().max().y);
            }
        }
        EXPECT_LE(low, Torpedo::UnderwaterLevelWaterLine - Margin) << entry.Prefab << " reaches down to " << low;
        EXPECT_GE(high, Margin) << entry.Prefab << " stands up to " << high;
        ++ships;
    }
    // Without this, an empty container or one with no naval units would pass with nothing checked.
    EXPECT_GT(ships, 0);
}

// A ship pressed by a wreck or a rammer must not be pushed under the
// torpedoes' water line: every shipped ship's body keeps to the water.
TEST(ShippedShips, EveryShipsBodyKeepsToTheWater) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    const std::shared_ptr<Units::UnitPrefabContainer> models = Units::UnitPrefabContainer::GetInstance();
    ASSERT_NE(models, nullptr);
    int ships = 0;
    for (const auto& entry : models->Entries()) {
        if (models->GetUnitProperties(entry.UnitType).NavigationSpace != Units::UnitNavigationSpace::Naval) {
            continue;
        }
        engine::GameObject* model = models->GetUnitPrefab(entry.UnitType);
        ASSERT_NE(model, nullptr) << entry.Prefab;
        auto* body = model->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << entry.Prefab;
        // Compared for equality, so the vertical position must be the one thing frozen: a body
        // that also locks a rotation or another axis fails as well.
        EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezePositionY) << entry.Prefab;
        ++ships;
    }
    EXPECT_GT(ships, 0);
}

} // namespace
} // namespace Game::Weapons::Torpedo_test
