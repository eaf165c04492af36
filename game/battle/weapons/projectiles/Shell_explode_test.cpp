#include "game/battle/weapons/projectiles/Shell_explode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Flak shells of 40 damage in a mission, and units of 100 health standing
// on the units' layer where a case puts them.
class FlakShells : public ::testing::Test {
protected:
    FlakShells() {
        Core::PhysicsLayers::Apply(engine);
        world.AddRound<Shell_explode>("Flak", 0.0f, 40, 0.0f, 30.0f);
        world.AddRound<Shell_explode>("FastFlak", 30.0f, 40, 0.0f, 30.0f);
        world.Start();
        subscription = world.Bus().Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); });
    }

    Testing::TestGameUnit* Unit(const std::string& name, engine::Vector3 position, bool plane = false) {
        Testing::TestGameUnit* unit = Testing::MakeTestUnit(name, 100);
        unit->CoreGameUnit()->SetAuthoredValues(plane ? UnitType::Plane1 : UnitType::Destroyer,
                                                Units::UnitBehaviour::Enemy,
                                                plane ? Units::UnitNavigationSpace::Aerial
                                                      : Units::UnitNavigationSpace::Naval,
                                                false);
        unit->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(2.0f);
        unit->gameObject()->SetLayer(Core::PhysicsLayers::Ship);
        unit->transform()->SetPosition(position);
        return unit;
    }

    Shell_explode* Fire(const std::string& kind, engine::Vector3 position) {
        auto* shell = dynamic_cast<Shell_explode*>(world.Spawn(kind, position));
        EXPECT_NE(shell, nullptr);
        if (shell != nullptr) {
            shell->Launch();
        }
        return shell;
    }

    bool Despawned(const Shell_explode* shell) const {
        return std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(shell)) > 0;
    }

    void Run(double seconds) { engine.Run(static_cast<int>(seconds / kStep + 0.5), kStep); }

    engine::Engine engine;
    Testing::ProjectileMission world;
    kit::Disposable subscription;
    std::vector<const IBlueprintObject*> despawned;
};

TEST_F(FlakShells, ShipsAloneDoNotSetTheFuseOffButTheTimerDamagesEveryoneInReach) {
    Testing::TestGameUnit* near = Unit("Near", {10.0f, 0.0f, 0.0f});
    Testing::TestGameUnit* far = Unit("Far", {60.0f, 0.0f, 0.0f});
    Shell_explode* shell = Fire("Flak", {0.0f, 0.0f, 0.0f});
    Run(4.0);
    EXPECT_FALSE(shell->HasExploded()) << "only ships within the radius";
    EXPECT_EQ(near->CurrentHealthPoints(), 100);
    Run(1.2);
    EXPECT_TRUE(shell->HasExploded()) << "5 s after the launch";
    EXPECT_EQ(near->CurrentHealthPoints(), 60) << "ships in the radius are hit too";
    EXPECT_EQ(far->CurrentHealthPoints(), 100) << "outside the radius of " << shell->Radius();
    Run(0.1);
    EXPECT_TRUE(Despawned(shell));
}

TEST_F(FlakShells, APlaneWithinTheRadiusExplodesItOnceAndEveryTargetIsHitOnce) {
    Testing::TestGameUnit* ship = Unit("Ship", {5.0f, 0.0f, 0.0f});
    Shell_explode* shell = Fire("Flak", {0.0f, 0.0f, 0.0f});
    Run(0.5);
    EXPECT_FALSE(shell->HasExploded());
    Testing::TestGameUnit* plane = Unit("Plane", {0.0f, 20.0f, 0.0f}, true);
    Run(0.05);
    EXPECT_TRUE(shell->HasExploded());
    EXPECT_EQ(plane->CurrentHealthPoints(), 60);
    EXPECT_EQ(ship->CurrentHealthPoints(), 60);
    Run(6.0);
    EXPECT_EQ(plane->CurrentHealthPoints(), 60) << "neither the fuse nor the timer goes off again";
    EXPECT_EQ(ship->CurrentHealthPoints(), 60);
    EXPECT_TRUE(Despawned(shell));
}

TEST_F(FlakShells, AShellThatStrikesAShipExplodesAndHitsItOnce) {
    Testing::TestGameUnit* ship = Unit("Ship", {0.0f, 0.0f, 40.0f});
    Testing::TestGameUnit* beside = Unit("Beside", {15.0f, 0.0f, 40.0f});
    Shell_explode* shell = Fire("FastFlak", {0.0f, 0.0f, 0.0f});
    Run(2.0);
    EXPECT_TRUE(shell->HasExploded()) << "it struck the ship after about 1.3 s";
    EXPECT_EQ(ship->CurrentHealthPoints(), 60) << "once, by the explosion";
    EXPECT_EQ(beside->CurrentHealthPoints(), 60);
    EXPECT_TRUE(Despawned(shell));
}

} // namespace
} // namespace Game::Weapons
