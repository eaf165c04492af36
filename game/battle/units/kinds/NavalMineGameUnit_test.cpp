#include "game/battle/units/kinds/NavalMineGameUnit.h"

#include <gtest/gtest.h>

#include "engine/destruction/DestructibleBody.h"
#include "engine/destruction/DestructionEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"

namespace Game::Units::NavalMineGameUnit_test {
namespace {

using testing::LevelOf;
using testing::SpecialUnitsRig;
using testing::UnitAt;

// A body thrown at the mine from the south.
engine::Rigidbody* Throw(engine::Vector3 from, engine::Vector3 velocity) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition(from);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    return body;
}

// A mine is spent by any solid contact or by a damage that takes its one
// point; either way it shows its explosion, is gone from view and
// collides no more. It deals no damage, and a contact leaves its health.
TEST(NavalMine, IsSpentByAContactOrByItsHealthAndNoLongerCollides) {
    struct Case {
        const char* what;
        bool byContact;
        int healthAfter;
    };
    for (const Case& c : {Case{"run into", true, 1}, Case{"torpedoed", false, 0}}) {
        SCOPED_TRACE(c.what);
        SpecialUnitsRig rig;
        rig.Load(LevelOf({UnitAt(UnitType::NavalMine, {0, 0, 100})}));
        NavalMineGameUnit& mine = *rig.UnitsWith<NavalMineGameUnit>().at(0);
        EXPECT_EQ(mine.BaseHealthPoints(), 1);
        EXPECT_EQ(mine.CurrentHealthPoints(), 1);
        EXPECT_FALSE(mine.transform()->Find("ContactParticle")->gameObject()->activeSelf());
        int demolitions = 0;
        kit::Disposable heard = rig.rig.engine.Service<engine::DestructionEvents>().Demolished.Subscribe(
            [&demolitions](engine::DestructibleBody&) { ++demolitions; });

        if (c.byContact) {
            Throw(engine::Vector3(0.0f, 1.0f, 80.0f), engine::Vector3(0.0f, 0.0f, 20.0f));
            rig.Seconds(1.5f);
        } else {
            mine.ApplyOperation(Weapons::DamageOperationData(400));
        }

        EXPECT_TRUE(mine.IsDemolished());
        EXPECT_EQ(demolitions, 1) << "through the destruction kit, once";
        EXPECT_EQ(mine.CurrentHealthPoints(), c.healthAfter);
        EXPECT_FALSE(mine.transform()->Find("Mine")->gameObject()->activeSelf());
        EXPECT_TRUE(mine.transform()->Find("ContactParticle")->gameObject()->activeSelf());
        EXPECT_FALSE(mine.GetComponent<engine::BoxCollider>()->enabled());
        // Beside the first ball, which stopped against the mine.
        EXPECT_FALSE(engine::Physics::Raycast(engine::Vector3(2.5f, 1.0f, 50.0f), engine::Vector3(0.0f, 0.0f, 1.0f),
                                              200.0f))
            << "nothing left to hit";
        EXPECT_TRUE(rig.damageRequests.empty());

        // A second body passes where the mine was.
        engine::Rigidbody* second = Throw(engine::Vector3(2.5f, 1.0f, 90.0f), engine::Vector3(0.0f, 0.0f, 20.0f));
        rig.Seconds(1.0f);
        EXPECT_GT(second->position().z, 105.0f);
        EXPECT_EQ(demolitions, 1);
        EXPECT_EQ(mine.BoundsRect(), engine::Rect(-3.0f, 97.0f, 6.0f, 6.0f)) << "the spent mine still blocks";
    }
}

} // namespace
} // namespace Game::Units::NavalMineGameUnit_test
