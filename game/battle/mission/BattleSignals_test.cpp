/*
 * Fires the battle's signals through a two-level container setup and records who hears them. Each
 * test builds its own MissionBus, fires from the mission's bus and compares a list, a log or a
 * task with what was expected. The cases cover unheard signals, delivery by exact type or by
 * interface, answers given while the request is still being handled, and signals that carry
 * events. The last test needs no bus, as it looks at one signal as a plain value.
 */
#include "game/battle/flow/types/CoreSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/FireAndSubscribe.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::BattleSignals_test {
namespace {

// The project container with the level and mission signals, and the mission
// container below it with the core signals, as the installers leave them.
struct MissionBus {
    // Members are destroyed in reverse order, so the mission container goes before its parent
    // project, and the engine goes last.
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    // Held by pointer because the sub-container can be made only once the project has its
    // declarations and has started.
    std::unique_ptr<kit::DiContainer> mission;
    // The bus as resolved from the mission container, which makes the tests fire from the
    // mission's side. It is not owned here.
    kit::SignalBus* bus = nullptr;

    // The order matters: the bus and the project's signals are declared before the project starts,
    // and the core signals are declared on the mission container before that one starts.
    MissionBus() {
        kit::SignalBusInstaller::Install(project);
        MissionSystemInstaller::DeclareSignals(project);
        LevelSignals::DeclareSignals(project);
        project.Start();
        mission = project.CreateSubContainer("MissionScene");
        CoreSignals::DeclareSignals(*mission);
        mission->Start();
        bus = &mission->Resolve<kit::SignalBus>();
    }
};

TEST(BattleSignals, ASignalNobodyHearsIsFiredIntoNothing) {
    MissionBus rig;
    kit::LogCapture log;
    rig.bus->Fire(CoreSignals::UnitSunkSignal(UnitType::Tanker, nullptr));
    rig.bus->AbstractFire(CoreSignals::RequestDooberForCoreActionSignal(engine::Vector3(1.0f), true));
    rig.bus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    rig.bus->Fire(CoreSignals::ShipAlertedSignal(nullptr, nullptr));
    rig.bus->Fire(LevelUnloadRequestSignal(true));
    // Firing without a subscriber is no error in either form, so not even a warning may be logged.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(BattleSignals, TheRewardTargetFamilyReachesOnlyItsOwnType) {
    MissionBus rig;
    std::vector<std::string> heard;
    // The tag carries only a type: std::type_identity lets the generic lambda name the signal
    // without constructing one.
    const auto listen = [&](auto tag, const char* name) {
        using Signal = typename decltype(tag)::type;
        return rig.bus->Subscribe<Signal>([&heard, name](const Signal& signal) {
            // A plus sign marks a signal with extra feedback, so one string checks both the
            // receiver and the flag.
            heard.push_back(std::string(name) + (signal.HasExtraFeedback ? "+" : ""));
        });
    };
    // Keeps the subscriptions alive for the whole test. It is declared after the list the handlers
    // write to, so they are dropped before that list is destroyed.
    kit::CompositeDisposable tokens;
    tokens.Add(listen(std::type_identity<CoreSignals::RequestDooberForCoreActionSignal>{}, "base"));
    tokens.Add(listen(std::type_identity<CoreSignals::CargoDestroyedSignal>{}, "cargo"));
    tokens.Add(listen(std::type_identity<CoreSignals::BonusMissionPlaneDestroyedSignal>{}, "plane"));
    tokens.Add(listen(std::type_identity<CoreSignals::ParatrooperKilledSignal>{}, "paratrooper"));
    tokens.Add(listen(std::type_identity<CoreSignals::CoreRewardTargetDestroyedSignal>{}, "target"));

    const engine::Vector3 at(5.0f, 0.0f, 300.0f);
    rig.bus->AbstractFire(CoreSignals::CargoDestroyedSignal(at));
    rig.bus->AbstractFire(CoreSignals::BonusMissionPlaneDestroyedSignal(at));
    rig.bus->AbstractFire(CoreSignals::ParatrooperKilledSignal(at, true));
    rig.bus->AbstractFire(CoreSignals::CoreRewardTargetDestroyedSignal(at, false));
    // Four signals give four entries, one from each signal's own listener. An entry "base" would
    // mean that a subclass also reached the listener of its base, and only the paratrooper was
    // fired with the flag set.
    EXPECT_EQ(heard, (std::vector<std::string>{"cargo", "plane", "paratrooper+", "target"}))
        << "the base hears none of its subclasses";
}

TEST(BattleSignals, ThePauseRequestFromTheMissionReachesTheInterfaceInTheProject) {
    MissionBus rig;
    std::vector<bool> heard;
    // The listener sits on the project's bus and knows only the interface, while the signal is
    // fired on the mission's bus as the concrete type.
    kit::Disposable token = rig.project.Resolve<kit::SignalBus>().Subscribe<ILevelPauseStateChangeRequestSignal>(
        [&heard](const ILevelPauseStateChangeRequestSignal& request) { heard.push_back(request.IsPaused()); });
    int requestor = 0;
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&requestor, true, false));
    rig.bus->Fire(LevelPauseStateChangeRequestSignal(&requestor, false, false)); // not in the abstract form
    // Only the first request arrives, as AbstractFire also serves the interfaces. Had the plain
    // Fire reached the listener too, the list would be true, false.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST(BattleSignals, AnAnswerFiredInsideTheRequestsHandlerEndsTheWait) {
    MissionBus rig;
    int loads = 0;
    // The answer is fired from within the request's own handler, before the call that fired the
    // request has returned.
    kit::Disposable level = rig.bus->Subscribe<LevelLoadRequestSignal>([&](const LevelLoadRequestSignal& request) {
        ++loads;
        EXPECT_TRUE(request.IsChunkTransition);
        rig.bus->Fire(LevelLoadCompleteSignal{});
    });
    kit::Disposable missionLoad = rig.bus->Subscribe<MissionLoadRequestSignal>(
        [&](const MissionLoadRequestSignal&) { rig.bus->Fire(MissionLoadCompleteSignal{}); });

    // The wait has to listen for the answer before it sends the request. Subscribing afterwards
    // would miss an answer given at once, and the task would never complete.
    kit::Task<LevelLoadCompleteSignal> levelBuilt =
        kit::FireAndSubscribe<LevelLoadRequestSignal, LevelLoadCompleteSignal>(
            *rig.bus, LevelLoadRequestSignal(nullptr, true), false);
    kit::Task<MissionLoadCompleteSignal> missionBuilt =
        kit::FireAndSubscribe<MissionLoadRequestSignal, MissionLoadCompleteSignal>(
            *rig.bus, MissionLoadRequestSignal(Core::MissionProgressType::Regular), true);
    // One frame is enough for both tasks to finish, since both answers were already given.
    rig.engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(levelBuilt.IsCompletedSuccessfully());
    EXPECT_TRUE(missionBuilt.IsCompletedSuccessfully());
    // The mission's request must not set off a second level load.
    EXPECT_EQ(loads, 1);
}

TEST(BattleSignals, TheChunkTransitionAnswersThroughItsOwnEvents) {
    MissionBus rig;
    LevelConfig underwater;
    underwater.EnvironmentType = LevelEnvironmentType::Underwater;
    LevelConfig surface;
    surface.EnvironmentType = LevelEnvironmentType::Regular;
    const LevelRuntimeConfig origin(LevelIdentifier(1, LevelType::Regular), underwater);
    const LevelRuntimeConfig destination(LevelIdentifier(2, LevelType::Regular), surface);

    std::vector<std::string> steps;
    kit::Disposable transition =
        rig.bus->Subscribe<ChunkTransitionRequestSignal>([&steps](const ChunkTransitionRequestSignal& request) {
            steps.push_back(request.OriginEnvironmentType == LevelEnvironmentType::Underwater ? "dive out"
                                                                                              : "sail out");
            // Handlers of this event run inside the call, so "departed" is noted before the next
            // step is pushed.
            request.DepartureCompleted->SafeInvoke();
            steps.push_back(request.DestinationEnvironmentType == LevelEnvironmentType::Regular ? "sail in"
                                                                                                : "dive in");
            request.ArrivalCompleted->SafeInvoke();
        });
    // The request holds its events by pointer, so handlers added here, after construction, are the
    // ones the subscriber raises.
    const ChunkTransitionRequestSignal request(origin, destination);
    request.DepartureCompleted->operator+=([&steps] { steps.push_back("departed"); });
    request.ArrivalCompleted->operator+=([&steps] { steps.push_back("arrived"); });
    rig.bus->Fire(request);
    EXPECT_EQ(steps, (std::vector<std::string>{"dive out", "departed", "sail in", "arrived"}));
}

TEST(BattleSignals, AShipAlertIsAValue) {
    // Made-up addresses serve as identities only: they are compared and hashed but never
    // dereferenced.
    auto* ship = reinterpret_cast<Units::ShipGameUnit*>(uintptr_t{0x1000});
    auto* torpedo = reinterpret_cast<Weapons::IProjectile*>(uintptr_t{0x2000});
    const CoreSignals::ShipAlertedSignal alert(ship, torpedo);
    const CoreSignals::ShipAlertedSignal same(ship, torpedo);
    EXPECT_EQ(alert, same);
    EXPECT_NE(alert, CoreSignals::ShipAlertedSignal(ship, nullptr));
    // Equal alerts must also hash alike, or the set would keep both and have a size of 2.
    std::unordered_set<CoreSignals::ShipAlertedSignal> seen{alert, same};
    EXPECT_EQ(seen.size(), 1u);
    const auto [unit, projectile] = alert;
    EXPECT_EQ(unit, ship);
    EXPECT_EQ(projectile, torpedo);
    // Null pointers print as nothing, which leaves the two blanks before the closing brace.
    EXPECT_EQ(CoreSignals::ShipAlertedSignal(nullptr, nullptr).ToString(),
              "ShipAlertedSignal { ShipGameUnit = , AlertingProjectile =  }");
}

} // namespace
} // namespace Game::BattleSignals_test
