/*
 * Runs units through a real engine, tick by tick, to pin down when and how often they register
 * with the battle world. The fixture publishes a mission container whose bootstrap has no world
 * until a test sets one, so each test chooses whether the unit or the world comes first. The last
 * two tests cover CoreGameUnit itself: its behaviour event and its damaging check.
 */
#include "game/battle/units/world/UnitToEcs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/testing/TestUnits.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/ecs/World.h"

namespace Game::Units::UnitToEcs_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// Notes the frame its entity was made in.
class CountingUnit : public CoreGameUnit {
public:
    // Replaces the unit's own injection, so these tests see the call and its frame without any
    // entities being made.
    void InjectToEcs(GameBootstrap&) override {
        ++injections;
        if (outside) {
            ++*outside;
        }
        frame = engine::Engine::Current()->GetTime().frameCount;
    }
    int injections = 0;
    // Counts past the unit's destruction.
    int* outside = nullptr;
    int64_t frame = -1;
};

// A mission container that holds the scene's battle world.
class UnitRegistration : public ::testing::Test {
protected:
    UnitRegistration() {
        bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>();
        mission.BindInstance(*bootstrap);
        mission.Start();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
    }
    // The destructor body runs before the members are destroyed, so the container is withdrawn
    // while it still exists.
    ~UnitRegistration() override { Core::PKSceneContext::RemoveContainer(mission); }

    CountingUnit* Spawn() { return engine::GameObject::Create("Unit")->AddComponent<CountingUnit>(); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
    int64_t Frame() { return engine.GetTime().frameCount; }

    // Declared first, so it exists before the constructor creates the bootstrap object and is
    // destroyed after the container.
    engine::Engine engine;
    kit::DiContainer mission{"Mission"};
    GameBootstrap* bootstrap = nullptr;
};

TEST_F(UnitRegistration, WaitsForTheWorldAndRegistersOnce) {
    CountingUnit* unit = Spawn();
    Ticks(3);
    EXPECT_EQ(unit->injections, 0) << "no world yet";

    bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
    Ticks(1);
    EXPECT_EQ(unit->injections, 1);
    // The waiting coroutine sees the world in the very next tick, with no extra frame of delay.
    EXPECT_EQ(unit->frame, Frame());

    unit->gameObject()->SetActive(false);
    Ticks(1);
    unit->gameObject()->SetActive(true);
    Ticks(3);
    EXPECT_EQ(unit->injections, 1) << "switching a unit off and on does not register it again";
    EXPECT_TRUE(unit->IsRegisteredInEcs());
}

TEST_F(UnitRegistration, AUnitOfALoadedLevelRegistersOnItsFirstFrame) {
    bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
    CountingUnit* unit = Spawn();
    Ticks(1);
    EXPECT_EQ(unit->injections, 1);
    EXPECT_EQ(unit->frame, 1);
}

TEST_F(UnitRegistration, AUnitDestroyedWhileWaitingNeverRegisters) {
    int injections = 0;
    CountingUnit* unit = Spawn();
    // The unit itself may not be read after its destruction, so the count goes to a local that
    // outlives it.
    unit->outside = &injections;
    Ticks(2);
    engine::Object::Destroy(unit->gameObject());
    Ticks(1);
    bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
    kit::LogCapture log;
    // Several ticks with a world present give a wait that was not cancelled the chance to show
    // itself.
    Ticks(3);
    EXPECT_EQ(injections, 0);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(UnitRegistrationWithoutMission, IsOneLoggedErrorAndNoEntity) {
    engine::Engine engine;
    kit::LogCapture log;
    auto* unit = engine::GameObject::Create("Lost unit")->AddComponent<CountingUnit>();
    engine.Tick(Dt);
    // The second tick shows that the failed lookup is neither retried nor logged again.
    engine.Tick(Dt);
    EXPECT_EQ(unit->injections, 0);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Unit Lost unit cannot enter the battle world"));
}

TEST(CoreGameUnit, BehaviourSetterTellsOnlyChanges) {
    engine::Engine engine;
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<CoreGameUnit>();
    std::vector<UnitBehaviour> previous;
    Core::ObservableEvent<BehaviourTypeChange>::Handler handler = [&](const BehaviourTypeChange& c) {
        EXPECT_EQ(c.Unit, unit);
        previous.push_back(c.Previous);
    };
    unit->OnBehaviourTypeChanged() += handler;

    unit->SetUnitBehaviour(UnitBehaviour::Enemy);
    unit->SetUnitBehaviour(UnitBehaviour::Friendly);
    unit->SetUnitBehaviour(UnitBehaviour::Friendly);

    // Three calls leave one entry: the first sets the Enemy value the unit already has, the second
    // changes it to Friendly and reports Enemy as previous, and the third repeats Friendly.
    EXPECT_EQ(previous, std::vector<UnitBehaviour>{UnitBehaviour::Enemy});
    EXPECT_EQ(unit->GetUnitBehaviour(), UnitBehaviour::Friendly);
}

TEST(CoreGameUnit, OutsideTheRunningGameAUnitWithGunsIsDamagingAndTheAnswerIsLazy) {
    engine::Engine engine;
    ASSERT_TRUE(CoreGameUnit::IsShootBackFeatureActive()) << "no configuration exists here";
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<CoreGameUnit>();

    EXPECT_FALSE(unit->GetIfTheShipIsDamaging());
    EXPECT_FALSE(unit->IsDamaging);
    unit->gameObject()->AddComponent<testing::TestEnemyGuns>();
    // The earlier false answer must not be kept as final: guns added after it still count at the
    // next call.
    EXPECT_TRUE(unit->GetIfTheShipIsDamaging()) << "looked again";
    EXPECT_TRUE(unit->GetProperties().IsDamaging);
}

} // namespace
} // namespace Game::Units::UnitToEcs_test
