#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/units/behaviours/CrewSpawnerView.h"
#include "game/battle/units/behaviours/ParatrooperController.h"
#include "game/battle/units/behaviours/ParatrooperHitbox.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/behaviours/PlaneHitWater.h"
#include "game/battle/units/behaviours/PointOfImpact.h"
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"
#include "game/battle/units/behaviours/testing/ParatrooperRig.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "kit/core/Log.h"

namespace Game::Units::ShippedHitReactions_test {
namespace {

using testing::ParatrooperRig;

// The shipped level of cargo, crew and paratroopers, spawned from the
// shipped models: three ships (every one heels and sinks; the cargo ship
// carries deck cargo and containers, the transport a crew), the landing
// port with its marked deck and the paratrooper plane, which ends in the
// water and carries its paratroopers.
TEST(ShippedHitReactions, Level20HasCargoCrewParatroopersAndALandingSpot) {
    kit::LogCapture log;
    ParatrooperRig rig({}, false);
    ASSERT_TRUE(rig.Load(LevelIdentifier(20, LevelType::Regular)));
    EXPECT_EQ(rig.units->TotalEnemyShips(), 3);
    EXPECT_EQ(rig.UnitsWith<PointOfImpact>().size(), 3u);

    const std::vector<Ship*> ships = rig.UnitsWith<Ship>();
    int cargoShips = 0;
    int crewShips = 0;
    for (Ship* ship : ships) {
        if (auto* cargo = ship->GetComponentInChildren<ShipDeckCargoHandler>(true)) {
            ++cargoShips;
            EXPECT_GT(cargo->RigidBodies().size(), 0u);
            EXPECT_TRUE(cargo->Params().ImpactRange > 0.0f && cargo->Params().ImpactPower > 0.0f);
            for (engine::Rigidbody* piece : cargo->RigidBodies()) {
                EXPECT_TRUE(piece->isKinematic()) << "waiting on the deck";
            }
        }
        if (auto* crew = ship->GetComponentInChildren<CrewSpawnerView>(true)) {
            ++crewShips;
            EXPECT_EQ(crew->CrewObjects().size(), 8u);
            EXPECT_FALSE(crew->gameObject()->activeInHierarchy()) << "until the ship's fire shows it";
        }
    }
    EXPECT_EQ(cargoShips, 1);
    EXPECT_EQ(crewShips, 1);

    int spots = 0;
    for (CoreGameUnit* unit : rig.units->AllUnits()) {
        if (unit->IsLandingSpot()) {
            ++spots;
            EXPECT_NE(unit->GetComponentInChildren<LandingColliderMarker>(), nullptr);
        }
    }
    EXPECT_EQ(spots, 1);
    const std::vector<PlaneGameUnit*> planes = rig.UnitsWith<PlaneGameUnit>();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_NE(planes[0]->GetComponent<PlaneHitWater>(), nullptr);
    ASSERT_NE(planes[0]->GetComponent<ParatrooperController>(), nullptr);
    EXPECT_GT(planes[0]->GetComponent<ParatrooperController>()->Params().TroopCountPerSweep, 0);
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Played: the plane starts dropping at the player's first shot, and its
// paratroopers, each with its body and parachute boxes, come down on the
// port's marked deck.
TEST(ShippedHitReactions, Level20sParatroopersLandOnThePort) {
    ParatrooperRig rig({}, false);
    ASSERT_TRUE(rig.Load(LevelIdentifier(20, LevelType::Regular)));
    rig.Start();
    rig.Seconds(2.0f);
    EXPECT_TRUE(rig.dropped.empty());
    rig.Shot();
    rig.Seconds(1.0f);
    std::vector<ParatrooperView*> troopers = rig.UnitsWith<ParatrooperView>();
    ASSERT_FALSE(troopers.empty());
    ParatrooperView* first = troopers[0];
    const std::vector<ParatrooperHitbox*> boxes = first->GetComponentsInChildren<ParatrooperHitbox>(true);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0]->HitBoxType(), boxes[1]->HitBoxType());
    ASSERT_NE(first->LandingTarget(), nullptr);
    rig.UntilLanded(*first, 90.0f);
    ASSERT_TRUE(first->IsLanded());
    rig.Ticks(2);
    ASSERT_NE(first->transform()->parent(), nullptr);
    EXPECT_NE(first->transform()->parent()->GetComponent<LandingColliderMarker>(), nullptr);
}

} // namespace
} // namespace Game::Units::ShippedHitReactions_test
