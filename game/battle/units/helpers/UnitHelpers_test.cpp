// The unit helpers: the enemies' health scale by progression and level, and
// a unit model's intact and damaged looks.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/units/helpers/DamageViewHandler.h"
#include "game/battle/units/helpers/UnitHpScaleUtility.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/timed/types/IRaidProgressHandler.h"
#include "game/modes/fourx/types/FourXMapMissionHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Units::UnitHelpers_test {
namespace {

using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData;
using Pellan::PellanKeltaIntegration::Load::HpScalingConfiguration;
using Pellan::PellanKeltaIntegration::Load::HpScalingPoint;

// A table whose ratio is 1 + level / 10 from level 1 to 11.
EnemyHpScaleData Table(MissionProgressType type, bool enabled = true) {
    // Two points are enough because the ratios between them lie on a straight line: level 6 is
    // halfway from 1 to 11, so it gives 1.1 + 5 × 0.1 = 1.6.
    EnemyHpScaleData data;
    data.IsEnabled = enabled;
    data.MissionProgressType = type;
    data.HpScalingPoints = {HpScalingPoint{1, 1.1f}, HpScalingPoint{11, 2.1f}};
    return data;
}

// A raid at the level a test sets.
class RaidAtLevel final : public Events::IRaidProgressHandler {
public:
    int32_t GetScore(const MissionConfig&) const override { return 0; }
    void ScoreMultiplied(int32_t) override {}
    int32_t Level() const override { return level; }
    int32_t level = 0;
};

// The cache keeps plain pointers to this rig's configuration and data, so it can be read only
// while the rig lives. The engine is declared first because the constructor body reaches the cache
// through its main loop.
struct ScaleRig {
    engine::Engine engine;
    HpScalingConfiguration configuration;
    Data::ProgressData progress;
    Data::DataManager data;
    kit::DiContainer scene{"Latest"};
    RaidAtLevel raid;
    FourX::FourXMapMissionHandler map;

    ScaleRig() {
        // The order matters to the tests that index the list: the raid's table is at 1.
        configuration.hpScaleData = {Table(MissionProgressType::Regular), Table(MissionProgressType::RaidEvent),
                                     Table(MissionProgressType::FourXMap),
                                     Table(MissionProgressType::FleetBattle, true)};
        // Level 4 is what the scale without arguments reads, hence the 1 + 4 / 10 = 1.4 expected
        // below.
        progress.SetLevel(4);
        data.Use({&progress}, {});
        UnitHpScaleUtility::CurrentCache().Use(&configuration, &data);
    }
    ~ScaleRig() { Core::PKSceneContext::RemoveContainer(scene); }
    // The raid's and the map's handlers where the utility looks for them.
    void BindHandlers() {
        // The handlers are bound before the container starts, and the container is registered as
        // the mission's context although the utility asks for the latest one. A rig that skips
        // this call exercises the fallbacks to the player's level.
        scene.Bind<Events::IRaidProgressHandler>().FromInstance(raid);
        scene.BindInstance(map);
        scene.Start();
        Core::PKSceneContext::InitSceneContext(scene, Core::SceneContextType::Mission);
    }
};

// The engine supplies a main loop, but nobody has called Use on its cache and no configuration
// manager is ready, so both overloads leave through their early return of 1.
TEST(UnitHpScaleUtility, WithoutTheConfigurationTheScaleIsOne) {
    engine::Engine engine;
    EXPECT_FALSE(UnitHpScaleUtility::CheckRemoteConfig()) << "no configuration has started";
    EXPECT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(MissionProgressType::Regular, 5), 1.0f);
    EXPECT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(), 1.0f);
}

TEST(UnitHpScaleUtility, TheScaleOfAProgressionIsItsTablesRatioAtTheLevelLevelZeroCountingAsOne) {
    ScaleRig rig;
    ASSERT_TRUE(UnitHpScaleUtility::CheckRemoteConfig());
    EXPECT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(MissionProgressType::Regular, 6), 1.6f);
    EXPECT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(MissionProgressType::Regular, 0), 1.1f) << "level 1";
    // The cache points at this very table, so the change is seen on the next read. The comparison
    // is exact because a switched-off table returns the constant without any arithmetic.
    rig.configuration.hpScaleData[1].IsEnabled = false;
    EXPECT_EQ(UnitHpScaleUtility::ReturnHpScale(MissionProgressType::RaidEvent, 6), 1.0f) << "switched off: exactly 1";
    // Without the game flow the current progression is the regular one, at
    // the player's level.
    EXPECT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(), 1.4f);
}

TEST(UnitHpScaleUtility, TheLevelComesFromEachProgressionsOwnCounterOrThePlayersLevel) {
    ScaleRig rig;
    struct Case {
        MissionProgressType type;
        int32_t withoutHandlers;
        int32_t withHandlers;
    };
    // With the handlers bound the raid answers its own 7 and the map 2 completed missions + 1 = 3;
    // the regular progression stays at the player's 4 either way.
    rig.raid.level = 7;
    rig.map.CompletedMissionCount = 2;
    const Case cases[] = {
        {MissionProgressType::Regular, 4, 4},
        {MissionProgressType::RaidEvent, 4, 7},
        {MissionProgressType::FourXMap, 4, 3},
    };
    // GetLevel reads only the progression type of the table it is given, so fresh tables serve as
    // well as the rig's. Nothing is bound yet, which is why each case falls back to the player's
    // level.
    for (const Case& c : cases) {
        EXPECT_EQ(UnitHpScaleUtility::GetLevel(Table(c.type)), c.withoutHandlers) << static_cast<int>(c.type);
    }
    rig.BindHandlers();
    for (const Case& c : cases) {
        EXPECT_EQ(UnitHpScaleUtility::GetLevel(Table(c.type)), c.withHandlers) << static_cast<int>(c.type);
    }
    // Each at least 1.
    rig.raid.level = 0;
    // Each counter now falls below the floor in its own way: the raid's 0, the map's -5 + 1 = -4
    // and the player's 0 are all raised to 1.
    rig.map.CompletedMissionCount = -5;
    rig.progress.SetLevel(0);
    for (MissionProgressType type :
         {MissionProgressType::Regular, MissionProgressType::RaidEvent, MissionProgressType::FourXMap}) {
        EXPECT_EQ(UnitHpScaleUtility::GetLevel(Table(type)), 1) << static_cast<int>(type);
    }
    // Fleet battles have an enabled table in the rig, yet no level to read it at, so the failure
    // comes from GetLevel and not from a missing table.
    EXPECT_THROW(UnitHpScaleUtility::GetLevel(Table(MissionProgressType::FleetBattle)), std::out_of_range);
}

// Scaling would give 1000 × 1.4 = 1400. The first check proves that the scale really differs from
// 1, so getting 1000 back shows it was left out.
TEST(UnitHpScaleUtility, InARunningGameTheScaledHealthIsTheBaseHealth) {
    ScaleRig rig;
    Weapons::Testing::TestHealthReceiver unit(1000, 1000);
    ASSERT_FLOAT_EQ(UnitHpScaleUtility::ReturnHpScale(), 1.4f);
    EXPECT_EQ(UnitHpScaleUtility::ReturnScaledHp(unit), 1000);
}

// The first rig's table and data end with the inner scope. The second engine brings a new main
// loop and with it an empty cache, so the pointers to the first rig are not carried over.
TEST(UnitHpScaleUtility, EachEngineHasItsOwnCache) {
    {
        ScaleRig rig;
        EXPECT_TRUE(UnitHpScaleUtility::CheckRemoteConfig());
    }
    engine::Engine fresh;
    EXPECT_FALSE(UnitHpScaleUtility::CheckRemoteConfig());
}

// A unit model: the watched hull and its two looks.
struct DamageViewRig {
    // One component is both the engine's behaviour and the health, which lets the handler's
    // GetComponent for the health interface find it on the model.
    struct Hull : engine::MonoBehaviour, Weapons::Testing::TestHealthReceiver {
        Hull() : TestHealthReceiver(500, 500) {}
    };

    engine::Engine engine;
    MissionManager missionManager;
    kit::DiContainer mission{"Mission"};
    // These initialisers run in the order of declaration: the hull and both looks use the model,
    // so it has to stay above them.
    engine::GameObject* model = engine::GameObject::Create("Model");
    Hull* hull = model->AddComponent<Hull>();
    engine::GameObject* intact = engine::GameObject::Create("Intact", model->transform());
    engine::GameObject* damaged = engine::GameObject::Create("Damaged", model->transform());

    explicit DamageViewRig(bool withMission = true) {
        // Without this registration the handler's Awake finds no mission context and its manager
        // stays null, which is the case of a model shown on its own.
        if (withMission) {
            mission.BindInstance(missionManager);
            mission.Start();
            Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        }
        // The rig starts in the intact look, so a damaged look seen later can only have been set
        // by the handler.
        damaged->SetActive(false);
    }
    ~DamageViewRig() { Core::PKSceneContext::RemoveContainer(mission); }
    DamageViewHandler* AddView(engine::GameObject* target) {
        engine::GameObject* holder = engine::GameObject::Create("View", model->transform());
        // The holder stays inactive until the three references are set, because Awake looks for
        // the health on the target and removes the handler if it finds none.
        holder->SetActive(false);
        auto* view = holder->AddComponent<DamageViewHandler>();
        view->_targetObject = target;
        view->_normalView = intact;
        view->_damagedView = damaged;
        holder->SetActive(true);
        return view;
    }
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }
    // What the damage system tells the hull's listeners when it has sunk it.
    void Deplete(bool sink = true) {
        // With `sink` false the event is raised while the health stays at 500, which separates a
        // reaction to the event from one to the health itself.
        if (sink) {
            hull->currentHealth = 0;
        }
        // The handler ignores the event's data, so the hit only has to exist as an argument.
        struct LastHit final : Weapons::IHealthOperationData {
            int Amount() const override { return -500; }
            void SetAmount(int) override {}
        } hit;
        hull->depletedEvent->Invoke(hit);
    }
};

TEST(DamageViewHandler, AModelSunkBeforeTheMissionStartsShowsItsDamagedLookOnceItIsUnderWay) {
    DamageViewRig rig;
    rig.hull->currentHealth = 0;
    rig.AddView(rig.model);
    rig.Step(5);
    EXPECT_TRUE(rig.intact->activeSelf()) << "not before the mission is under way";
    rig.missionManager.CurrentMissionState = MissionState::Ongoing;
    // One frame is enough because the waiting task checks the mission's state again on each frame.
    rig.Step();
    EXPECT_FALSE(rig.intact->activeSelf());
    EXPECT_TRUE(rig.damaged->activeSelf());
}

TEST(DamageViewHandler, ALiveModelKeepsItsIntactLookUntilItsHealthIsDepleted) {
    DamageViewRig rig;
    rig.missionManager.CurrentMissionState = MissionState::Ongoing;
    DamageViewHandler* view = rig.AddView(rig.model);
    rig.Step();
    EXPECT_TRUE(rig.intact->activeSelf());
    EXPECT_FALSE(rig.damaged->activeSelf());

    // Switched off, it does not follow the health.
    view->gameObject()->SetActive(false);
    // The event reaches no one, since disabling dropped the subscription. The health is still
    // above zero, so the task started by the next enable finds the unit alive and keeps the intact
    // look.
    rig.Deplete(false);
    EXPECT_TRUE(rig.intact->activeSelf());
    view->gameObject()->SetActive(true);
    rig.Step();
    EXPECT_TRUE(rig.intact->activeSelf()) << "still alive";
    // No frame is stepped after this: the subscription changes the look inside the event's own
    // call.
    rig.Deplete();
    EXPECT_FALSE(rig.intact->activeSelf());
    EXPECT_TRUE(rig.damaged->activeSelf());
}

TEST(DamageViewHandler, WithoutAWatchedHealthItRemovesItselfAndOutsideAMissionItFollowsAtOnce) {
    {
        DamageViewRig rig;
        // The intact look's object carries no health, so it serves as a target with nothing to
        // watch. The holder is fetched before the step because the view itself is gone afterwards.
        DamageViewHandler* view = rig.AddView(rig.intact);
        engine::GameObject* holder = view->gameObject();
        rig.Step();
        EXPECT_EQ(holder->GetComponent<DamageViewHandler>(), nullptr);
    }
    DamageViewRig rig(false);
    rig.hull->currentHealth = 0;
    rig.AddView(rig.model);
    rig.Step();
    EXPECT_TRUE(rig.damaged->activeSelf()) << "no mission to wait for";
}

} // namespace
} // namespace Game::Units::UnitHelpers_test
