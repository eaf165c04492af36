/*
 * Checks the squad against real planes on a test rig: follower slots and throttle, the change of
 * formation with the task, the order of task requests, and what deaths, pauses and disposal do.
 * Many cases run a task that flies nothing and merely records its start and its end, so they can
 * follow the request logic apart from any flight. Others call UpdateUnits directly and compare the
 * destinations with slots worked out from the captain's pose. Frames are advanced by the rig, so a
 * request starts no earlier than the next tick.
 */
#include "game/battle/units/aircraft/PlaneSquad.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/units/aircraft/FormationUtility.h"
#include "game/battle/units/aircraft/IPlaneTask.h"
#include "game/battle/units/aircraft/PlaneAttackTask.h"
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"
#include "game/battle/units/aircraft/testing/PlaneSquadRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "kit/tasks/Waits.h"

namespace Game::Units::PlaneSquad_test {
namespace {

using engine::Vector3;
using testing::PlaneSquadRig;

// A task that flies nothing: it runs until its token is cancelled.
class HoldingTask final : public IPlaneTask {
public:
    kit::Task<> Run(kit::CancellationToken token) override {
        _isRunning = true;
        ++runs;
        // The condition never holds, so cancellation is the way out; with the throw suppressed,
        // the line that records the end is still reached.
        auto never = [] { return false; };
        co_await kit::WaitUntil(never, token).SuppressCancellationThrow();
        ended = true;
    }
    // Stays true after the task has ended, so the tests read it as "was ever started" and look at
    // the ended flag for the finish.
    bool IsRunning() const override { return _isRunning; }
    int runs = 0;
    bool ended = false;

private:
    bool _isRunning = false;
};

struct SquadRig : PlaneSquadRig {
    // Filled by the callback, which captures this rig; the tests create the rig before their
    // squads so that it outlives them.
    std::vector<PlaneSquad*> wiped;

    std::unique_ptr<PlaneSquad> Squad(const std::vector<PlaneGameUnit*>& planes, bool paused = false) {
        return std::make_unique<PlaneSquad>(planes, paused, [this](PlaneSquad& squad) { wiped.push_back(&squad); });
    }
    std::vector<PlaneGameUnit*> Flight(int count, Vector3 lead = Vector3(0, 100, 0)) {
        std::vector<PlaneGameUnit*> planes;
        for (int i = 0; i < count; ++i) {
            // Plane 2 of a flight with the default lead stands at (80, 100, -60), which is not its
            // formation slot, so a destination cannot be right by accident.
            planes.push_back(FlyingPlane(lead + Vector3(40.0f * static_cast<float>(i), 0.0f, -30.0f * static_cast<float>(i))));
        }
        return planes;
    }
    static Vector3 Destination(const PlaneGameUnit* plane) {
        const auto queue = Movement(*plane).DestinationQueue();
        // The far-off value stands for "no destination", so a follower that got none fails the
        // distance check instead of reading an empty queue.
        return queue.empty() ? Vector3(-1e9f) : queue[0].position;
    }
};

struct ThrottleCase {
    float distance;
    float throttle;
};

class FollowerThrottle : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(FollowerThrottle, GrowsFromNothingWithin25ToFullFrom200AndTheSlotIsFlownStraightAt) {
    SquadRig rig;
    PlaneGameUnit* captain = rig.Plane(Vector3(0, 100, 0));
    // The first follower's place in the V, (37.5, 0, -20) from a captain at (0, 100, 0) who has no
    // rotation.
    const Vector3 slot(37.5f, 100.0f, -20.0f);
    // Set back along one axis from the slot, so the distance the squad measures is exactly the
    // case's number.
    PlaneGameUnit* follower = rig.Plane(slot + Vector3(0.0f, 0.0f, -GetParam().distance));
    auto squad = rig.Squad({captain, follower});

    squad->UpdateUnits();

    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*follower);
    EXPECT_NEAR(movement.Throttle(), GetParam().throttle, 1e-5f);
    ASSERT_EQ(movement.DestinationQueue().size(), 1u);
    EXPECT_NEAR(glm::distance(movement.DestinationQueue()[0].position, slot), 0.0f, 1e-3f);
    ASSERT_EQ(movement.CurrentPath().PointQueue().size(), 1u) << "the slot alone: no curve";
    EXPECT_FALSE(PlaneSquadRig::Movement(*captain).HasDestination()) << "the captain flies the task, not a slot";
}

// The cases take in both ends of the ramp and a point beyond each: 20 gives -5 / 175 and 300 gives
// 275 / 175, which are clamped to 0 and 1.
INSTANTIATE_TEST_SUITE_P(Distances, FollowerThrottle,
                         ::testing::Values(ThrottleCase{112.5f, 0.5f}, ThrottleCase{20.0f, 0.0f},
                                           ThrottleCase{25.0f, 0.0f}, ThrottleCase{200.0f, 1.0f},
                                           ThrottleCase{300.0f, 1.0f}));

// The roll given to the captain, and the roll expected in the formation's frame.
struct RollCase {
    float reported;
    float frame;
};

class FormationRoll : public ::testing::TestWithParam<RollCase> {};

TEST_P(FormationRoll, IsLimitedToThreeDegreesAsTheEngineReportsItSoABankEitherWayGivesThree) {
    SquadRig rig;
    PlaneGameUnit* captain = rig.Plane(Vector3(0, 100, 0));
    captain->transform()->SetRotation(engine::Rotations::Euler(5.0f, 40.0f, GetParam().reported));
    PlaneGameUnit* follower = rig.Plane(Vector3(0, 100, -60));
    auto squad = rig.Squad({captain, follower});

    squad->UpdateUnits();

    const engine::Quaternion frame = engine::Rotations::Euler(5.0f, 40.0f, GetParam().frame);
    const auto queue = PlaneSquadRig::Movement(*follower).DestinationQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NEAR(engine::Rotations::Angle(queue[0].rotation, frame), 0.0f, 0.05f);
    // The slot offset turns with the limited frame rather than with the captain's own rotation, so
    // a wrong roll would move the position as well as the heading.
    const Vector3 slot = Vector3(0, 100, 0) + frame * Vector3(37.5f, 0.0f, -20.0f);
    EXPECT_NEAR(glm::distance(queue[0].position, slot), 0.0f, 1e-2f);
}

// 10 and 350 are both above 3 as numbers and are cut to it, while 2 and 0 pass unchanged.
INSTANTIATE_TEST_SUITE_P(Rolls, FormationRoll,
                         ::testing::Values(RollCase{10.0f, 3.0f}, RollCase{350.0f, 3.0f}, RollCase{2.0f, 2.0f},
                                           RollCase{0.0f, 0.0f}));

TEST(PlaneSquad, ASquadOfOneHasNoFollowersAndAPlaneWithoutTheNewerMovementNeverJoins) {
    SquadRig rig;
    PlaneGameUnit* alone = rig.Plane(Vector3(0, 100, 0));
    auto squad = rig.Squad({alone});
    squad->UpdateUnits();
    EXPECT_FALSE(PlaneSquadRig::Movement(*alone).HasDestination());
    EXPECT_EQ(squad->SquadSize(), 1);
    EXPECT_EQ(squad->Captain(), alone);

    // The older mover's plane: its newer movement was taken off.
    PlaneGameUnit* older = rig.MakePlane(PlaneSquadRig::Model(), {}, Vector3(0, 100, 50));
    engine::Object::Destroy(older->gameObject()->GetComponentInChildren<PlaneMovementHandler>(true));
    // The tick lets the destruction take effect before Add looks for the component.
    rig.Ticks(1);
    squad->Add(older);
    EXPECT_EQ(squad->SquadSize(), 1);
    // The constructor adds through the same check, so a squad made of this plane alone ends up
    // with neither members nor a captain.
    auto empty = rig.Squad({older});
    EXPECT_EQ(empty->SquadSize(), 0);
    EXPECT_EQ(empty->Captain(), nullptr);
    EXPECT_FALSE(empty->ShouldUpdateUnits());
}

TEST(PlaneSquad, FollowersFlyAVWhileCirclingAndAClimbingFileWhileAttacking) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(4);
    auto squad = rig.Squad(planes);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0, 0, 2000));

    kit::Task<> circling = squad->CircleAroundAsync(target->transform());
    rig.Ticks(2);
    ASSERT_NE(dynamic_cast<const PlaneCircleAroundTask*>(squad->ActiveTask()), nullptr);
    // Worked out anew at each use, because the captain turns while ticks pass between the two
    // formations.
    const auto frameOf = [&] {
        const engine::Vector3 e = planes[0]->transform()->eulerAngles();
        return engine::Rotations::Euler(e.x, e.y, std::min(e.z, 3.0f));
    };
    // Called right before the expected slots are computed, so both sides use the same captain
    // pose; the last tick's destinations could be out of date.
    squad->UpdateUnits();
    std::vector<Vector3> slots = FormationUtility::ReturnFormationOnPosition(
        PlaneFormationType::NeutralVShape, 4, planes[0]->transform()->position(), frameOf(), FormationUtility::DefaultUnitSize);
    for (size_t i = 1; i < planes.size(); ++i) {
        EXPECT_NEAR(glm::distance(SquadRig::Destination(planes[i]), slots[i]), 0.0f, 1e-2f) << "V slot " << i;
    }

    // No explicit abort comes first: the request itself has to cancel the circling, which the
    // completed task below confirms.
    kit::Task<> attacking = squad->AttackAsync(target);
    rig.Ticks(2);
    EXPECT_TRUE(circling.IsCompleted()) << "starting a task ended the one before";
    ASSERT_NE(dynamic_cast<const PlaneAttackTask*>(squad->ActiveTask()), nullptr);
    squad->UpdateUnits();
    slots = FormationUtility::ReturnFormationOnPosition(PlaneFormationType::VerticalAttackLine, 4,
                                                        planes[0]->transform()->position(), frameOf(),
                                                        FormationUtility::DefaultUnitSize);
    for (size_t i = 1; i < planes.size(); ++i) {
        EXPECT_NEAR(glm::distance(SquadRig::Destination(planes[i]), slots[i]), 0.0f, 1e-2f) << "file slot " << i;
    }
    EXPECT_FALSE(attacking.IsCompleted());
    // The attack is still running here; disposing cancels it while the rig and its planes still
    // exist.
    squad->Dispose();
}

TEST(PlaneSquad, ATaskStartsOnALaterTurnAndOfTwoRequestsInOneTurnOnlyTheLaterFlies) {
    SquadRig rig;
    auto squad = rig.Squad(rig.Flight(2));
    // Returns false but still counts as an abort, which has no effect here as no request is
    // waiting yet.
    EXPECT_FALSE(squad->AbortCurrentTask()) << "no task was ever started";

    auto first = std::make_shared<HoldingTask>();
    kit::Task<> firstRun = squad->RunTaskAsync(first);
    EXPECT_FALSE(first->IsRunning()) << "never inside the call";
    rig.Ticks(1);
    EXPECT_TRUE(first->IsRunning());
    EXPECT_EQ(squad->ActiveTask(), first.get());

    auto second = std::make_shared<HoldingTask>();
    auto third = std::make_shared<HoldingTask>();
    kit::Task<> secondRun = squad->RunTaskAsync(second);
    // The second request already cancelled the first task and was waiting. This one raises the
    // generation again, so the second wakes with an outdated number and returns.
    kit::Task<> thirdRun = squad->RunTaskAsync(third);
    rig.Ticks(3);
    EXPECT_TRUE(first->ended) << "aborted by the newer request";
    EXPECT_TRUE(firstRun.IsCompletedSuccessfully());
    EXPECT_FALSE(second->IsRunning()) << "replaced before its turn came: two tasks never steer one captain";
    EXPECT_TRUE(secondRun.IsCompleted());
    EXPECT_TRUE(third->IsRunning());
    EXPECT_EQ(squad->ActiveTask(), third.get());
    EXPECT_FALSE(thirdRun.IsCompleted());
    // The superseded request counts as well, since the number goes up before the wait and not when
    // a task starts.
    EXPECT_EQ(squad->TaskRequestCount(), 3u);
    EXPECT_TRUE(squad->AbortCurrentTask());
    rig.Ticks(2);
    EXPECT_TRUE(thirdRun.IsCompleted());
}

TEST(PlaneSquad, ARequestThatCannotStartEndsAtOnceAndCountsForNothing) {
    SquadRig rig;
    auto paused = rig.Squad(rig.Flight(2), true);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0, 0, 2000));
    // The tasks run at the call up to their first wait, so a refused request is complete as soon
    // as it is returned, without any tick.
    EXPECT_TRUE(paused->AttackAsync(target).IsCompleted()) << "paused";
    EXPECT_TRUE(paused->CircleAroundAsync(target->transform()).IsCompleted()) << "paused";
    EXPECT_TRUE(paused->RunTaskAsync(std::make_shared<HoldingTask>()).IsCompleted()) << "paused";

    auto flying = rig.Squad(rig.Flight(2, Vector3(0, 100, 500)));
    testing::SquadTarget* dead = PlaneSquadRig::Target(Vector3(0, 0, 2000), 0);
    EXPECT_TRUE(flying->AttackAsync(dead).IsCompleted()) << "a dead target";
    // Implements the health interface without being a component, so the cast in the attack request
    // gives null.
    Weapons::Testing::TestHealthReceiver notInTheScene;
    EXPECT_TRUE(flying->AttackAsync(&notInTheScene).IsCompleted()) << "no scene component";
    EXPECT_TRUE(flying->AttackAsync(nullptr).IsCompleted());
    // The cast picks the overload that takes a transform, whose null check is the one under test.
    EXPECT_TRUE(flying->CircleAroundAsync(static_cast<engine::Transform*>(nullptr)).IsCompleted());
    EXPECT_TRUE(flying->RunTaskAsync(nullptr).IsCompleted());
    // The checks come before the counter, and refused attack or circle requests do not even reach
    // the function that counts.
    EXPECT_EQ(paused->TaskRequestCount() + flying->TaskRequestCount(), 0u);
    EXPECT_EQ(flying->ActiveTask(), nullptr);
}

TEST(PlaneSquad, ACaptainShotDownInFlightHandsOverAndEveryFollowerMovesUpASlot) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(3);
    auto squad = rig.Squad(planes);
    auto task = std::make_shared<HoldingTask>();
    kit::Task<> run = squad->RunTaskAsync(task);
    rig.Ticks(1);
    ASSERT_TRUE(task->IsRunning());

    // The squad is told directly and the plane is not really killed, so the old captain's object
    // still exists and just the handover is tested.
    squad->OnPlaneDestroyed(planes[0]);
    EXPECT_EQ(squad->Captain(), planes[1]);
    EXPECT_EQ(squad->SquadSize(), 2);
    EXPECT_EQ(squad->CaptainMovementHandler(), &PlaneSquadRig::Movement(*planes[1]));
    EXPECT_TRUE(rig.wiped.empty());
    rig.Ticks(2);
    EXPECT_TRUE(task->ended) << "the task ends, for the coordinator to give the new captain one";
    EXPECT_TRUE(run.IsCompleted());

    squad->UpdateUnits();
    const engine::Vector3 e = planes[1]->transform()->eulerAngles();
    // With plane 0 gone, plane 2 moves from index 2 to index 1 and so gets the first follower's
    // offset, now measured from the new captain.
    const Vector3 slot = planes[1]->transform()->position() +
                         engine::Rotations::Euler(e.x, e.y, std::min(e.z, 3.0f)) * Vector3(37.5f, 0.0f, -20.0f);
    EXPECT_NEAR(glm::distance(SquadRig::Destination(planes[2]), slot), 0.0f, 1e-2f) << "the last follower is next";
}

TEST(PlaneSquad, AFollowerShotDownLeavesAndTheTaskGoesOn) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(3);
    auto squad = rig.Squad(planes);
    auto task = std::make_shared<HoldingTask>();
    kit::Task<> run = squad->RunTaskAsync(task);
    rig.Ticks(1);

    squad->OnPlaneDestroyed(planes[1]);
    // The second report for the same plane finds no such member and returns, so the size stays at
    // 2 and the task keeps running.
    squad->OnPlaneDestroyed(planes[1]);
    rig.Ticks(2);
    EXPECT_EQ(squad->SquadSize(), 2);
    EXPECT_EQ(squad->Captain(), planes[0]);
    EXPECT_FALSE(task->ended);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(rig.wiped.empty());
    squad->Dispose();
}

TEST(PlaneSquad, ACaptainLostWhilePausedReportsTheSquadWipedThoughMembersRemain) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(3);
    auto squad = rig.Squad(planes);
    auto task = std::make_shared<HoldingTask>();
    kit::Task<> run = squad->RunTaskAsync(task);
    rig.Ticks(1);
    // The pause makes the squad unable to fly, and that alone sends a lost captain down the wiped
    // branch instead of the handover.
    squad->SetIsPaused(true);

    squad->OnPlaneDestroyed(planes[0]);
    ASSERT_EQ(rig.wiped.size(), 1u);
    EXPECT_EQ(rig.wiped[0], squad.get());
    EXPECT_EQ(squad->SquadSize(), 2);
    rig.Ticks(2);
    // The abort follows the report on this branch too, so the task ends even though the squad is
    // paused.
    EXPECT_TRUE(task->ended);
}

TEST(PlaneSquad, ACaptainLostInFlightWithNobodyLeftReportsTheSquadWiped) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> single = rig.Flight(1);
    auto lone = rig.Squad(single);
    // The member is erased first, so the squad is already empty when it decides between handing
    // over and reporting.
    lone->OnPlaneDestroyed(single[0]);
    EXPECT_EQ(rig.wiped.size(), 1u);
    EXPECT_EQ(lone->SquadSize(), 0);
}

TEST(PlaneSquad, APausedSquadHangsStillButAPlaneShotDownMidFallKeepsFalling) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(3);
    auto squad = rig.Squad(planes);
    rig.Seconds(0.5f);

    PlaneGameUnit* shot = planes[2];
    shot->SetShatterOnDeath(false);
    // Damage large enough to kill the plane; the squad is then told separately, as its coordinator
    // would do.
    shot->ApplyOperation(Weapons::DamageOperationData(1000));
    squad->OnPlaneDestroyed(shot);
    engine::Rigidbody& falling = *PlaneSquadRig::Movement(*shot).Rigidbody();
    ASSERT_FALSE(falling.isKinematic());

    // The shot plane has left the members but is still among the movement entries the pause walks
    // through, so the check that it is alive is what spares it.
    squad->SetIsPaused(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(PlaneSquadRig::Movement(*planes[i]).IsActive());
        EXPECT_TRUE(PlaneSquadRig::Movement(*planes[i]).Rigidbody()->isKinematic());
    }
    EXPECT_FALSE(falling.isKinematic()) << "left to its fall";
    const float height = shot->transform()->position().y;
    rig.Seconds(0.5f);
    EXPECT_LT(shot->transform()->position().y, height - 0.5f);

    // Resuming walks the same entries, so the fallen plane has to be passed over a second time.
    squad->SetIsPaused(false);
    rig.Ticks(2);
    EXPECT_TRUE(PlaneSquadRig::Movement(*planes[0]).IsActive());
    EXPECT_FALSE(PlaneSquadRig::Movement(*shot).IsActive());
    EXPECT_FALSE(falling.isKinematic()) << "not stopped in the air by its mover";
}

TEST(PlaneSquad, ACaptainLostWhileATaskWaitsForItsTurnLeavesThatTaskUnflown) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(2);
    auto squad = rig.Squad(planes);
    auto task = std::make_shared<HoldingTask>();
    kit::Task<> run = squad->RunTaskAsync(task);
    // No tick lies between the request and the loss: the request waits with generation 1, the
    // abort makes it 2, and the task is dropped although plane 1 has taken over.
    squad->OnPlaneDestroyed(planes[0]);
    rig.Ticks(2);
    EXPECT_FALSE(task->IsRunning()) << "made for the lost captain";
    EXPECT_TRUE(run.IsCompleted());
}

TEST(PlaneSquad, DisposalStopsTheFollowersAndCancelsTheTask) {
    SquadRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Flight(2);
    auto squad = rig.Squad(planes);
    auto task = std::make_shared<HoldingTask>();
    kit::Task<> run = squad->RunTaskAsync(task);
    rig.Ticks(2);
    ASSERT_TRUE(PlaneSquadRig::Movement(*planes[1]).HasDestination()) << "following";

    squad->Dispose();
    // Disposal leaves the last destination in place, so it is cleared by hand; a follower update
    // still running would set a new one during the ticks below.
    PlaneSquadRig::Movement(*planes[1]).Clear();
    rig.Ticks(2);
    EXPECT_TRUE(task->ended);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(squad->ActiveTask(), nullptr);
    EXPECT_FALSE(PlaneSquadRig::Movement(*planes[1]).HasDestination()) << "no slot any more";
    EXPECT_TRUE(PlaneSquadRig::Movement(*planes[1]).IsActive()) << "the movement is left as it is";

    // The request passes the first checks, as the squad has members and is not paused; the
    // disposed flag stops it after the frame it waits.
    auto late = std::make_shared<HoldingTask>();
    kit::Task<> lateRun = squad->RunTaskAsync(late);
    rig.Ticks(2);
    EXPECT_FALSE(late->IsRunning()) << "a disposed squad flies nothing";
}

} // namespace
} // namespace Game::Units::PlaneSquad_test
