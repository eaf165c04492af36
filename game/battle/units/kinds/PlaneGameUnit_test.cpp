/*
 * Flies a plane through the test rig and checks its health, smoke, glow, reward signal and both
 * ways it can end. Most tests build the plane through a shared rig that gives it 100 health and
 * records the reward signals, then let ticks pass and apply damage the way a weapon operation
 * would. What a hit causes directly is checked at once, while physics and particle results need
 * further ticks. The health refill test sets up its plane by hand, because the mission state has
 * to be chosen before the plane exists.
 */
#include "game/battle/units/kinds/PlaneGameUnit.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/destruction/DestructionBomb.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"

namespace Game::Units::PlaneGameUnit_test {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;
using testing::PlaneRig;

// A square at 100 units of height, its sides long enough for the test.
const std::vector<Vector3> LongRun{{0, 100, 0}, {600, 100, 0}, {600, 100, 600}, {0, 100, 600}};

// A plane on the long square run, with its ending and its reward request chosen by the test.
struct PlaneUnitRig : PlaneRig {
    PlaneGameUnit* plane = nullptr;
    std::vector<CoreSignals::CoreRewardTargetDestroyedSignal> rewards;
    // Declared after the list it fills, so it is destroyed first and no signal can reach a list
    // that is already gone.
    kit::Disposable listening;

    explicit PlaneUnitRig(bool shatter = true, bool doober = true, float speed = 30.0f) {
        UnitModelData model = Model(speed, 100);
        model.Plane.ShatterOnDeath = shatter;
        model.Plane.RequestDooberVfx = doober;
        plane = MakePlane(model, LongRun);
        listening = bus->Subscribe<CoreSignals::CoreRewardTargetDestroyedSignal>(
            [this](const CoreSignals::CoreRewardTargetDestroyedSignal& s) { rewards.push_back(s); });
        // Lets Start run, which hides the smoke, sets the emission to 1 and subscribes to the
        // emission signal. Without this tick the plane would not yet react to that signal.
        Ticks(1);
    }

    void Damage(uint32_t amount) { plane->ApplyOperation(Weapons::DamageOperationData(amount)); }
    engine::GameObject* Child(const char* name) { return plane->transform()->Find(name)->gameObject(); }
    engine::ParticleSystem& Smoke() { return *Child("DamagedPlaneParticle")->GetComponent<engine::ParticleSystem>(); }
    engine::Rigidbody& Body() { return *plane->gameObject()->GetComponent<engine::Rigidbody>(); }
    float Emission() {
        auto* renderer = Child("PlaneModel")->GetComponent<engine::Renderer>();
        return renderer->material()->GetFloat(engine::Shader::PropertyToID(PlaneGameUnit::EmissionMultiplierProperty));
    }
};

TEST(PlaneGameUnit, IsItsOwnCoreGameUnitAndOneHittableObject) {
    PlaneUnitRig rig;
    IGameUnit* unit = rig.plane->gameObject()->GetComponent<IGameUnit>();
    ASSERT_EQ(unit, rig.plane);
    EXPECT_EQ(unit->CoreGameUnit(), rig.plane);
    EXPECT_EQ(unit->GetUnitNavigationSpace(), UnitNavigationSpace::Aerial);
    EXPECT_EQ(unit->UnitType(), ::Game::UnitType::Plane1);
    // Seen as something to hit, it is one object, whichever way it is asked.
    EXPECT_NE(rig.plane->gameObject()->GetComponent<Weapons::IHaveColliders>(), nullptr);
    EXPECT_EQ(unit->Colliders().size(), 1u);
    EXPECT_TRUE(rig.Body().isKinematic()) << "flying, it is moved by its mover alone";
}

TEST(PlaneGameUnit, SmokesFromTheFirstHitOnOnlyOnce) {
    PlaneUnitRig rig;
    EXPECT_FALSE(rig.Child("DamagedPlaneParticle")->activeSelf()) << "hidden on the first frame";
    rig.plane->ApplyOperation(Weapons::HealOperationData(10));
    EXPECT_FALSE(rig.Child("DamagedPlaneParticle")->activeSelf()) << "a heal is no hit";
    rig.Damage(10);
    ASSERT_TRUE(rig.Child("DamagedPlaneParticle")->activeSelf());
    EXPECT_TRUE(rig.Smoke().isPlaying());
    // Lets the smoke's clock run well past zero, so that a restart would show as a drop in its
    // time.
    rig.Ticks(60);
    const float smoking = rig.Smoke().time();
    ASSERT_GT(smoking, 0.9f);
    // No tick passes between these hits and the check, so the smoke's time has to match exactly.
    rig.Damage(10);
    rig.Damage(10);
    EXPECT_TRUE(rig.Child("DamagedPlaneParticle")->activeSelf());
    EXPECT_FLOAT_EQ(rig.Smoke().time(), smoking) << "a later hit does not start the smoke again";
    EXPECT_TRUE(rig.rewards.empty());
}

struct RewardCase {
    const char* name;
    // Whether the model requests the effect; the next field picks shattering or falling, and the
    // last is the number of signals expected.
    bool doober;
    bool shatter;
    size_t signals;
};

// Found by GoogleTest through the parameter's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaneReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(PlaneReward, ADestroyedPlaneAsksForTheFlyToEffectOnceWhenItsModelSaysSo) {
    const RewardCase& c = GetParam();
    PlaneUnitRig rig(c.shatter, c.doober);
    rig.StartLevel();
    // The wait for the full health writes over the current health when it ends, so it has to be
    // over before the first hit or it would undo the damage.
    rig.Ticks(10);
    rig.Damage(60);
    EXPECT_TRUE(rig.rewards.empty()) << "a hit it survives";
    // Read right before the killing hit with no tick between, since the plane flies on and the
    // signal carries its position at that moment.
    const Vector3 where = rig.plane->transform()->position();
    rig.Damage(60);
    // The second hit takes the remaining 40 points. This one and the one five ticks later strike a
    // plane already destroyed and must not send the signal again.
    rig.Damage(60);
    rig.Ticks(5);
    rig.Damage(60);
    ASSERT_EQ(rig.rewards.size(), c.signals);
    // The case that expects no signal has no first entry to look at.
    if (c.signals == 1) {
        ExpectNear(rig.rewards[0].CargoPosition, where);
        EXPECT_TRUE(rig.rewards[0].HasExtraFeedback);
    }
}

// The signal is sent before the choice between shattering and falling, so both endings give one;
// only the request flag turns it off.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneReward,
                         ::testing::Values(RewardCase{"Shattering", true, true, 1},
                                           RewardCase{"Falling", true, false, 1},
                                           RewardCase{"WithoutTheEffect", false, true, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST(PlaneGameUnit, AShatteredPlaneShowsItsPiecesBlowsThemApartAndStopsSmoking) {
    PlaneUnitRig rig(true);
    rig.StartLevel();
    rig.Ticks(10);
    // A hit it survives starts the smoke, so that the later check for stopped emission has
    // something to stop.
    rig.Damage(10);
    auto* bomb = rig.Child("ShatterBomb")->GetComponent<engine::DestructionBomb>();
    ASSERT_FALSE(bomb->hasExploded());
    rig.Damage(200);
    rig.Ticks(1);
    EXPECT_FALSE(rig.Child("PlaneModel")->activeSelf());
    EXPECT_TRUE(rig.Child("ShatterPieces")->activeSelf());
    EXPECT_EQ(bomb->explosionCount(), 1);
    // The bomb's direction is random, so only what every direction shares is checked: turning (0,
    // 0, 5) about the vertical axis keeps its height at 0 and its length at 5.
    const Vector3 offset = bomb->transform()->localPosition();
    EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(offset), PlaneGameUnit::ShatterBombDistance, 1e-4f) << "5 units off, level";
    EXPECT_FALSE(rig.Smoke().isEmitting());
    EXPECT_TRUE(rig.Body().isKinematic()) << "it does not fall";
    // Zero although it was flying, because Update skips the measuring for a plane set to shatter.
    ExpectNear(rig.plane->Velocity(), Vector3(0.0f));
}

TEST(PlaneGameUnit, AFallingPlaneKeepsItsLastVelocityAndTumblesAboutItsRightAxis) {
    PlaneUnitRig rig(false, true, 30.0f);
    rig.StartLevel();
    rig.Ticks(28);
    const Vector3 before = rig.plane->transform()->position();
    rig.Ticks(1);
    const Vector3 after = rig.plane->transform()->position();
    rig.Ticks(1);
    // The unit measures before its mover moves: the frame before's flight.
    const Vector3 measured = rig.plane->Velocity();
    // In the third tick Update finds the plane at the second position and remembers the first, so
    // the two positions read here give exactly its result. The move made in that tick itself is
    // not included.
    ExpectNear(measured, (after - before) / PlaneRig::Dt, 1e-2f);
    ASSERT_NEAR(glm::length(measured), 30.0f, 1.0f);
    // A dot product above 0.999 allows an angle of about 2.5 degrees, room for the curve of the
    // path.
    EXPECT_GT(glm::dot(glm::normalize(measured), rig.plane->transform()->forward()), 0.999f);
    // Kept from before the hit, because the tumble turns the plane and its right axis would no
    // longer be the one the torque was applied about.
    const Vector3 right = rig.plane->transform()->right();
    const Vector3 start = rig.plane->transform()->position();

    rig.Damage(200);
    // Checked without a tick: the fall begins inside the call that applies the damage, and the
    // body must already carry the measured velocity.
    EXPECT_FALSE(rig.Body().isKinematic());
    ExpectNear(rig.Body().velocity(), measured, 1e-3f);
    EXPECT_FALSE(rig.plane->gameObject()->GetComponent<BezierMover>()->enabled());

    // The torque only becomes spin when physics steps, so the angular velocity cannot be read
    // right after the hit.
    rig.Ticks(2); // at least one physics step
    const Vector3 spin = rig.Body().angularVelocity();
    ASSERT_GT(glm::length(spin), 0.0f);
    EXPECT_GT(glm::dot(glm::normalize(spin), right), 0.999f);

    // Together with the 2 ticks above this makes 60, about one second, so the distance flown
    // equals the velocity times 1. The run is level at 100 units, so any loss of height comes from
    // the fall.
    rig.Ticks(58);
    const Vector3 moved = rig.plane->transform()->position() - start;
    EXPECT_NEAR(moved.x, measured.x * 1.0f, 1.0f) << "on along its flight line";
    EXPECT_NEAR(moved.z, measured.z * 1.0f, 1.0f);
    EXPECT_LT(moved.y, -4.0f) << "and down under gravity";
}

TEST(PlaneGameUnit, APlaneOfTheNewerMovementFallsToo) {
    PlaneUnitRig rig(false, true, 30.0f);
    auto* handler = rig.plane->gameObject()->GetComponent<PlaneMovementHandler>();
    // The newer mover has to be running when the plane dies; Fall must switch it off before it
    // frees the body.
    handler->SetIsActive(true);
    rig.Body().SetVelocity(Vector3(0, 0, 40));
    rig.Ticks(30);
    rig.Damage(200);
    // Enough ticks for a mover still active to take the body back, which the kinematic check below
    // would reveal.
    rig.Ticks(30);
    EXPECT_FALSE(handler->IsActive());
    EXPECT_FALSE(rig.Body().isKinematic()) << "the mover no longer holds the wreck in the air";
    EXPECT_LT(rig.Body().velocity().y, -2.0f);
}

TEST(PlaneGameUnit, TakesItsFullHealthEachTimeItIsSwitchedOnOnceTheMissionIsOngoing) {
    PlaneRig rig;
    // Set before the plane is made, so that the wait started by OnEnable finds a mission that is
    // not yet ongoing.
    rig.missionManager.CurrentMissionState = MissionState::PreLevel;
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(10.0f, 100), LongRun);
    rig.Ticks(1);
    // The difficulty scaling raises it at the level load, after the plane woke.
    plane->SetBaseHealthPoints(150);
    rig.Ticks(10);
    // Still the value taken in Awake: raising the base health alone does not touch the current
    // health.
    EXPECT_EQ(plane->CurrentHealthPoints(), 100);
    rig.missionManager.CurrentMissionState = MissionState::Ongoing;
    // The wait looks at the mission state again on each update, so one tick is enough.
    rig.Ticks(1);
    EXPECT_EQ(plane->CurrentHealthPoints(), 150);

    plane->ApplyOperation(Weapons::DamageOperationData(40));
    plane->gameObject()->SetActive(false);
    // Changed while the plane is off. Start has already run, so only the mission state can hold
    // back the new wait; left at Ongoing, the refill would come at once.
    rig.missionManager.CurrentMissionState = MissionState::LoseScreen;
    plane->gameObject()->SetActive(true);
    rig.Ticks(10);
    // 150 less the 40 taken before it was switched off; switching it on does not refill by itself.
    EXPECT_EQ(plane->CurrentHealthPoints(), 110) << "not before the mission goes on";
    rig.missionManager.CurrentMissionState = MissionState::Ongoing;
    rig.Ticks(1);
    EXPECT_EQ(plane->CurrentHealthPoints(), 150);
}

TEST(PlaneGameUnit, GlowsAsTheThermalVisionAsks) {
    PlaneUnitRig rig;
    // The value Start writes, before any signal has been sent.
    EXPECT_FLOAT_EQ(rig.Emission(), 1.0f);
    rig.bus->Fire(Core::SetShipEmission(3.5f));
    EXPECT_FLOAT_EQ(rig.Emission(), 3.5f);
    // The subscription goes with the plane: a later booster reaches no
    // destroyed plane (the sanitizer pass would see it).
    engine::Object::Destroy(rig.plane->gameObject());
    rig.Ticks(1);
    // No check follows: the handler would write through the destroyed plane if OnDestroy had not
    // cleared the subscription.
    rig.bus->Fire(Core::SetShipEmission(2.0f));
}

} // namespace
} // namespace Game::Units::PlaneGameUnit_test
