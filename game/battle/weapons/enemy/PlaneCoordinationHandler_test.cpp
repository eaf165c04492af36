/*
 * Tests how enemy planes are grouped into squads and what the squads are told to do, from level
 * load to unload. A test puts planes into the rig, loads the level to form squads, starts it to
 * let them fly, then fires signals and reads the squads back through the handler. Decisions fall
 * on later turns of the main loop, so a few ticks are run before a task is checked. The number of
 * task requests is often compared along with the task itself, since it shows a repeated decision
 * that the current task alone would hide.
 */
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/aircraft/PlaneAttackTask.h"
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"
#include "game/battle/units/aircraft/PlaneSquad.h"
#include "game/battle/units/aircraft/testing/PlaneSquadRig.h"
#include "game/battle/weapons/enemy/testing/PlaneCoordinationRig.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units::PlaneCoordinationHandler_test {
namespace {

using engine::Vector3;
using testing::PlaneSquadRig;
using CoordinationRig = testing::PlaneCoordinationRig;
using SquadPtr = PlaneCoordinationHandler::SquadPtr;

// A squad reaches out from its captain, the first plane not yet taken, and the limit is inclusive:
// 200 squared is 40000, equal to SquadDistanceSquared, so the second plane still belongs.
TEST(PlaneCoordinationHandler, GroupsPlanesWithin200OfTheFirstUpToTheMaximumSizeInRegistryOrder) {
    CoordinationRig rig;
    EXPECT_EQ(rig.handler->MaximumSquadSize(), 5);
    // Six close to the first (one exactly 200 out), then one just past 200,
    // then one far away.
    const std::vector<PlaneGameUnit*> planes = rig.Planes({{0, 100, 0},
                                                           {200, 100, 0},
                                                           {0, 100, 150},
                                                           {-100, 100, -100},
                                                           {50, 150, 50},
                                                           {150, 100, 50},
                                                           {200.01f, 100, 0},
                                                           {3000, 100, 3000}});
    rig.LoadLevel();

    const auto& squads = rig.Squads();
    ASSERT_EQ(squads.size(), 3u);
    ASSERT_EQ(squads[0]->SquadSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(squads[0]->Members()[static_cast<size_t>(i)].Get(), planes[static_cast<size_t>(i)]) << i;
    }
    // The sixth of the close ones is over the size; it leads the next
    // squad, and the one 200.01 from the first is within 200 of it.
    EXPECT_EQ(squads[1]->Captain(), planes[5]);
    EXPECT_EQ(squads[1]->SquadSize(), 2);
    EXPECT_EQ(squads[1]->Members()[1].Get(), planes[6]);
    EXPECT_EQ(squads[2]->Captain(), planes[7]);
    EXPECT_EQ(squads[2]->SquadSize(), 1);
    for (const SquadPtr& squad : squads) {
        EXPECT_TRUE(squad->IsPaused()) << "until the level starts";
    }
}

TEST(PlaneCoordinationHandler, APlaneJustPast200FromTheCaptainStartsASquadOfItsOwn) {
    CoordinationRig rig;
    // The plane at 200.01 is listed before the one at exactly 200, so the search must go on past a
    // plane that is too far. Squared, 200.01 gives 40004.0001, just over the limit of 40000. The
    // last two planes are only 0.01 apart, yet the third goes to the first captain, whose squad is
    // filled first.
    const std::vector<PlaneGameUnit*> planes = rig.Planes({{0, 100, 0}, {200.01f, 100, 0}, {200, 100, 0}});
    rig.LoadLevel();
    ASSERT_EQ(rig.Squads().size(), 2u);
    EXPECT_EQ(rig.Squads()[0]->SquadSize(), 2);
    EXPECT_EQ(rig.Squads()[0]->Members()[1].Get(), planes[2]) << "exactly 200 joins";
    EXPECT_EQ(rig.Squads()[1]->Captain(), planes[1]);
}

TEST(PlaneCoordinationHandler, AMaximumSquadSizeSetByAHuntStaysForTheNextLevels) {
    CoordinationRig rig;
    rig.handler->SetMaximumSquadSize(3);
    rig.Planes({{0, 100, 0}, {10, 100, 0}, {20, 100, 0}, {30, 100, 0}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    ASSERT_EQ(rig.Squads().size(), 2u);
    EXPECT_EQ(rig.Squads()[0]->SquadSize(), 3);
    rig.Unload();
    // The registry is emptied by hand so that the second load finds only the five planes created
    // below, which a limit of three splits into three and two.
    rig.units->RemoveAllUnits();
    EXPECT_TRUE(rig.Squads().empty());

    rig.Planes({{0, 100, 500}, {10, 100, 500}, {20, 100, 500}, {30, 100, 500}, {40, 100, 500}});
    rig.LoadLevel();
    EXPECT_EQ(rig.handler->MaximumSquadSize(), 3);
    ASSERT_EQ(rig.Squads().size(), 2u);
    EXPECT_EQ(rig.Squads()[0]->SquadSize(), 3);
    EXPECT_EQ(rig.Squads()[1]->SquadSize(), 2);
}

TEST(PlaneCoordinationHandler, ALoadWithoutTheUnloadBeforeDropsTheLastLevelsSquadsOnce) {
    CoordinationRig rig;
    rig.Planes({{0, 100, -1500}, {1500, 100, 0}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    // A copy of the list, so that these shared pointers keep the old squads alive and IsDisposed
    // can still be asked after the handler has let go of them.
    const std::vector<SquadPtr> earlier = rig.Squads();
    kit::LogCapture log;
    rig.LoadLevel();
    EXPECT_EQ(log.CountContaining("a level was loaded before the last one was unloaded"), 1u);
    ASSERT_EQ(rig.Squads().size(), 2u);
    for (const SquadPtr& squad : earlier) {
        EXPECT_TRUE(squad->IsDisposed());
    }
    rig.Planes({{3000, 100, 3000}});
    EXPECT_EQ(rig.Squads().size(), 3u) << "one spawn, one squad: spawns are heard once";
}

TEST(PlaneCoordinationHandler, PlanesWithoutTheNewerMovementMakeNoSquad) {
    CoordinationRig rig;
    PlaneGameUnit* older = rig.MakePlane(PlaneSquadRig::Model(), {}, Vector3(0, 100, 0));
    engine::Object::Destroy(older->gameObject()->GetComponentInChildren<PlaneMovementHandler>(true));
    // The turn lets the destruction of the movement take effect before the plane is registered and
    // the load looks at it.
    rig.Ticks(1);
    rig.units->AddUnit(older);
    rig.LoadLevel();
    EXPECT_TRUE(rig.Squads().empty());
}

TEST(PlaneCoordinationHandler, SquadsCircleThePlayerFromTheLevelStartAndTheFirstShotSwitchesEachOnceToAttack) {
    CoordinationRig rig;
    rig.Planes({{0, 100, -1500}, {40, 100, -1530}, {1500, 100, 0}});
    rig.LoadLevel();
    rig.Ticks(5);
    ASSERT_EQ(rig.Squads().size(), 2u);
    for (const SquadPtr& squad : rig.Squads()) {
        EXPECT_EQ(squad->ActiveTask(), nullptr) << "paused until the level starts";
        EXPECT_EQ(squad->TaskRequestCount(), 0u);
    }

    rig.StartLevel();
    rig.Ticks(3);
    for (const SquadPtr& squad : rig.Squads()) {
        EXPECT_FALSE(squad->IsPaused());
        EXPECT_TRUE(CoordinationRig::Circling(squad));
        EXPECT_EQ(squad->TaskRequestCount(), 1u);
    }
    rig.Seconds(5.0f);

    rig.Shoot();
    EXPECT_TRUE(rig.handler->IsPlayerRevealed());
    rig.Ticks(3);
    std::vector<const IPlaneTask*> attacks;
    for (const SquadPtr& squad : rig.Squads()) {
        ASSERT_TRUE(CoordinationRig::Attacking(squad));
        EXPECT_EQ(squad->TaskRequestCount(), 2u);
        attacks.push_back(squad->ActiveTask());
    }
    // The replaced circling leaves the deciding to the attack: nothing
    // starts over while the attack is flown.
    rig.Seconds(8.0f);
    // A second shot with the player already revealed must not order a second attack, so two
    // requests, one circling and one attack, stay the total.
    rig.Shoot();
    rig.Seconds(2.0f);
    for (size_t i = 0; i < rig.Squads().size(); ++i) {
        EXPECT_EQ(rig.Squads()[i]->ActiveTask(), attacks[i]) << "squad " << i;
        // The count is checked beside the address because a new task could be allocated where a
        // freed one lay and then look unchanged.
        EXPECT_EQ(rig.Squads()[i]->TaskRequestCount(), 2u) << "squad " << i;
    }
}

TEST(PlaneCoordinationHandler, ALevelWithThePlayerRevealedAtLoadAttacksOnceItStarts) {
    CoordinationRig rig;
    // Set before the load, since the handler takes the reveal over while loading; no shot is fired
    // in this test.
    rig.vehicles->IsPlayerRevealed = true;
    rig.Planes({{0, 100, -1500}});
    rig.LoadLevel();
    EXPECT_TRUE(rig.handler->IsPlayerRevealed());
    rig.Seconds(1.0f);
    const SquadPtr squad = rig.Squads().at(0);
    EXPECT_EQ(squad->ActiveTask(), nullptr) << "deciding every turn while paused";

    rig.StartLevel();
    EXPECT_EQ(squad->TaskRequestCount(), 0u) << "decided on a later turn, not inside the start";
    rig.Ticks(3);
    EXPECT_TRUE(CoordinationRig::Attacking(squad));
    // Asking again on every paused turn does not count as a request: a second of waiting left the
    // count at zero, and the first attack makes it one.
    EXPECT_EQ(squad->TaskRequestCount(), 1u);
}

TEST(PlaneCoordinationHandler, APlaneSpawnedNextToASquadWithRoomJoinsItAndNextToAFullOneLeadsItsOwn) {
    CoordinationRig rig;
    // With a limit of two, the pair 30 apart is full at once and the lone plane far away has one
    // place left.
    rig.handler->SetMaximumSquadSize(2);
    rig.Planes({{0, 100, -1500}, {30, 100, -1500}, {1500, 100, 0}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    ASSERT_EQ(rig.Squads().size(), 2u);
    const SquadPtr full = rig.Squads()[0];
    const SquadPtr room = rig.Squads()[1];
    const IPlaneTask* task = room->ActiveTask();

    // Next to the captain of the squad with room.
    const std::vector<PlaneGameUnit*> joining = rig.Planes({room->Captain()->transform()->position() + Vector3(0, 0, -50)});
    // Read without a tick in between: the plane joins inside the call that spawns it. The place
    // was taken from the captain's present position, as the squad has moved since the start, and
    // 50 units is well inside 200.
    EXPECT_EQ(rig.Squads().size(), 2u);
    EXPECT_EQ(room->SquadSize(), 2);
    EXPECT_EQ(room->Members()[1].Get(), joining[0]);
    rig.Ticks(3);
    EXPECT_EQ(room->ActiveTask(), task) << "the squad keeps its task";
    EXPECT_EQ(room->TaskRequestCount(), 1u) << "no new decision";
    EXPECT_TRUE(PlaneSquadRig::Movement(*joining[0]).HasDestination()) << "following its slot";

    // Next to the full one.
    const std::vector<PlaneGameUnit*> alone = rig.Planes({full->Captain()->transform()->position() + Vector3(0, 0, -50)});
    // The squad with room took its second plane above, so both are full now and the newcomer has
    // to lead a third.
    ASSERT_EQ(rig.Squads().size(), 3u);
    EXPECT_EQ(rig.Squads()[2]->Captain(), alone[0]);
    EXPECT_FALSE(rig.Squads()[2]->IsPaused());
    rig.Ticks(3);
    EXPECT_TRUE(CoordinationRig::Circling(rig.Squads()[2]));
}

TEST(PlaneCoordinationHandler, APlaneSpawnedWhileTheGameIsPausedWaitsInAPausedSquadUntilThePauseEnds) {
    CoordinationRig rig;
    rig.Planes({{0, 100, -1500}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    rig.Pause(true);
    EXPECT_TRUE(rig.Squads()[0]->IsPaused());

    const std::vector<PlaneGameUnit*> spawned = rig.Planes({{1500, 100, 0}});
    ASSERT_EQ(rig.Squads().size(), 2u);
    const SquadPtr squad = rig.Squads()[1];
    EXPECT_TRUE(squad->IsPaused());
    EXPECT_FALSE(PlaneSquadRig::Movement(*spawned[0]).IsActive()) << "hangs still";
    rig.Seconds(1.0f);
    // The waiting squad keeps asking what to do through this second but requests no task, so
    // ending the pause gives it a first and single circling.
    EXPECT_EQ(squad->TaskRequestCount(), 0u);

    rig.Pause(false);
    EXPECT_FALSE(squad->IsPaused());
    EXPECT_TRUE(PlaneSquadRig::Movement(*spawned[0]).IsActive());
    rig.Ticks(3);
    EXPECT_TRUE(CoordinationRig::Circling(squad));
    EXPECT_EQ(squad->TaskRequestCount(), 1u);
}

TEST(PlaneCoordinationHandler, TheLevelsEndHoldsTheSquadsAndAContinueSetsThemAttackingAgain) {
    CoordinationRig rig;
    rig.Planes({{0, 100, -1500}, {40, 100, -1500}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    rig.Shoot();
    rig.Ticks(3);
    const SquadPtr squad = rig.Squads().at(0);
    ASSERT_TRUE(CoordinationRig::Attacking(squad));
    // Taken after the circling and the attack, so the checks below measure only what the level's
    // end and the resume add.
    const uint64_t requests = squad->TaskRequestCount();

    rig.bus->Fire(Core::LevelEndedSignal());
    EXPECT_TRUE(squad->IsPaused());
    for (const auto& member : squad->Members()) {
        EXPECT_FALSE(PlaneSquadRig::Movement(*member).IsActive());
    }
    rig.Seconds(1.0f);
    EXPECT_EQ(squad->TaskRequestCount(), requests) << "the attack waits, paused";

    rig.bus->Fire(LevelResumeSignal());
    EXPECT_FALSE(squad->IsPaused());
    rig.Ticks(3);
    EXPECT_TRUE(CoordinationRig::Attacking(squad));
    EXPECT_EQ(squad->TaskRequestCount(), requests + 1) << "a new attack";
    // The held attack was replaced by the new one, and its ending must not order another. Three
    // more seconds would show such an extra request.
    rig.Seconds(3.0f);
    EXPECT_EQ(squad->TaskRequestCount(), requests + 1) << "and only one";
    rig.bus->Fire(LevelResumeSignal());
    rig.Ticks(3);
    EXPECT_EQ(squad->TaskRequestCount(), requests + 1) << "one resume per level end";
}

TEST(PlaneCoordinationHandler, TheUnloadEndsEveryTaskWithoutAnotherDecisionAndForgetsTheReveal) {
    CoordinationRig rig;
    rig.Planes({{0, 100, -1500}, {1500, 100, 0}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    rig.Shoot();
    rig.Ticks(3);
    const std::vector<SquadPtr> squads = rig.Squads();
    ASSERT_EQ(squads.size(), 2u);

    rig.Unload();
    EXPECT_TRUE(rig.Squads().empty());
    EXPECT_FALSE(rig.handler->IsPlayerRevealed());
    // Two seconds give waits left over from the unloaded tasks time to order a new one by mistake;
    // the count stays at the circling and the attack.
    rig.Seconds(2.0f);
    for (const SquadPtr& squad : squads) {
        EXPECT_TRUE(squad->IsDisposed());
        EXPECT_EQ(squad->ActiveTask(), nullptr);
        EXPECT_EQ(squad->TaskRequestCount(), 2u) << "no decision after the unload";
    }
    // Between levels spawns are not watched.
    rig.Planes({{0, 100, 0}});
    EXPECT_TRUE(rig.Squads().empty());
}

TEST(PlaneCoordinationHandler, ACaptainShotDownInFlightHandsTheSquadAndANewTaskToTheNext) {
    // The flag makes the rig a development build, which KillTheCaptain needs; without it the
    // captain survives, as the last test shows.
    CoordinationRig rig(true);
    const std::vector<PlaneGameUnit*> planes = rig.Planes({{0, 100, -1500}, {40, 100, -1530}, {80, 100, -1560}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    const SquadPtr squad = rig.Squads().at(0);
    const IPlaneTask* circling = squad->ActiveTask();
    ASSERT_TRUE(CoordinationRig::Circling(squad));

    // The squad is drawn at random, but with only one squad the choice is certain. The next member
    // takes over before the call returns, while the new circling comes on a later turn.
    rig.handler->KillTheCaptain();
    EXPECT_FALSE(planes[0]->IsAlive()) << "through the damage system";
    EXPECT_EQ(squad->Captain(), planes[1]);
    rig.Ticks(4);
    ASSERT_EQ(rig.Squads().size(), 1u);
    EXPECT_TRUE(CoordinationRig::Circling(squad));
    EXPECT_NE(squad->ActiveTask(), circling) << "the task starts again for the new captain";
    EXPECT_EQ(squad->TaskRequestCount(), 2u);
    EXPECT_TRUE(PlaneSquadRig::Movement(*planes[1]).HasDestination());
}

TEST(PlaneCoordinationHandler, ACaptainShotDownWhilePausedWipesTheSquadOnALaterTurn) {
    CoordinationRig rig(true);
    const std::vector<PlaneGameUnit*> planes = rig.Planes({{0, 100, -1500}, {40, 100, -1530}});
    rig.LoadLevel();
    rig.StartLevel();
    rig.Ticks(3);
    // The level's end pauses the squad first, which changes the outcome: a captain lost in flight
    // passes the squad on, one lost while paused ends it.
    rig.bus->Fire(Core::LevelEndedSignal());
    const SquadPtr squad = rig.Squads().at(0);

    rig.handler->KillTheCaptain();
    EXPECT_EQ(rig.Squads().size(), 1u) << "the list changes a turn later";
    rig.Ticks(2);
    EXPECT_TRUE(rig.Squads().empty());
    EXPECT_TRUE(squad->IsDisposed());
    EXPECT_EQ(squad->SquadSize(), 1) << "wiped though a member remains";
    rig.handler->KillTheCaptain();
    EXPECT_TRUE(planes[1]->IsAlive()) << "no squad: nothing";
}

TEST(PlaneCoordinationHandler, KillTheCaptainIsADevelopmentBuildsToolOnly) {
    // No flag is passed, so the rig is not a development build and the captain survives.
    CoordinationRig rig;
    const std::vector<PlaneGameUnit*> planes = rig.Planes({{0, 100, -1500}});
    rig.LoadLevel();
    rig.StartLevel();
    kit::LogCapture log;
    rig.handler->KillTheCaptain();
    EXPECT_TRUE(planes[0]->IsAlive());
    EXPECT_TRUE(log.Contains("KillTheCaptain works in development builds only"));
}

} // namespace
} // namespace Game::Units::PlaneCoordinationHandler_test
