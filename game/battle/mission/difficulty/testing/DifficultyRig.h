/*
 * Builds a small playable mission around the real difficulty services, so a test can feed them
 * tables and signals and read what comes out. The helper functions make the inputs: missions,
 * one-point tables and adaptive rules. DifficultyData holds the stored player values, and
 * DifficultyRig wires everything into a project container and a mission container below it. A test
 * constructs the rig, fills its configuration, calls Start, hands a mission to Play, and then
 * moves it along with the level and mission methods, which fire signals on the shared bus.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"
#include "game/battle/mission/difficulty/DifficultySystemInstaller.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/DifficultyDataContainer.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/RaidEventData.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/testing/TempDir.h"

namespace Game::testing {

using DifficultyConfiguration = Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfigurationDeserialized;

// The trusted clock, set by the test.
class TestClock final : public Online::ITimeProvider {
public:
    // A fixed start time keeps results independent of the machine's clock. Time stands still until
    // a test assigns a new value here, so ticking the engine does not move it.
    kit::DateTime now{2025, 6, 1, 8, 0, 0, kit::DateTimeKind::Utc};
    kit::DateTime UtcNow() const override { return now; }
};

// A mission of `chunks` levels of one type, as the mission choice builds it.
inline std::shared_ptr<MissionConfig> MakeMission(Core::MissionProgressType progressType, int chunks = 1,
                                                  LevelType type = LevelType::Regular, int playerLevel = 3) {
    // The count is not checked: zero or a negative number skips the loop and gives a mission with
    // no levels.
    std::vector<std::shared_ptr<LevelRuntimeConfig>> runtimes;
    for (int i = 0; i < chunks; ++i) {
        // Design ids start at 10 and follow the index. With chunks = 3 the levels are 10, 11 and
        // 12, carrying chunk info (0, 3), (1, 3) and (2, 3).
        const LevelIdentifier id(10 + i, type);
        auto runtime = std::make_shared<LevelRuntimeConfig>(id, LevelConfig(id));
        runtime->WithChunkInfo(i, chunks);
        runtimes.push_back(std::move(runtime));
    }
    return std::make_shared<MissionConfig>(progressType, playerLevel, std::move(runtimes));
}

// One adaptive-difficulty record: switched on, its band one point.
inline Pellan::PellanKeltaIntegration::Load::AdaptiveDifficultyData
AdaptiveRules(Core::MissionProgressType type, uint32_t minRating, uint32_t maxRating) {
    // Fields not assigned below keep the defaults of the data type. The two ratings are stored as
    // given, with no check that the minimum is below the maximum.
    Pellan::PellanKeltaIntegration::Load::AdaptiveDifficultyData data;
    data.IsEnabled = true;
    data.ProgressType = type;
    data.DaysToDifficultyDrop = 3;
    Pellan::PellanKeltaIntegration::Load::AdaptiveDifficultyRatingIntervalPointData point;
    // The only interval point sits at level 1, while MakeMission's default player level is 3, so
    // the band has to be found from a point below the player's level.
    point.Level = 1;
    point.MinimumDifficultyRating = minRating;
    point.MaximumDifficultyRating = maxRating;
    data.IntervalPointData = {point};
    return data;
}

// Scaling tables of one point: the same values at every rating.
inline Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData HpTable(float ratio, bool enabled = true) {
    // Passing enabled = false still fills in the point, so a test can show that the switch, and
    // not a missing value, is what holds the scaling back.
    Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData data;
    data.IsEnabled = enabled;
    Pellan::PellanKeltaIntegration::Load::HpScalingPoint point;
    point.HpScaleRatio = ratio;
    data.HpScalingPoints = {point};
    return data;
}
// Serves both the player's and the enemy's damage, which share this data type. The reduction
// defaults to 0, so a test that only cares about the multiplier can leave it out.
inline Pellan::PellanKeltaIntegration::Load::DamageScaleData DamageTable(float multiplier, float reduction = 0.0f,
                                                                        bool enabled = true) {
    Pellan::PellanKeltaIntegration::Load::DamageScaleData data;
    data.IsEnabled = enabled;
    Pellan::PellanKeltaIntegration::Load::DamageScalingPoint point;
    point.DamageMultiplier = multiplier;
    point.PrecisionShotReductionPercentage = reduction;
    // The list has the same name as the one in the movement table, but here it holds damage
    // points.
    data.MovementScalingPoints = {point};
    return data;
}
inline Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData MovementTable(float normal, float alert,
                                                                                 float correct, bool enabled = true) {
    Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData data;
    data.IsEnabled = enabled;
    // The three values are independent: two speed multipliers and a dodge percentage, passed in
    // the order normal, alert, correct. All are floats, so swapped arguments would compile
    // unnoticed.
    Pellan::PellanKeltaIntegration::Load::MovementScalingPoint point;
    point.NormalSpeedMultiplier = normal;
    point.AlertSpeedMultiplier = alert;
    point.CorrectDodgeDecisionPercentage = correct;
    data.MovementScalingPoints = {point};
    return data;
}
// The four scaling tables of the configuration, one entry each.
inline void UseTables(DifficultyConfiguration& configuration,
                      const Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData& hp,
                      const Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData& movement,
                      const Pellan::PellanKeltaIntegration::Load::DamageScaleData& player,
                      const Pellan::PellanKeltaIntegration::Load::DamageScaleData& enemy) {
    // Each list is replaced, not appended to, so a second call leaves one entry per table and
    // nothing from the first. The last two parameters share a type; the player's table comes
    // before the enemy's.
    configuration.enemyUnitHpScalingConfiguration.hpScaleData = {hp};
    configuration.enemyUnitMovementScalingConfiguration.movementScaleData = {movement};
    configuration.playerDamageScalingConfiguration.damageScaleData = {player};
    configuration.enemyDamageScalingConfiguration.damageScaleData = {enemy};
}

// The player's data the difficulty reads: the local values over a
// key-value database in a temporary folder, the raid's data and the stored
// ratings, stamped by a test clock.
struct DifficultyData {
    // Declared first and therefore destroyed last, so the folder outlives the database and the
    // data containers that work on it.
    kit::testing::TempDir dir;
    Pellan::Morsk::DB::DataBaseService db;
    Data::LocalData local;
    Data::RaidEventData raid;
    Data::DifficultyDataContainer difficulty;
    Data::DataManager data;
    TestClock clock;

    explicit DifficultyData(engine::Engine& engine) {
        auto& application = engine.Service<engine::ApplicationService>();
        // Starts from the current settings and changes just the path, so the other application
        // settings survive Configure. This has to come before db.Init, or the database would not
        // open in the temporary folder.
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = dir.Path().string();
        application.Configure(settings);
        db.Init({});
        // From here on the members hold pointers to each other, so the object has to stay where it
        // was built; copying it would leave the copy pointing into the original.
        local.UseDatabase(&db);
        difficulty.UseTimeProvider(&clock);
        data.Use({&local, &raid, &difficulty}, {});
    }
};

// A mission scene as the difficulty sees it: the project with the level,
// mission and damage signals, the damage system, the player's data and the
// trusted clock; the mission container with the core signals, the units,
// the owners' records, a mission manager the test drives by its two fields,
// the streak counters and the difficulty system, started as the container
// starts them, on the test's tables.
struct DifficultyRig {
    // One frame at 60 frames per second, the step that Ticks uses.
    static constexpr float Dt = 1.0f / 60.0f;

    // Member order matters. The engine comes first because the player's data is built from it in
    // its own initializer, and because members are destroyed in reverse it also outlives
    // everything below.
    engine::Engine engine;
    DifficultyData player{engine};
    DifficultyConfiguration configuration;
    // Declared ahead of the containers, which refer to it, so it is still alive when they are torn
    // down.
    MissionManager missionManager;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> mission;
    // This pointer and the ones below are borrowed from the mission container. They are filled in
    // at the end of the constructor and must not be used once the container is reset.
    kit::SignalBus* bus = nullptr;
    Units::UnitsContainer* units = nullptr;
    Weapons::OwnershipHandler* ownership = nullptr;
    CoreGameplayLevelStreakController* streaks = nullptr;
    AdaptiveDifficultyRatingHandler* rating = nullptr;
    CoreGameplayDifficultyController* controller = nullptr;

    // `projectBindings` adds the test's rows to the project before it starts
    // (the screens, made on the rig's engine).
    explicit DifficultyRig(const std::function<void(kit::DiContainer&, engine::Engine&)>& projectBindings = {}) {
        // The bus is installed before any signals are declared on it, and all project rows are
        // bound before Start. The blueprint signals come after Start because they are declared on
        // the resolved bus itself.
        kit::SignalBusInstaller::Install(project);
        Core::ProjectSignals::DeclareSignals(project);
        LevelSignals::DeclareSignals(project);
        MissionSystemInstaller::DeclareSignals(project);
        project.Install<Weapons::DamageSystemAdapterInstaller>();
        project.BindInstance(player.data);
        // Bound under the interface, so whoever asks for the time provider gets the same clock the
        // test sets through player.clock.now.
        project.BindInstance<Online::ITimeProvider>(player.clock);
        if (projectBindings) {
            projectBindings(project, engine);
        }
        project.Start();
        Weapons::Testing::DeclareBlueprintSignals(project.Resolve<kit::SignalBus>());

        mission = project.CreateSubContainer("Mission");
        CoreSignals::DeclareSignals(*mission);
        mission->BindInstance(missionManager);
        mission->BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
        mission->BindInterfacesAndSelfTo<Weapons::OwnershipHandler>().AsSingle().NonLazy();
        // Not marked NonLazy, unlike the rows around it, so it is created when first asked for, at
        // the latest by the Resolve below.
        mission->BindInterfacesAndSelfTo<CoreGameplayLevelStreakController, Core::IInitializableAfterAll>()
            .AsSingle();
        mission->Install<DifficultySystemInstaller>();
        mission->Start();
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);
        bus = &mission->Resolve<kit::SignalBus>();
        units = &mission->Resolve<Units::UnitsContainer>();
        ownership = &mission->Resolve<Weapons::OwnershipHandler>();
        streaks = &mission->Resolve<CoreGameplayLevelStreakController>();
        rating = &mission->Resolve<AdaptiveDifficultyRatingHandler>();
        controller = &mission->Resolve<CoreGameplayDifficultyController>();
        // The services were already created by mission->Start, before a test could fill the
        // tables. They get the address of the rig's configuration, so values set after
        // construction, but before the rig's Start, are the ones they see.
        rating->UseConfiguration(&configuration);
        controller->UseConfiguration(&configuration);
    }
    ~DifficultyRig() {
        // The scene registration goes first, so nothing can look up the mission container by its
        // scene type while it is being destroyed. Resetting it here also ends the mission before
        // the project it was created from.
        Core::PKSceneContext::RemoveContainer(*mission);
        mission.reset();
    }
    DifficultyRig(const DifficultyRig&) = delete;
    DifficultyRig& operator=(const DifficultyRig&) = delete;

    // Once the tables are set: the container's start-up listeners, in the
    // order it tells them.
    void Start() {
        // The local lookup leaves out listeners bound in the project container. Nothing guards
        // against a second call, which would tell each listener again.
        for (Core::IInitializableAfterAll* listener :
             mission->ResolveAll<Core::IInitializableAfterAll>(kit::Lookup::Local)) {
            listener->OnAllInitFinished();
        }
    }
    // The mission being played, as the mission manager holds it.
    std::shared_ptr<MissionConfig> Play(std::shared_ptr<MissionConfig> config,
                                        MissionState state = MissionState::PreLevel) {
        // Sets the manager's fields and fires no signal. The config is shared, not copied, so the
        // returned pointer lets a test change the very mission the manager holds.
        missionManager.CurrentMissionConfig = config;
        missionManager.CurrentMissionState = state;
        return config;
    }
    void LoadLevel() { bus->Fire(LevelLoadCompleteSignal{}); }
    void StartLevel() {
        // Dereferences the manager's config and its current chunk, so Play must have been called
        // with a mission that has at least one level.
        bus->Fire(LevelStartedSignal(*missionManager.CurrentMissionConfig->GetCurrentChunk(), false));
    }
    void UnloadLevel(bool hasNextChunk = false) { bus->Fire(LevelUnloadRequestSignal(hasNextChunk)); }
    // The result takes whichever mission the manager holds at this moment. The manager's fields
    // are left as they are, so a test that wants another mission or state calls Play again.
    void EndMission(bool success) {
        auto result = std::make_shared<MissionResultData>();
        result->MissionConfig = missionManager.CurrentMissionConfig;
        result->MissionSuccess = success;
        bus->Fire(MissionEndedSignal(std::move(result)));
    }
    void Ticks(int n) {
        // Runs n separate frames instead of one long one, so Ticks(30) advances about half a
        // second in 30 steps. Zero or less does nothing.
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
};

} // namespace Game::testing
