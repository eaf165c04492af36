#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/HitWaterView.h"
#include "game/battle/units/behaviours/testing/HitReactionRig.h"

namespace Game::Units::ShipDeckCargoHandler_test {
namespace {

using testing::HitReactionRig;

// Counts how often its object is switched on.
class EnableCounter : public engine::MonoBehaviour {
public:
    int count = 0;

protected:
    void OnEnable() override { ++count; }
};

// A cargo ship with pieces on its deck (height 8) around the point 20
// forward, range 12, impulse 100, every piece weighing 2; optionally two
// containers of the scripted flight.
UnitModelData CargoShip(std::vector<engine::Vector3> pieces, bool containers = false) {
    UnitModelData data = HitReactionRig::ShipModel();
    data.DeckCargo.HasCargoOnDeck = true;
    data.DeckCargo.ImpactPower = 100.0f;
    data.DeckCargo.ImpactRange = 12.0f;
    data.DeckCargo.MassMin = 2.0f;
    data.DeckCargo.MassMax = 2.0f;
    data.DeckCargo.Pieces = std::move(pieces);
    if (containers) {
        // The flight's tests count the containers' reports alone.
        data.DeckCargo.WaterLevelYPos = -1000.0f;
        data.DeckCargo.UseSequentialAnims = true;
        data.DeckCargo.Containers = {{4.0f, 8.0f, -20.0f}, {-4.0f, 8.0f, -30.0f}};
    }
    return data;
}

struct CargoRig : HitReactionRig {
    ShipDeckCargoHandler* cargo = nullptr;
    explicit CargoRig(const UnitModelData& data) : HitReactionRig(data) {
        cargo = root->GetComponentInChildren<ShipDeckCargoHandler>();
    }
    engine::Rigidbody* Piece(size_t i) const { return cargo->RigidBodies().at(i); }
    engine::Transform* Container(const char* name) const {
        return cargo->transform()->Find(name);
    }
};

struct PieceCase {
    std::string name;
    engine::Vector3 piece;
    bool thrown;
    // Metres per second across (x) and along (z) after the impulse.
    float speedX;
    float speedZ;
};

// Pieces are chosen by their distance to the point of the hull's middle
// plane at the hit's height and length, not to the hit itself, so a hit on
// either side throws the same pieces the same way; the push falls off with
// the distance, to nothing at the range itself, where a piece is still
// thrown (dynamic and spinning).
class ThrownPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ThrownPieces, AreThoseByTheMiddlePlanePointWithTheirPush) {
    const PieceCase& c = GetParam();
    for (float side : {9.0f, -9.0f}) {
        SCOPED_TRACE(side > 0.0f ? "hit on the right" : "hit on the left");
        CargoRig rig(CargoShip({c.piece}));
        engine::Rigidbody* piece = rig.Piece(0);
        rig.cargo->ImpactCargo(rig.root->transform()->TransformPoint({side, 8.0f, 20.0f}));
        rig.Ticks(3);
        EXPECT_EQ(!piece->isKinematic(), c.thrown);
        if (!c.thrown) {
            continue;
        }
        EXPECT_EQ(piece->mass(), 2.0f);
        EXPECT_NEAR(piece->velocity().x, c.speedX, 1e-3f);
        EXPECT_NEAR(piece->velocity().z, c.speedZ, 1e-3f);
        EXPECT_GT(glm::length(piece->angularVelocity()), 0.1f) << "it tumbles";
        EXPECT_TRUE(piece->GetComponent<HitWaterView>()->IsChecking());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ThrownPieces,
    ::testing::Values(PieceCase{"AtTheCentreWithNoDirection", {0, 8, 20}, true, 0.0f, 0.0f},
                      PieceCase{"ThreeToTheRight", {3, 8, 20}, true, 37.5f, 0.0f},
                      PieceCase{"ThreeToTheLeft", {-3, 8, 20}, true, -37.5f, 0.0f},
                      PieceCase{"SixForward", {0, 8, 26}, true, 0.0f, 25.0f},
                      PieceCase{"AtTheRangeWithNoPush", {0, 8, 32}, true, 0.0f, 0.0f},
                      PieceCase{"JustOutOfRange", {0, 8, 32.5f}, false, 0.0f, 0.0f},
                      PieceCase{"NearTheHitButFarFromTheMiddle", {9, 8, 11}, false, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

// A range of nothing reaches only a piece at the very centre, which has no
// direction to go: it is thrown without a push (no division by the range).
TEST(ThrownPieces, ARangeOfNothingThrowsOnlyThePieceAtTheCentreWithoutAPush) {
    UnitModelData data = CargoShip({{0, 8, 20}, {1, 8, 20}});
    data.DeckCargo.ImpactRange = 0.0f;
    CargoRig rig(data);
    rig.cargo->ImpactCargo(rig.OnHull(9, 20) + engine::Vector3(0.0f, 6.0f, 0.0f));
    rig.Ticks(3);
    EXPECT_FALSE(rig.Piece(0)->isKinematic());
    EXPECT_TRUE(rig.Piece(1)->isKinematic());
    EXPECT_EQ(rig.Piece(0)->velocity().x, 0.0f);
    EXPECT_EQ(rig.Piece(0)->velocity().z, 0.0f);
}

// An impact that reaches no piece ends there: no scripted flight either;
// one that reaches a piece starts it, and the impact effect shows again.
TEST(ScriptedFlight, StartsOnlyWithAPieceInRange) {
    CargoRig rig(CargoShip({{0, 8, 20}}, true));
    auto* feedback = rig.cargo->transform()->Find("ImpactFeedback")->gameObject();
    auto* shows = feedback->AddComponent<EnableCounter>();
    engine::Transform* container = rig.Container("Container1");
    const engine::Vector3 before = container->localPosition();

    rig.cargo->ImpactCargo(rig.OnHull(9, -40));
    rig.Seconds(1.0f);
    EXPECT_FALSE(rig.cargo->IsFlightRunning());
    EXPECT_EQ(container->localPosition(), before);
    EXPECT_EQ(shows->count, 1);

    rig.cargo->ImpactCargo(rig.OnHull(9, 20));
    EXPECT_TRUE(rig.cargo->IsFlightRunning());
    EXPECT_EQ(shows->count, 2);
}

// Each container flies its arc once and reports its loss where it lands
// (4 below the water), with its splash; a second later every container is
// off and back where it stood.
TEST(ScriptedFlight, ThrowsEachContainerOnceAndPutsThemBack) {
    CargoRig rig(CargoShip({{0, 8, 20}}, true));
    engine::Transform* first = rig.Container("Container1");
    engine::Transform* second = rig.Container("Container2");
    const engine::Vector3 firstBefore = first->localPosition();
    const engine::Vector3 secondBefore = second->localPosition();
    rig.cargo->ImpactCargo(rig.OnHull(9, 20));
    rig.Seconds(4.2f);
    ASSERT_EQ(rig.cargoLost.size(), 2u);
    for (const engine::Vector3& at : rig.cargoLost) {
        EXPECT_NEAR(at.y, -4.0f, 1e-3f);
    }
    EXPECT_TRUE(first->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(rig.cargo->IsFlightRunning());
    rig.Seconds(1.0f);
    EXPECT_FALSE(rig.cargo->IsFlightRunning());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(first->localPosition(), firstBefore);
    EXPECT_EQ(second->localPosition(), secondBefore);
}

// A second impact during the flight shows the impact effect again but does
// not start the flight again; it reads the containers where they fly now,
// and those are the places the flight's end puts them back to.
TEST(ScriptedFlight, ASecondImpactMidFlightRestartsTheEffectAndKeepsTheMidFlightPlaces) {
    CargoRig rig(CargoShip({{0, 8, 20}}, true));
    auto* shows = rig.cargo->transform()->Find("ImpactFeedback")->gameObject()->AddComponent<EnableCounter>();
    engine::Transform* first = rig.Container("Container1");
    const engine::Vector3 onDeck = first->localPosition();
    rig.cargo->ImpactCargo(rig.OnHull(9, 20));
    rig.Seconds(1.0f);
    const engine::Vector3 midFlight = first->localPosition();
    ASSERT_GT(glm::length(midFlight - onDeck), 1.0f);

    rig.cargo->ImpactCargo(rig.OnHull(-9, 20));
    EXPECT_EQ(shows->count, 2);
    ASSERT_EQ(rig.cargo->CachedPositions().size(), 2u);
    EXPECT_EQ(rig.cargo->CachedPositions()[0], midFlight);
    rig.Seconds(4.5f);
    ASSERT_FALSE(rig.cargo->IsFlightRunning());
    EXPECT_EQ(first->localPosition(), midFlight);
    EXPECT_EQ(rig.cargoLost.size(), 2u) << "one flight: each container lands once";
}

// Torpedo hits pass to the cargo only while the ship is afloat and its
// model says it carries cargo.
TEST(CargoReaction, OnlyWhileTheShipSailsAndCarriesCargo) {
    struct Case {
        const char* what;
        bool hasCargo;
        bool stopped;
        bool thrown;
    };
    for (const Case& c : {Case{"afloat with cargo", true, false, true}, Case{"stopped", true, true, false},
                          Case{"no cargo on deck", false, false, false}}) {
        SCOPED_TRACE(c.what);
        UnitModelData data = CargoShip({{0, 8, 20}});
        data.DeckCargo.HasCargoOnDeck = c.hasCargo;
        CargoRig rig(data);
        if (c.stopped) {
            rig.Kill();
        }
        rig.impact->HandleCargoReaction(rig.OnHull(9, 20));
        EXPECT_EQ(!rig.Piece(0)->isKinematic(), c.thrown);
    }
}

} // namespace
} // namespace Game::Units::ShipDeckCargoHandler_test
