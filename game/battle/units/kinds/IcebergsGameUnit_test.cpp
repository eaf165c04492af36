/*
 * Plays whole levels through the special units rig and checks the iceberg's drift, its contact
 * with other units and its shattering. The drift tests hide the vehicle's hull so that only
 * distance and time count; the contact test leaves it in place and reads the damage requests the
 * rig recorded. Expected positions follow from speed times seconds, with tolerances for the steps
 * in which time advances.
 */
#include "game/battle/units/kinds/IcebergsGameUnit.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/CameraImpulses.h"
#include "engine/destruction/DestructibleBody.h"
#include "engine/destruction/DestructionBomb.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/MountainsGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units::IcebergsGameUnit_test {
namespace {

using testing::LevelOf;
using testing::SpecialUnitsRig;
using testing::UnitAt;

// Measures along the level by giving the player the iceberg's height, as the drift's own target
// does; a finished drift therefore reads as 0 even if the two stand at different heights.
float Distance(const IcebergsGameUnit& iceberg, const SpecialUnitsRig& rig) {
    engine::Vector3 player = rig.player.vehicle->position();
    player.y = iceberg.transform()->position().y;
    return glm::distance(iceberg.transform()->position(), player);
}

// 50 units from the player at 5 a second: 10 s of drift, and a pause in
// between only moves the arrival by its own length. Nothing stands in the
// way (the vehicle here has no collider).
TEST(IcebergDrift, ReachesThePlayerInDistanceOverSpeedAndWaitsOutAPause) {
    SpecialUnitsRig rig;
    // With the hull active, the arrival would be a collision: the iceberg would shatter and leave
    // a damage request, which the last check rules out.
    rig.vehicle->transform()->Find("Hull")->gameObject()->SetActive(false);
    rig.Load(LevelOf({UnitAt(UnitType::Iceberg, {0, 0, 50})}));
    ASSERT_EQ(rig.completions, 1);
    std::vector<IcebergsGameUnit*> icebergs = rig.UnitsWith<IcebergsGameUnit>();
    ASSERT_EQ(icebergs.size(), 1u);
    IcebergsGameUnit& iceberg = *icebergs[0];
    iceberg.movementSpeed = 5.0f;
    EXPECT_EQ(iceberg.CurrentHealthPoints(), 1000) << "its big health from the first frame";
    rig.Seconds(2.0f);
    EXPECT_FLOAT_EQ(Distance(iceberg, rig), 50.0f) << "still before the level starts";

    rig.Start();
    // 4 s at 5 a second cover 20 of the 50 units, leaving 30.
    rig.Seconds(4.0f);
    EXPECT_NEAR(Distance(iceberg, rig), 30.0f, 0.2f);
    rig.Pause(true);
    rig.Seconds(3.0f);
    EXPECT_NEAR(Distance(iceberg, rig), 30.0f, 0.2f) << "stands still while paused";
    rig.Pause(false);
    // The 30 units left need 6 s. After 5.9 s about 0.5 is still to go, which is above 0.3, and
    // the next 0.2 s carry the iceberg past the end of its tween.
    rig.Seconds(5.9f);
    EXPECT_GT(Distance(iceberg, rig), 0.3f);
    rig.Seconds(0.2f);
    EXPECT_LT(Distance(iceberg, rig), 0.05f) << "6 s after the resume";
    EXPECT_EQ(rig.damageRequests.size(), 0u);
}

TEST(IcebergDrift, StopsAtTheLevelsEndAndSetsOffAgainOnAContinue) {
    SpecialUnitsRig rig;
    rig.vehicle->transform()->Find("Hull")->gameObject()->SetActive(false);
    rig.Load(LevelOf({UnitAt(UnitType::Iceberg, {0, 0, 100})}));
    IcebergsGameUnit& iceberg = *rig.UnitsWith<IcebergsGameUnit>().at(0);
    iceberg.movementSpeed = 10.0f;
    rig.Start();
    rig.Seconds(2.0f);
    rig.End();
    const float atEnd = Distance(iceberg, rig);
    // 2 s at 10 a second take 20 off the 100 units.
    EXPECT_NEAR(atEnd, 80.0f, 0.3f);
    rig.Seconds(3.0f);
    EXPECT_FLOAT_EQ(Distance(iceberg, rig), atEnd);
    // The player moved meanwhile: the continue heads for where it is now.
    rig.player.vehicle->SetPosition(engine::Vector3(80.0f, 0.0f, 0.0f));
    rig.Resume();
    rig.Seconds(2.0f);
    // From (0, 0, 80) to the player's new place is about 113.1 units, so 20 units of drift leave
    // about 93.1. Had the iceberg kept its old target, it would stand at (0, 0, 60), 100 units
    // away, well outside the tolerance.
    EXPECT_NEAR(Distance(iceberg, rig), glm::distance(engine::Vector3(0, 0, 80), engine::Vector3(80, 0, 0)) - 20.0f,
                0.5f);
}

// What the drift runs into: something with health is destroyed by one
// request that takes all its health, and the iceberg shatters; something
// without health changes nothing and the drift goes on.
TEST(IcebergContact, DestroysWhatHasHealthWithOneRequestAndShatters) {
    struct Case {
        const char* what;
        UnitType inTheWay;
        bool stopsThere;
    };
    // The flag says whether the obstacle ends the drift. Where it doesn't, the iceberg has to go
    // on to the player's vehicle and shatter there.
    for (const Case& c : {Case{"an enemy tanker", UnitType::Tanker, true},
                          Case{"a mountain, then the player's vehicle", UnitType::Mountain, false}}) {
        SCOPED_TRACE(c.what);
        SpecialUnitsRig rig;
        rig.Load(LevelOf({UnitAt(UnitType::Iceberg, {0, 0, 240}), UnitAt(c.inTheWay, {0, 0, 120}, {}, 90.0f)}));
        ASSERT_EQ(rig.completions, 1);
        IcebergsGameUnit& iceberg = *rig.UnitsWith<IcebergsGameUnit>().at(0);
        iceberg.movementSpeed = 20.0f;
        // Taken before the drift, to show later that the blocker's rectangle doesn't travel with
        // the iceberg.
        const engine::Rect blocker = iceberg.BoundsRect();
        engine::Engine& engine = rig.rig.engine;
        // Emptied here so that the single impulse expected below can only come from this run.
        engine.Service<engine::CameraImpulses>().ClearJournal();
        rig.Start();
        rig.Seconds(5.0f); // the way to the obstacle and past it
        const float drifted = 240.0f - iceberg.transform()->position().z;

        Weapons::IHaveHealthPoints* expected = nullptr;
        if (c.stopsThere) {
            expected = rig.UnitsWith<Ship>().at(0);
            // Unhindered, 5 s at 20 a second would make 100 units, so anything less shows that the
            // drift was cut short.
            EXPECT_LT(drifted, 100.0f) << "broke on the tanker";
        } else {
            EXPECT_TRUE(rig.damageRequests.empty()) << "the mountain has no health";
            // 13 s in all, while the whole 240 units take 12 s at most, so the vehicle has been
            // reached by then.
            rig.Seconds(8.0f);
            expected = rig.vehicle;
        }
        ASSERT_EQ(rig.damageRequests.size(), 1u);
        const testing::SeenDamageRequest& request = rig.damageRequests[0];
        EXPECT_EQ(request.receiver, expected);
        EXPECT_EQ(request.damage, 1u);
        ASSERT_EQ(request.strategy, &kit::TypeOf<Weapons::OneShotDamageStrategy>());
        // The owner is built from the IDealDamage base, the same view of the iceberg that
        // OnCollisionEnter passes.
        EXPECT_EQ(request.op, Weapons::OwnerRef::Of(static_cast<Weapons::IDealDamage*>(&iceberg)));
        // As the damage system takes it: whatever its health, it is gone.
        Weapons::DamageOperationData damage(request.damage);
        // The strategy has to adjust the operation before it is applied; the bare amount of 1
        // wouldn't finish a receiver with more health than that.
        Weapons::OneShotDamageStrategy().RegulateDamage(damage, *request.receiver);
        request.receiver->ApplyOperation(damage);
        EXPECT_FALSE(request.receiver->IsAlive());

        EXPECT_TRUE(iceberg.IsDemolished());
        EXPECT_TRUE(iceberg.GetComponent<engine::DestructibleBody>()->isDemolished());
        EXPECT_FALSE(iceberg.transform()->Find("Iceberg")->gameObject()->activeSelf());
        EXPECT_FALSE(iceberg.transform()->Find("Collider")->gameObject()->activeSelf());
        EXPECT_EQ(iceberg.transform()->Find("Target"), nullptr) << "its marker is gone";
        engine::Transform* pieces = iceberg.transform()->Find("ShatteredPieces");
        EXPECT_EQ(pieces, nullptr) << "the shards no longer hang below it";
        // The impulse comes from OnCollisionEnter alone, once for the one contact that shattered
        // the iceberg.
        EXPECT_EQ(engine.Service<engine::CameraImpulses>().Journal().size(), 1u);
        EXPECT_EQ(iceberg.BoundsRect(), blocker) << "its blocker stays where it started";
        const float shatteredAt = iceberg.transform()->position().z;
        rig.Seconds(2.0f);
        EXPECT_FLOAT_EQ(iceberg.transform()->position().z, shatteredAt) << "the drift is over";
        // The demolished check in OnCollisionEnter keeps later contacts from adding a second
        // request.
        EXPECT_EQ(rig.damageRequests.size(), 1u) << "once";
    }
}

// Its shards scatter a second after it breaks, from where it broke; a
// charmed iceberg breaks at once; and its health running out breaks it.
TEST(IcebergShatter, ByCharmOrByDamageScattersItsShardsASecondLater) {
    for (const bool charmed : {true, false}) {
        SCOPED_TRACE(charmed ? "charmed" : "out of health");
        SpecialUnitsRig rig;
        // About 200 units from the player, the iceberg covers only some 5 in the second before it
        // is broken, so no contact can be the cause.
        rig.Load(LevelOf({UnitAt(UnitType::Iceberg, {30, 0, 200})}));
        IcebergsGameUnit& iceberg = *rig.UnitsWith<IcebergsGameUnit>().at(0);
        // The shards and the bomb are looked up while they still hang below the iceberg; after the
        // shattering, Find on the iceberg no longer reaches them.
        engine::Transform* pieces = iceberg.transform()->Find("ShatteredPieces");
        ASSERT_NE(pieces, nullptr);
        auto* bomb = pieces->Find("SimulationBomb")->GetComponent<engine::DestructionBomb>();
        engine::GameObject* fragments = pieces->Find("FragmentedIceberg")->gameObject();
        EXPECT_FALSE(fragments->activeSelf());
        rig.Start();
        rig.Seconds(1.0f);
        if (charmed) {
            iceberg.SetUnitBehaviour(UnitBehaviour::Friendly);
        } else {
            // 1000 less 400 leaves 600, which doesn't break it; the second blow takes exactly the
            // rest, so reaching zero is enough.
            iceberg.ApplyOperation(Weapons::DamageOperationData(400));
            EXPECT_FALSE(iceberg.IsDemolished()) << "600 left";
            iceberg.ApplyOperation(Weapons::DamageOperationData(600));
        }
        EXPECT_TRUE(iceberg.IsDemolished());
        EXPECT_TRUE(fragments->activeSelf());
        EXPECT_EQ(pieces->parent(), nullptr);
        EXPECT_TRUE(bomb->isPending());
        // BombDelay is 1 s: at 0.9 s the bomb still waits, at 1.1 s it has gone off.
        rig.Seconds(0.9f);
        EXPECT_FALSE(bomb->hasExploded());
        rig.Seconds(0.2f);
        EXPECT_TRUE(bomb->hasExploded());
        EXPECT_TRUE(iceberg.transform()->Find("ContactParticle")->gameObject()->activeSelf());
        // Neither a charm nor lost health is a contact, so the iceberg asks for no damage to
        // others.
        EXPECT_TRUE(rig.damageRequests.empty());

        // The wreck goes with the level, its shards with it.
        engine::Ref<engine::Transform> shards(pieces);
        // The shards are a root object by now, so unloading takes them along only because the
        // iceberg's OnDestroy destroys them. The Ref then reads as empty, where the plain pointer
        // would dangle.
        rig.Unload();
        rig.Ticks(2);
        EXPECT_FALSE(shards);
    }
}

} // namespace
} // namespace Game::Units::IcebergsGameUnit_test
