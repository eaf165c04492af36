#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/behaviours/PointOfImpact.h"
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/signals/SignalBus.h"

namespace Game::HitReactionsPlay_test {
namespace {

using testing::MissionPlayRig;

template <class T> std::vector<T*> UnitsWith(MissionPlayRig&) {
    std::vector<T*> found;
    if (auto* units = MissionPlayRig::Find<Units::UnitsContainer>(Core::SceneContextType::Mission)) {
        for (Units::CoreGameUnit* unit : units->AllUnits()) {
            if (T* part = unit ? unit->GetComponent<T>() : nullptr) {
                found.push_back(part);
            }
        }
    }
    return found;
}

// A whole mission on the shipped test level of one cargo tanker broadside
// ahead: the player's torpedo strikes its hull, the ship heels from the
// contact and throws its deck cargo, whose pieces report their loss in the
// water, and once sunk it dives.
TEST(HitReactionsPlay, ATorpedoHitHeelsTheCargoShipThrowsItsCargoAndItDives) {
    MissionPlayRig rig(LevelIdentifier(901, LevelType::Regular), 2);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    std::vector<Units::PointOfImpact*> ships = UnitsWith<Units::PointOfImpact>(rig);
    ASSERT_EQ(ships.size(), 1u);
    Units::PointOfImpact* ship = ships[0];
    auto* cargo = ship->GetComponentInChildren<Units::ShipDeckCargoHandler>(true);
    ASSERT_NE(cargo, nullptr);
    int lost = 0;
    kit::Disposable listening =
        rig.MissionBus()->Subscribe<CoreSignals::CargoDestroyedSignal>([&lost] { ++lost; });

    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([&] { return ship->SideLurch() != 0.0f; }, 60 * 40)) << rig.Problems();
    int thrown = 0;
    for (engine::Rigidbody* piece : cargo->RigidBodies()) {
        thrown += piece->isKinematic() ? 0 : 1;
    }
    EXPECT_GT(thrown, 0) << "the hit reached the cargo before it sank the ship";
    EXPECT_TRUE(cargo->IsFlightRunning());
    ASSERT_TRUE(rig.StepUntil([&] { return ship->IsSinking(); }, 60)) << rig.Problems();
    const float afloat = ship->transform()->position().y;
    rig.StepSeconds(8.0);
    EXPECT_GT(lost, thrown) << "the pieces in the water and the containers' landings";
    EXPECT_LT(ship->transform()->position().y, afloat - 1.0f);
}

// The shipped level of cargo, crew and paratroopers: the player's first shot
// reveals it, and the paratrooper plane's first sweep comes down on the
// port's marked deck.
TEST(HitReactionsPlay, TheFirstShotOfLevel20BringsParatroopersDownOnThePort) {
    MissionPlayRig rig(LevelIdentifier(20, LevelType::Regular), 12);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    rig.StepSeconds(3.0);
    EXPECT_TRUE(UnitsWith<Units::ParatrooperView>(rig).empty());
    rig.PressFire();
    rig.StepSeconds(1.0);
    std::vector<Units::ParatrooperView*> troopers = UnitsWith<Units::ParatrooperView>(rig);
    ASSERT_FALSE(troopers.empty()) << rig.Problems();
    Units::ParatrooperView* first = troopers[0];
    ASSERT_TRUE(rig.StepUntil([&] { return first->IsLanded(); }, 60 * 60)) << rig.Problems();
    rig.Step(2);
    ASSERT_NE(first->transform()->parent(), nullptr);
    EXPECT_NE(first->transform()->parent()->GetComponent<Units::LandingColliderMarker>(), nullptr);
}

} // namespace
} // namespace Game::HitReactionsPlay_test
