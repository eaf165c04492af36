/*
 * Checks the game flow's signals by themselves, without a flow manager: the values they compute on
 * construction and the way they travel over the bus. The first two tests build signals directly;
 * the others use a rig that installs the bus, declares the signals, starts the container and only
 * then resolves the bus. AbstractFire reaches subscribers of a signal's interface, while Fire
 * reaches those of its own type. A sub-container has a bus of its own that also hears the
 * project's signals.
 */
#include "game/core/flow/types/GameFlowSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/modes/fourx/types/FourXSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::GameFlowSignals_test {
namespace {

TEST(GameFlowSignals, BalanceSignalsReportThePreviousValue) {
    struct Case {
        int64_t finalValue;
        int64_t diff;
        int64_t previous;
    };
    // The previous value is the final one minus the difference: 10 - (-5) = 15. Three thousand
    // million does not fit in 32 bits, so the last row fails if the amounts are narrowed on the
    // way.
    const Case cases[] = {{10, -5, 15}, {10, 5, 5}, {0, 0, 0}, {3'000'000'000LL, 3'000'000'000LL, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyChangedSignal(Data::CurrencyType::GoldHammers, c.finalValue, c.diff).PrevValue(), c.previous);
    }
    EXPECT_EQ(ShardBalanceChangedSignal("shard_zeppelin", 10, -5).PrevValue(), 15);
}

TEST(GameFlowSignals, AGenericDooberWithoutATargetSizeGetsTheDefault) {
    struct Case {
        engine::Vector2 given;
        engine::Vector2 carried;
    };
    // The squared length decides, not the single components. For (1e-6, -1e-6) it is 2e-12, which
    // counts as no size; for (1e-4, 0) it is 1e-8, which is kept. One zero component, as in (0,
    // 50), does not bring in the default.
    const Case cases[] = {
        {{0.0f, 0.0f}, {100.0f, 100.0f}},
        {{1e-6f, -1e-6f}, {100.0f, 100.0f}}, // squared length below 1e-10
        {{0.0f, 50.0f}, {0.0f, 50.0f}},
        {{1e-4f, 0.0f}, {1e-4f, 0.0f}},
    };
    for (const Case& c : cases) {
        const SendGenericDooberSignal signal(std::nullopt, nullptr, nullptr, 3, c.given,
                                             Menus::DooberViewType::TrophyCrateDoober);
        EXPECT_EQ(signal.TargetDooberSize, c.carried) << c.given.x << "," << c.given.y;
    }
}

// The project container as the project installer leaves it.
struct BusRig {
    kit::DiContainer project{"Project"};
    kit::SignalBus* bus = nullptr;

    BusRig() {
        // The bus has to be installed before signals are declared on the container, and all
        // declarations come before Start().
        kit::SignalBusInstaller::Install(project);
        ProjectSignals::DeclareSignals(project);
        MissionSystemInstaller::DeclareSignals(project);
        LevelSignals::DeclareSignals(project);
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
    }
};

TEST(GameFlowSignals, TheGameFlowHearsTheBattleButtonAndTheMapMissionThroughOneContract) {
    BusRig rig;
    std::vector<MissionGameplayType> heard;
    kit::Disposable token = rig.bus->Subscribe<IMissionStartRequest>(
        [&heard](const IMissionStartRequest& request) { heard.push_back(request.MissionType()); });
    rig.bus->AbstractFire(StartMissionButtonPressedSignal(MissionGameplayType::FleetBattle));
    rig.bus->AbstractFire(
        FourX::MapMissionLoadRequestSignal(0.5f, SceneType::FourXMode, MissionGameplayType::FirstPersonBattle));
    // Fired as its own type only, the contract does not hear it.
    rig.bus->Fire(StartMissionButtonPressedSignal(MissionGameplayType::FirstPersonBattle));
    // Two entries for three signals, in the order they were fired. The map's request and the
    // battle button arrive as the same interface, so the listener need not know which one it was.
    EXPECT_EQ(heard, (std::vector<MissionGameplayType>{MissionGameplayType::FleetBattle,
                                                       MissionGameplayType::FirstPersonBattle}));
}

TEST(GameFlowSignals, DeclaredSignalsWithoutSubscribersDoNothingAndMetaSignalsNeedTheMetaContainer) {
    BusRig rig;
    {
        kit::LogCapture log;
        rig.bus->Fire(MissionWonSignal{});
        rig.bus->Fire(LevelPauseStateChangedSignal(true));
        rig.bus->Fire(TopPanelInteractionStateSignal{});
        // Counts entries of every level: a declared signal that nobody listens to must not leave
        // even an info line.
        EXPECT_EQ(log.Entries().size(), 0u);
    }
    {
        kit::LogCapture log;
        // The project container does not declare this signal. TryFire reports that through its
        // return value, and the two calls together leave exactly one error.
        EXPECT_FALSE(rig.bus->TryFire(MetaSignals::BuildSignal{}));
        rig.bus->Fire(MetaSignals::BuildSignal{});
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    }
    std::unique_ptr<kit::DiContainer> meta = rig.project.CreateSubContainer("Level_0");
    MetaSignals::DeclareSignals(*meta);
    meta->Start();
    // Resolved from the sub-container. The signal that was refused on the project's bus is
    // delivered here, because this container declares it.
    auto& metaBus = meta->Resolve<kit::SignalBus>();
    int built = 0;
    kit::Disposable token = metaBus.Subscribe<MetaSignals::BuildSignal>([&built] { ++built; });
    metaBus.Fire(MetaSignals::BuildSignal{});
    EXPECT_EQ(built, 1);
    // And the meta container's bus still carries the project's signals.
    int changes = 0;
    // Subscribed on the meta container's bus but fired on the project's, so the signal has to
    // travel from parent to child.
    kit::Disposable sceneToken = metaBus.Subscribe<SceneChangedSignal>([&changes] { ++changes; });
    rig.bus->Fire(SceneChangedSignal(SceneType::Meta, SceneType::Menu));
    EXPECT_EQ(changes, 1);
}

TEST(GameFlowSignals, ThePauseRequestIsHeardThroughItsInterface) {
    BusRig rig;
    std::vector<std::string> heard;
    kit::Disposable token = rig.bus->Subscribe<ILevelPauseStateChangeRequestSignal>(
        [&heard](const ILevelPauseStateChangeRequestSignal& request) {
            // A forced request would add " forced" to the entry, so the plain "pause" and
            // "release" expected below also show that the flag arrived as false.
            heard.push_back(std::string(request.IsPaused() ? "pause" : "release") +
                            (request.IsForced() ? " forced" : ""));
        });
    // Only its address is passed on, to say who is asking. Both requests use the same one, as a
    // requestor releasing its own pause would.
    int requestor = 0;
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&requestor, true, false));
    rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(&requestor, false, false));
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "release"}));
}

} // namespace
} // namespace Game::Core::GameFlowSignals_test
