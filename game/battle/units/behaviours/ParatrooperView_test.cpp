#include "game/battle/units/behaviours/ParatrooperView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/ParatrooperHitbox.h"
#include "game/battle/units/behaviours/testing/ParatrooperRig.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"

namespace Game::Units::ParatrooperView_test {
namespace {

using testing::ParatrooperRig;
using testing::UnitAt;

// The shipped landing port: a quay 60 by 40, its marked landing deck 50 by
// 30 with its top at 11, here at (0, 0, 300).
const engine::Vector3 PortAt(0.0f, 0.0f, 300.0f);

std::vector<LevelUnitConfig> WithPort() { return {UnitAt(::Game::UnitType::LandingPort1, PortAt)}; }

ParatrooperHitbox* Box(ParatrooperView& view, ParatrooperHitType type) {
    for (ParatrooperHitbox* box : view.GetComponentsInChildren<ParatrooperHitbox>(true)) {
        if (box->HitBoxType() == type) {
            return box;
        }
    }
    return nullptr;
}

void Destroy(ParatrooperHitbox& box) { box.ApplyOperation(Weapons::DamageOperationData(10)); }

bool InState(const ParatrooperView& view, const char* state) {
    return view.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
}

engine::GameObject* ShootBack(const ParatrooperView& view) { return view.transform()->Find("ShootBack")->gameObject(); }

// With a landing spot in the level a paratrooper comes down on a random
// point of its marked deck, follows it as its own child, fires "LandOnSpot"
// and shows its shoot-back part.
TEST(Landing, OnTheMarkedSpotOfALandingUnit) {
    ParatrooperRig rig(WithPort());
    ParatrooperView* trooper = rig.Drop(PortAt + engine::Vector3(60.0f, 80.0f, -20.0f));
    ASSERT_NE(trooper, nullptr);
    engine::Transform* spot = trooper->LandingTarget();
    ASSERT_NE(spot, nullptr);
    EXPECT_NE(spot->GetComponent<LandingColliderMarker>(), nullptr);
    const engine::Vector3 goal = trooper->LandingPoint();
    EXPECT_NEAR(goal.y, 11.0f, 1e-3f);
    EXPECT_LE(std::abs(goal.x - PortAt.x), 25.0f);
    EXPECT_LE(std::abs(goal.z - PortAt.z), 15.0f);
    EXPECT_FALSE(ShootBack(*trooper)->activeSelf());

    rig.UntilLanded(*trooper);
    ASSERT_TRUE(trooper->IsLanded());
    rig.Ticks(2);
    EXPECT_EQ(trooper->transform()->parent(), spot);
    EXPECT_NEAR(trooper->transform()->position().x, goal.x, 0.5f);
    EXPECT_NEAR(trooper->transform()->position().z, goal.z, 0.5f);
    EXPECT_NEAR(trooper->transform()->position().y, 11.0f, 0.5f);
    EXPECT_TRUE(InState(*trooper, "LandOnSpot"));
    EXPECT_TRUE(ShootBack(*trooper)->activeSelf());
    EXPECT_EQ(rig.units->AllUnits().size(), 2u);
}

// Without a landing spot it comes down in the water straight below its drop,
// splashes, and its landing clip takes it out of the level a moment later.
TEST(Landing, WithoutASpotInTheWaterBelow) {
    ParatrooperRig rig;
    ParatrooperView* trooper = rig.Drop({25.0f, 40.0f, 300.0f});
    ASSERT_NE(trooper, nullptr);
    EXPECT_EQ(trooper->LandingTarget(), nullptr);
    EXPECT_EQ(trooper->LandingPoint(), engine::Vector3(25.0f, 0.0f, 300.0f));
    const engine::Ref<ParatrooperView> alive(trooper);
    rig.UntilLanded(*trooper);
    ASSERT_TRUE(trooper->IsLanded());
    rig.Ticks(2);
    EXPECT_TRUE(trooper->transform()->Find("LandWaterParticle")->gameObject()->activeSelf());
    EXPECT_TRUE(InState(*trooper, "Land"));
    EXPECT_NEAR(trooper->transform()->position().y, 0.0f, 0.5f);
    EXPECT_FALSE(ShootBack(*trooper)->activeSelf());
    EXPECT_EQ(rig.units->AllUnits().size(), 1u);
    rig.Seconds(3.5f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(rig.units->AllUnits().empty());
}

// A landing spot that moves carries the paratroopers who landed on it.
TEST(Landing, AMovingSpotCarriesItsTroopers) {
    ParatrooperRig rig(WithPort());
    ParatrooperView* trooper = rig.Drop(PortAt + engine::Vector3(0.0f, 40.0f, 0.0f));
    rig.UntilLanded(*trooper);
    rig.Ticks(2);
    const engine::Vector3 landed = trooper->transform()->position();
    engine::Transform* port = trooper->transform()->parent()->parent();
    ASSERT_NE(port, nullptr);
    port->SetPosition(port->position() + engine::Vector3(50.0f, 0.0f, -20.0f));
    rig.Ticks(10);
    const engine::Vector3 moved = trooper->transform()->position();
    EXPECT_NEAR(moved.x - landed.x, 50.0f, 1e-3f);
    EXPECT_NEAR(moved.z - landed.z, -20.0f, 1e-3f);
    EXPECT_NEAR(moved.y, landed.y, 1e-3f);
}

struct HitCase {
    std::string name;
    std::vector<ParatrooperHitType> boxes;
    float speedFactor;
    const char* state;
};

// A destroyed parachute makes the paratrooper fall five times as fast, its
// body twice (both: ten times); either turns one aiming for a spot straight
// into the water below it, and either reports the death once: one damage
// request of 10 where it was, one killed-paratrooper signal.
class Hits : public ::testing::TestWithParam<HitCase> {};

TEST_P(Hits, SpeedTheFallIntoTheWaterAndReportOneDeath) {
    const HitCase& c = GetParam();
    ParatrooperRig rig(WithPort());
    ParatrooperView* trooper = rig.Drop(PortAt + engine::Vector3(70.0f, 100.0f, 0.0f));
    ASSERT_NE(trooper->LandingTarget(), nullptr);
    rig.Seconds(3.0f);
    const float speed = trooper->FallSpeed();
    const engine::Vector3 hitAt = trooper->transform()->position();
    for (ParatrooperHitType type : c.boxes) {
        Destroy(*Box(*trooper, type));
    }
    EXPECT_FLOAT_EQ(trooper->FallSpeed(), speed * c.speedFactor);
    EXPECT_EQ(trooper->LandingTarget(), nullptr);
    EXPECT_EQ(trooper->LandingPoint(), engine::Vector3(hitAt.x, 0.0f, hitAt.z));
    for (ParatrooperHitType type : c.boxes) {
        EXPECT_FALSE(Box(*trooper, type)->Collider()->enabled());
    }
    ASSERT_EQ(rig.damageRequests.size(), 1u);
    EXPECT_EQ(rig.damageRequests[0].receiver, static_cast<Weapons::IHaveHealthPoints*>(trooper));
    EXPECT_EQ(rig.damageRequests[0].damage, ParatrooperView::DeathReportDamage);
    EXPECT_FALSE(rig.damageRequests[0].op);
    ASSERT_TRUE(rig.damageRequests[0].impactPosition);
    EXPECT_EQ(*rig.damageRequests[0].impactPosition, hitAt);
    ASSERT_EQ(rig.killed.size(), 1u);
    EXPECT_EQ(rig.killed[0], hitAt);

    // The next frame moves it by the new speed (along its own axes, which the
    // sway may tilt: the length of the step is the speed's).
    const engine::Vector3 before = trooper->transform()->position();
    rig.Ticks(1);
    EXPECT_NEAR(glm::length(trooper->transform()->position() - before), speed * c.speedFactor * ParatrooperRig::Dt,
                0.02f * speed * c.speedFactor * ParatrooperRig::Dt);
    if (c.state) {
        EXPECT_TRUE(InState(*trooper, c.state));
    }
    rig.UntilLanded(*trooper);
    ASSERT_TRUE(trooper->IsLanded());
    EXPECT_EQ(trooper->transform()->parent(), nullptr) << "in the water, on no spot";
    EXPECT_LE(trooper->transform()->position().y, 0.0f);
    EXPECT_EQ(rig.killed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Hits,
    ::testing::Values(HitCase{"Parachute", {ParatrooperHitType::Parachute}, 5.0f, "Fall"},
                      HitCase{"Body", {ParatrooperHitType::Body}, 2.0f, "Death"},
                      // Both triggers in one frame: the animator takes them one a frame.
                      HitCase{"BodyThenParachute", {ParatrooperHitType::Body, ParatrooperHitType::Parachute}, 10.0f,
                              nullptr}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// Killed after landing on a spot, it stays there with its spot, dies on the
// "Death" trigger and keeps its shoot-back part shown.
TEST(Hits, KilledOnItsSpotItStaysThere) {
    ParatrooperRig rig(WithPort());
    ParatrooperView* trooper = rig.Drop(PortAt + engine::Vector3(0.0f, 30.0f, 0.0f));
    rig.UntilLanded(*trooper);
    rig.Ticks(2);
    engine::Transform* spot = trooper->transform()->parent();
    const engine::Vector3 landed = trooper->transform()->position();
    Destroy(*Box(*trooper, ParatrooperHitType::Body));
    rig.Seconds(2.0f);
    EXPECT_EQ(trooper->transform()->parent(), spot);
    EXPECT_NEAR(glm::length(trooper->transform()->position() - landed), 0.0f, 1e-3f);
    EXPECT_TRUE(InState(*trooper, "Death"));
    EXPECT_TRUE(ShootBack(*trooper)->activeSelf());
    EXPECT_EQ(rig.killed.size(), 1u);
}

} // namespace
} // namespace Game::Units::ParatrooperView_test
