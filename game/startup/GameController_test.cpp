/*
 * Plays levels on a MissionRunRig and checks when the referee declares a win, a loss or a skip,
 * and what it records. A test sets up the rig's mission data first, requests the mission and steps
 * frames until the level is ongoing. It then destroys units or fires signals, and reads the
 * outcome from the "LevelEnded" entries of the rig's journal. The pause, the target count and the
 * current chunk's in-game data are checked beside it, because a level end touches them as well.
 */
#include "game/battle/mission/GameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/mission/AverageShotGapCalculator.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/online/ads/AdSignals.h"
#include "game/startup/testing/MissionRunRig.h"
#include "kit/core/Log.h"

namespace Game::GameController_test {
namespace {

using testing::MissionRunRig;
using Weapons::Testing::TestGameUnit;
using Behaviour = Units::UnitBehaviour;
using Space = Units::UnitNavigationSpace;
using Events = std::vector<std::string>;

// The level ends a referee's case expects, in order.
Events LevelEnds(const MissionRunRig& rig) {
    Events ends;
    for (const std::string& entry : rig.Journal()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "LevelEnded(loss)" is kept and "LevelStarted(transition)" is dropped. Repeated
        // ends stay in the list, which lets the tests prove that a level ended just once.
        if (entry.rfind("LevelEnded", 0) == 0) {
            ends.push_back(entry);
        }
    }
    return ends;
}

// A regular level with `enemies` enemy ships, being played.
void StartLevel(MissionRunRig& rig, int enemies, LevelType type = LevelType::Regular) {
    // Level type and enemy count have to be written before the mission is requested, since the
    // request sets the level going with them.
    rig.missions.levelType = type;
    rig.world->enemiesPerLevel = enemies;
    rig.RequestMission();
    // A failed ASSERT returns from this helper only, which must therefore be void; the calling
    // test carries on after it.
    ASSERT_TRUE(rig.StepUntilOngoing()) << rig.Problems();
}

// Looks the chunk up afresh on each call, so the result follows the mission from one level to the
// next. Call it only once a mission is loaded, and do not keep the reference across a level
// change.
LevelInGameData& InGameData(MissionRunRig& rig) {
    return *rig.manager->CurrentMissionConfig->GetCurrentChunk()->InGameData();
}

TEST(GameControllerReferee, TheLastEnemyShipDestroyedWinsTheLevelOnce) {
    MissionRunRig rig;
    StartLevel(rig, 2);
    EXPECT_EQ(rig.TargetsCount(), 2);
    EXPECT_EQ(InGameData(rig).TargetsActive, 2);
    // Two targets make the boundary visible: the first kill leaves 1 and no level end, the second
    // leaves 0 and wins. No Step stands between a kill and its check, so the end has to be in the
    // journal when Destroy returns.
    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_TRUE(LevelEnds(rig).empty());
    EXPECT_EQ(rig.TargetsCount(), 1);
    rig.Destroy(*rig.world->spawned[1]);
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win)"});
    EXPECT_EQ(rig.lastLoseType, LoseType::None);
    EXPECT_EQ(InGameData(rig).ShipDestroyed(), 2);
    EXPECT_TRUE(InGameData(rig).IsLevelSuccess);
    // A late loss request changes nothing: the level has ended.
    rig.missionBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::NoHealthPoints));
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win)"});
}

// A friendly hospital ship destroyed loses the level only while the player
// still has a torpedo; either way the level goes on counting its targets.
struct HospitalCase {
    const char* name;
    int torpedoesLeft;
    // Left empty when the level is expected to go on.
    Events ends;
};

class GameControllerHospital : public ::testing::TestWithParam<HospitalCase> {};

TEST_P(GameControllerHospital, AFriendlyHospitalShipLosesTheLevelOnlyWithTorpedoesLeft) {
    const HospitalCase& c = GetParam();
    MissionRunRig rig;
    StartLevel(rig, 1);
    // The one enemy from StartLevel stays afloat, so sinking this friendly ship cannot end the
    // level as a win by leaving no targets.
    TestGameUnit* hospital =
        rig.world->Spawn("Hospital", ::Game::UnitType::Hospital, Behaviour::Friendly, Space::Naval);
    // Set just before the kill, because the count at that moment decides: 1 gives a loss with
    // FriendlyShipHit, 0 gives no level end and no pause.
    InGameData(rig).TorpedoesLeft = c.torpedoesLeft;
    rig.Destroy(*hospital);
    EXPECT_EQ(LevelEnds(rig), c.ends);
    if (!c.ends.empty()) {
        EXPECT_EQ(rig.lastLoseType, LoseType::FriendlyShipHit);
        EXPECT_TRUE(rig.pause->IsGamePaused()) << "a loss holds the level still";
    } else {
        EXPECT_FALSE(rig.pause->IsGamePaused());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameControllerHospital,
                         ::testing::Values(HospitalCase{"WithATorpedoLeft", 1, {"LevelEnded(loss)"}},
                                           HospitalCase{"WithNoTorpedoLeft", 0, {}}),
                         [](const ::testing::TestParamInfo<HospitalCase>& info) {
                             // GoogleTest builds the test's name from this string, so case names
                             // must be unique and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(GameControllerReferee, ALossRequestWithNoTargetLeftIsAWin) {
    MissionRunRig rig;
    // With no enemies there is no kill that could declare the win. The loss request makes the
    // referee look at the targets, and at 0 it answers with a win and the lose type None.
    StartLevel(rig, 0);
    rig.missionBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win)"});
    EXPECT_EQ(rig.lastLoseType, LoseType::None);
}

TEST(GameControllerReferee, ASunkVehicleLosesAndAContinueAfterTheLastTargetWentWinsWithoutReleasingThePause) {
    MissionRunRig rig;
    StartLevel(rig, 1);
    rig.missionBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::NoHealthPoints));
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(loss)"});
    EXPECT_EQ(rig.lastLoseType, LoseType::NoHealthPoints);
    EXPECT_TRUE(rig.pause->IsGamePaused());
    // The last target goes down behind the loss screen: the level has ended.
    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_EQ(LevelEnds(rig).size(), 1u);
    // The lose screen needs some frames to open, and its properties are used right after.
    rig.Step(3);
    ASSERT_TRUE(rig.LoseScreenOpen());

    // Stands in for the player taking the continue. With 0 targets left there is nothing to
    // resume, so a second end, this time a win, follows the loss in the journal.
    rig.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(2, 0));
    rig.Step();
    EXPECT_EQ(LevelEnds(rig), (Events{"LevelEnded(loss)", "LevelEnded(win)"}));
    EXPECT_TRUE(rig.pause->IsGamePaused()) << "the next level unload clears it";
    // The win screen does not have to open at once; 200 steps leave it ample room.
    rig.Step(200);
    EXPECT_TRUE(rig.WinScreenOpen());
}

TEST(GameControllerReferee, AContinueWithTargetsLeftReleasesThePauseAndTheLevelCanEndAgain) {
    MissionRunRig rig;
    StartLevel(rig, 1);
    rig.missionBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    rig.Step(3);
    // One target is still afloat, so the continue resumes play and releases the pause. In the test
    // above the same call found no target and kept the pause.
    rig.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(3, 0));
    rig.Step();
    EXPECT_FALSE(rig.pause->IsGamePaused());
    // The in-game ammunition rewards clear the level's end on a continue.
    InGameData(rig).LevelEnded = false;
    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_EQ(LevelEnds(rig), (Events{"LevelEnded(loss)", "LevelEnded(win)"}));
}

// What the controller hands the torpedoes' trajectory, call by call.
class RecordingCalculator final : public Weapons::ITorpedoTrajectoryCalculator {
public:
    // One entry for each Setup call, so back() is the list now being watched and size() tells
    // whether another call was made.
    std::vector<std::vector<Units::CoreGameUnit*>> setups;
    // The callback is dropped without being called, and the query below reports no ship on any
    // path, so this calculator adds no outcome of its own to the level.
    void Calculate(Weapons::Torpedo&, std::function<void()>) override {}
    bool TryGetShipOnTorpedoTrajectory(const Weapons::Torpedo&, Units::Ship*& ship) override {
        ship = nullptr;
        return false;
    }
    void Setup(std::span<Units::CoreGameUnit* const> enemyUnits) override {
        // Copies the units, since a span only views memory that belongs to the caller and may
        // change after the call.
        setups.emplace_back(enemyUnits.begin(), enemyUnits.end());
    }
};

// A ship that joins the level while it runs (a spawner's) is a target like
// the level's own: the torpedoes' trajectory watches it, so a last torpedo
// that misses it is a miss, and charming it eliminates it.
TEST(GameControllerReferee, AShipThatJoinsDuringTheLevelIsWatchedAndCountsAsATarget) {
    // Declared before the rig so that it is destroyed after it: the mission container is bound to
    // this object by reference.
    RecordingCalculator calculator;
    MissionRunRig rig({}, [&calculator](kit::DiContainer& mission) {
        mission.BindInstance<Weapons::ITorpedoTrajectoryCalculator>(calculator);
    });
    StartLevel(rig, 1);
    Units::CoreGameUnit* first = rig.world->spawned[0]->CoreGameUnit();
    ASSERT_FALSE(calculator.setups.empty());
    EXPECT_EQ(calculator.setups.back(), std::vector<Units::CoreGameUnit*>{first});

    TestGameUnit* late = rig.world->Spawn("Late", ::Game::UnitType::Tanker, Behaviour::Enemy, Space::Naval);
    // The whole list is handed over again, from {first} to {first, late}, and not just the
    // newcomer.
    EXPECT_EQ(calculator.setups.back(), (std::vector<Units::CoreGameUnit*>{first, late->CoreGameUnit()}));
    const size_t setups = calculator.setups.size();
    rig.world->Spawn("Mine", ::Game::UnitType::NavalMine, Behaviour::Enemy, Space::Static);
    EXPECT_EQ(calculator.setups.size(), setups) << "only ships";

    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_TRUE(LevelEnds(rig).empty()) << "the late ship is still afloat";
    // Turning the last target friendly takes the count to 0 without a kill, and that alone has to
    // win the level.
    late->CoreGameUnit()->SetUnitBehaviour(Behaviour::Friendly);
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win)"});
}

// Which units a level counts as its targets.
struct TargetCase {
    const char* name;
    LevelType type;
    int expected; // of one ship and two planes
};

class GameControllerTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(GameControllerTargets, BonusLevelsCountEnemyPlanesAsTargets) {
    const TargetCase& c = GetParam();
    MissionRunRig rig;
    rig.missions.levelType = c.type;
    rig.RequestMission();
    // The units must join before the level starts, so that its opening count already includes
    // them. StepUntilOngoing then brings it into play.
    rig.Step(3); // loaded, the level not started yet
    rig.world->Spawn("Ship", ::Game::UnitType::Destroyer, Behaviour::Enemy, Space::Naval);
    rig.world->Spawn("Plane1", ::Game::UnitType::Plane1, Behaviour::Enemy, Space::Aerial);
    TestGameUnit* plane = rig.world->Spawn("Plane2", ::Game::UnitType::Plane1, Behaviour::Enemy, Space::Aerial);
    ASSERT_TRUE(rig.StepUntilOngoing());
    EXPECT_EQ(rig.controller->TargetsActive(), c.expected);
    EXPECT_EQ(rig.TargetsCount(), c.expected);
    // The plane is recorded as destroyed in both level types, but it lowers the targets only where
    // planes count: 3 becomes 2 on the bonus level, while the regular level stays at 1 for its
    // ship.
    rig.Destroy(*plane);
    EXPECT_EQ(InGameData(rig).PlanesDestroyed, 1);
    EXPECT_EQ(rig.controller->TargetsActive(), c.expected == 3 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameControllerTargets,
                         ::testing::Values(TargetCase{"Regular", LevelType::Regular, 1},
                                           TargetCase{"Bonus", LevelType::BonusPlaneHunt, 3}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST(GameControllerReferee, ALevelWithoutEndConditionsNeitherLosesNorCompletesByItself) {
    MissionRunRig rig;
    rig.missions.hasEndConditions = false;
    StartLevel(rig, 1);
    TestGameUnit* hospital =
        rig.world->Spawn("Hospital", ::Game::UnitType::Hospital, Behaviour::Friendly, Space::Naval);
    // With torpedoes left, the hospital ship would lose an ordinary level. The loss request and
    // the last enemy's sinking below would each end one too, so three separate triggers are tried
    // here.
    InGameData(rig).TorpedoesLeft = 3;
    rig.Destroy(*hospital);
    rig.missionBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_TRUE(LevelEnds(rig).empty());
    EXPECT_FALSE(rig.pause->IsGamePaused());
}

// A unit that lost its CoreGameUnit still reaches the damage system as a
// unit; the referee and the death records say so and play on.
TEST(GameControllerReferee, AUnitDestroyedWithoutItsCoreGameUnitIsLoggedAndTheLevelGoesOn) {
    MissionRunRig rig;
    StartLevel(rig, 1);
    // Created directly rather than through the rig's world, which leaves it without a
    // CoreGameUnit.
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<TestGameUnit>();
    stray->health.baseHealth = 100;
    // Gives the unit health to lose, so that it counts as alive before Destroy.
    stray->health.currentHealth = 100;
    // Capturing starts right before the kill, so messages from loading the level are not counted.
    kit::LogCapture log;
    rig.Destroy(*stray);
    EXPECT_FALSE(stray->IsAlive());
    EXPECT_EQ(log.CountContaining("None doesn't have a CoreGameUnit component!"), 1u);
    EXPECT_TRUE(LevelEnds(rig).empty()) << "the level's own target is still afloat";
    // The stray is credited nowhere: the target count stays at 1 and the ships destroyed at 0. The
    // next kill can still win the level.
    EXPECT_EQ(InGameData(rig).TargetsActive, 1);
    EXPECT_EQ(InGameData(rig).ShipDestroyed(), 0);

    rig.Destroy(*rig.world->spawned[0]);
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win)"});
    // The test made this object itself, so it also removes it.
    engine::Object::Destroy(stray->gameObject());
}

TEST(GameControllerSkip, TheSkipLevelRewardDestroysEveryTargetAndEndsTheLevelAsSkipped) {
    MissionRunRig rig;
    StartLevel(rig, 3);
    Pellan::PellanKeltaIntegration::AdRewardGrantedSignal other;
    other.PlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType::BonusTorpedos;
    // Reward signals travel on the rig's own bus, whereas the loss requests above go through the
    // mission bus.
    rig.bus->Fire(other);
    EXPECT_TRUE(LevelEnds(rig).empty()) << "another placement's reward is not a skip";

    Pellan::PellanKeltaIntegration::AdRewardGrantedSignal skip;
    skip.PlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType::SkipLvl;
    rig.bus->Fire(skip);
    // Three targets go down, yet a single end is expected, and it carries the skip mark. The kill
    // of the last one must not add a plain win beside it.
    EXPECT_EQ(LevelEnds(rig), Events{"LevelEnded(win, skipped)"});
    EXPECT_EQ(rig.units->TotalEnemyShips(), 0);
    EXPECT_EQ(rig.TargetsCount(), 0);
    for (TestGameUnit* unit : rig.world->spawned) {
        EXPECT_FALSE(unit->IsAlive()) << unit->name();
    }
    // Skipped targets are still credited as destroyed ships, all 3 of them.
    EXPECT_EQ(InGameData(rig).ShipDestroyed(), 3);
}

// The debug page's finish: the skip's work, not marked as skipped, and only
// in development builds.
class GameControllerDebugFinish : public ::testing::TestWithParam<bool> {};

TEST_P(GameControllerDebugFinish, DestroysEveryTargetAndWinsInDevelopmentBuildsOnly) {
    const bool development = GetParam();
    MissionRunRig rig;
    rig.bed.SetDevelopmentBuild(development);
    StartLevel(rig, 2);
    rig.controller->ForceFinishDebug();
    // In a release build the call has no effect: no level end is recorded and both enemies are
    // still there.
    EXPECT_EQ(LevelEnds(rig), development ? Events{"LevelEnded(win)"} : Events{});
    EXPECT_EQ(rig.units->TotalEnemyShips(), development ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Builds, GameControllerDebugFinish, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Development" : "Release");
                         });

TEST(GameControllerShotGaps, EachLevelAveragesItsOwnShotsOnly) {
    MissionRunRig rig;
    // Two chunks make the first win lead into a second level, where leftover shot times would
    // show.
    rig.missions.chunks = 2;
    StartLevel(rig, 1);
    auto& gaps = rig.mission->Resolve<AverageShotGapCalculator>();
    gaps.AddShotTime(1.0f);
    gaps.AddShotTime(5.0f);
    rig.Destroy(*rig.world->spawned[0]);
    // Shots at 1 and 5 make one gap of 4. The average is stored with the chunk when its level
    // ends, so it is read after the kill.
    EXPECT_FLOAT_EQ(rig.manager->CurrentMissionConfig->GetChunk(0)->InGameData()->AverageShotGap, 4.0f);
    // FrameOf is negative until the entry appears. The limit of 300 steps turns a transition that
    // does not come into a failed assertion instead of an endless loop.
    for (int i = 0; i < 300 && rig.FrameOf("LevelStarted(transition)") < 0; ++i) {
        rig.Step();
    }
    ASSERT_GE(rig.FrameOf("LevelStarted(transition)"), 0);
    EXPECT_FLOAT_EQ(gaps.GetAverage(), 0.0f) << "the second level starts without the first one's shots";
    gaps.AddShotTime(20.0f);
    gaps.AddShotTime(21.0f);
    rig.Destroy(*rig.world->spawned[0]);
    // Shots at 20 and 21 give a gap of 1. Had the first level's times stayed, the gaps 4, 15 and 1
    // would average about 6.67.
    EXPECT_FLOAT_EQ(rig.manager->CurrentMissionConfig->GetChunk(1)->InGameData()->AverageShotGap, 1.0f);
}

} // namespace
} // namespace Game::GameController_test
