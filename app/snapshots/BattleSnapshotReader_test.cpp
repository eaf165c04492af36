/*
 * Runs a real level in a mission world and checks that what BattleSnapshotReader reports matches
 * the live objects. The fixture builds the mission, Load asks for the level over the signal bus
 * and Sail ticks the engine so that ships can move and find paths. Each test loads before it
 * sails, and reads through the same view of the rig's engine. One test also draws the snapshot,
 * tying the reader's coordinates to the drawer's pixels.
 */
#include "app/snapshots/BattleSnapshotReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/BattleView.h"
#include "app/snapshots/SnapshotDrawer.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "kit/signals/SignalBus.h"

namespace app::BattleSnapshotReader_test {
namespace {

using Game::Units::CoreGameUnit;
using Game::Units::UnitBehaviour;

// One frame at 60 a second, so Sail(30) runs half a second of battle and Sail(180) three seconds.
constexpr float Dt = 1.0f / 60.0f;

// Every tanker starts with a yaw of 90 degrees, whatever its first move point. An empty list of
// points makes a ship with no route.
Game::LevelUnitConfig Tanker(engine::Vector3 position, std::vector<engine::Vector3> movePoints) {
    Game::LevelUnitConfig unit;
    unit.Type = Game::UnitType::Tanker;
    unit.TransformData = Game::LevelSystem::TransformData(position, engine::Vector3(0.0f, 90.0f, 0.0f));
    unit.MovePoints = std::move(movePoints);
    return unit;
}

// A real level in the battle world: two tankers sailing, one standing.
class LiveBattle : public ::testing::Test {
protected:
    LiveBattle() {
        Game::LevelConfig level;
        level.DesignId = 7;
        level.LevelType = Game::LevelType::Regular;
        level.EnvironmentType = Game::LevelEnvironmentType::Regular;
        level.UnitSpeedModifier = 1.0f;
        level.InitialCameraPosition = {20.0f, 0.0f, 200.0f};
        // The first two ships begin on their own first move point; the third has none, so its
        // route must read back empty.
        level.Units = {
            Tanker({-100, 0, 300}, {{-100, 0, 300}, {250, 0, 300}}),
            Tanker({0, 0, 500}, {{0, 0, 500}, {-300, 0, 650}}),
            Tanker({50, 0, 400}, {}),
        };
        // Taken before the level is moved into the runtime config on the next line, after which
        // the local level must not be relied on.
        const Game::LevelIdentifier id = level.Identifier();
        auto runtime = std::make_shared<Game::LevelRuntimeConfig>(id, std::move(level));
        mission =
            std::make_shared<Game::MissionConfig>(Game::Core::MissionProgressType::Regular, 5,
                                                  std::vector<std::shared_ptr<Game::LevelRuntimeConfig>>{runtime});
    }

    void Load() { rig.bus->Fire(Game::LevelLoadRequestSignal(mission->GetCurrentChunk(), false)); }
    void Sail(int frames) {
        for (int i = 0; i < frames; ++i) {
            rig.engine.Tick(Dt);
        }
    }

    // Declared before the view, which is built from the rig's engine. Members are built in this
    // order and destroyed in reverse, so the engine outlives the view.
    Game::Units::testing::MissionWorldRig rig;
    BattleView view{rig.engine};
    std::shared_ptr<Game::MissionConfig> mission;
};

// Covers both ends of a level's life: nothing before the load, a snapshot while it runs, and
// nothing again after the unload request and one more tick.
TEST_F(LiveBattle, NothingIsReadBetweenLevels) {
    EXPECT_FALSE(BattleSnapshotReader::Read(view).has_value());
    Load();
    Sail(30);
    EXPECT_TRUE(BattleSnapshotReader::Read(view).has_value());
    rig.bus->Fire(Game::LevelUnloadRequestSignal(false));
    rig.engine.Tick(Dt);
    EXPECT_FALSE(BattleSnapshotReader::Read(view).has_value()) << "the level went";
}

TEST_F(LiveBattle, ReadsTheShipsWithTheirSidesFootprintsRoutesAndPaths) {
    Load();
    auto& units = rig.mission->Resolve<Game::Units::UnitsContainer>();
    ASSERT_EQ(units.AllUnits().size(), 3u);
    // Kept as a pointer, not an index, because the change of side below reorders the container.
    CoreGameUnit* friendly = units.AllUnits()[1];
    friendly->SetUnitBehaviour(UnitBehaviour::Friendly);
    // Three seconds of sailing, so that the ships have left their starting state and path finding
    // has had time to answer.
    Sail(180);

    const std::optional<BattleSnapshot> snapshot = BattleSnapshotReader::Read(view);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->area, rig.bootstrap->QuadTree()->Bounds());
    EXPECT_FALSE(snapshot->vehicle.has_value()) << "this world has no player";
    EXPECT_TRUE(snapshot->projectiles.empty());
    // An assertion rather than an expectation, since the loop below indexes three marks.
    ASSERT_EQ(snapshot->units.size(), 3u);

    int withPaths = 0;
    const SnapshotDrawer drawer(snapshot->area);
    const Raster picture = drawer.Draw(*snapshot);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // In the container's order (a unit that changed sides moved to its end).
        CoreGameUnit* unit = units.AllUnits()[i];
        // Pairing by index works only while the reader keeps the view's order and drops no unit;
        // an inactive ship would shift the marks after it.
        const BattleSnapshot::Unit& mark = snapshot->units[i];
        const BattleSnapshot::Side side =
            unit == friendly ? BattleSnapshot::Side::PlayerSide : BattleSnapshot::Side::Enemy;
        EXPECT_EQ(mark.side, side);
        EXPECT_EQ(mark.route.size(), unit->MovePoints.size());

        // The footprint is the hull, centred on the ship and lying along its
        // heading: its long side points where the ship's bow does.
        const engine::Vector3 position = unit->Transform()->position();
        // Corners 0 and 2 are the upper left and lower right, so their midpoint is the centre of
        // the box whatever its rotation.
        const engine::Vector2 centre = (mark.footprint[0] + mark.footprint[2]) * 0.5f;
        EXPECT_NEAR(centre.x, position.x, 0.75f);
        EXPECT_NEAR(centre.y, position.z, 0.75f);
        const engine::Rect hull = dynamic_cast<Game::Units::ShipGameUnit*>(unit)->BoundsRect();
        // From the upper left corner to the lower left, which is the side as long as the hull's
        // height. Changing the corner order in the reader would make this measure the width or a
        // diagonal.
        const engine::Vector2 along = mark.footprint[3] - mark.footprint[0];
        EXPECT_NEAR(std::hypot(along.x, along.y), hull.height, 1.5f);
        const engine::Vector3 bow = unit->Transform()->forward();
        const float cosine = (along.x * bow.x + along.y * bow.z) / std::hypot(along.x, along.y);
        // The absolute value accepts an edge that runs from bow to stern as well as the reverse. A
        // cosine of 0.99 allows about 8 degrees between hull and heading.
        EXPECT_GT(std::fabs(cosine), 0.99f);

        // Only a count is kept, because the standing tanker has no move points and a path is not
        // required of each ship.
        withPaths += mark.path.empty() ? 0 : 1;

        // In the picture the ship's place has its side's colour.
        const engine::Vector2 at = drawer.ToPixels(centre);
        // Samples the pixel at the footprint's centre, so it fails if the reader and the drawer
        // disagree about the axes, or if something else is painted over the ship's middle.
        EXPECT_EQ(picture.At(static_cast<int>(at.x), static_cast<int>(at.y)), SnapshotDrawer::SideColour(side));
    }
    EXPECT_GT(withPaths, 0) << "the sailing ships found their paths";
}

TEST_F(LiveBattle, ReadsTheProjectilesInFlightWithTheirHeading) {
    Load();
    Sail(30);
    auto* flying = engine::GameObject::Create("Flying")->AddComponent<Game::Weapons::Torpedo>();
    auto* flyingBody = flying->gameObject()->AddComponent<engine::Rigidbody>();
    flying->rigidbody = flyingBody;
    // The height of -1 must vanish in the snapshot, leaving the ground position (30, 250).
    flying->transform()->SetPosition({30.0f, -1.0f, 250.0f});
    flyingBody->SetIsKinematic(false);
    // Gravity is off and no tick runs between this setup and the read, so position and velocity
    // are still exactly those set here.
    flyingBody->SetUseGravity(false);
    flyingBody->SetVelocity({0.0f, 0.0f, -12.0f});
    // One still in its gun: kinematic, so not in flight.
    auto* waiting = engine::GameObject::Create("Waiting")->AddComponent<Game::Weapons::Torpedo>();
    auto* waitingBody = waiting->gameObject()->AddComponent<engine::Rigidbody>();
    waiting->rigidbody = waitingBody;
    waitingBody->SetIsKinematic(true);

    const std::optional<BattleSnapshot> snapshot = BattleSnapshotReader::Read(view);
    ASSERT_TRUE(snapshot.has_value());
    // Both torpedoes exist in the scene, so a count of one shows that the kinematic one was
    // skipped.
    ASSERT_EQ(snapshot->projectiles.size(), 1u);
    EXPECT_EQ(snapshot->projectiles[0].position, engine::Vector2(30.0f, 250.0f));
    // The velocity (0, 0, -12) flattens to (0, -12) and is divided by its length of 12, which is
    // exact in floating point, so plain equality will do.
    EXPECT_EQ(snapshot->projectiles[0].heading, engine::Vector2(0.0f, -1.0f)) << "running south";
    engine::Object::Destroy(flying->gameObject());
    engine::Object::Destroy(waiting->gameObject());
    rig.engine.Tick(Dt);
}

} // namespace
} // namespace app::BattleSnapshotReader_test
