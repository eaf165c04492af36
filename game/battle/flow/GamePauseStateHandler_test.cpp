/*
 * Sends pause requests through a real signal bus and checks the handler's state together with the
 * change signals it fired. Each test makes the rig first and the handler over the rig's bus
 * second, so the handler is destroyed before the bus. Plain sequences of requests come from a
 * table, while a null requestor, a level unload and a disposed handler have tests of their own.
 */
#include "game/battle/flow/GamePauseStateHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::GamePauseStateHandler_test {
namespace {

// The project container with the level signals, the handler over its bus,
// and a recording of every changed signal.
struct PauseRig {
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    kit::SignalBus* bus = nullptr;
    // One entry per signal in firing order, so {true, false} is one pause followed by one release.
    std::vector<bool> changes;
    kit::Disposable listening;

    PauseRig() {
        kit::SignalBusInstaller::Install(project);
        LevelSignals::DeclareSignals(project);
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
        // Subscribed before a test creates its handler, so the recording misses no change.
        listening = bus->Subscribe<LevelPauseStateChangedSignal>(
            [this](const LevelPauseStateChangedSignal& signal) { changes.push_back(signal.IsPaused); });
    }

    void Request(const void* requestor, bool isPaused, bool isForced = false) const {
        // The handler subscribes to the request's interface and not to this concrete type, hence
        // the abstract form of firing.
        bus->AbstractFire(LevelPauseStateChangeRequestSignal(requestor, isPaused, isForced));
    }
};

struct Step {
    char requestor; // 'a'..'c' name three parties
    bool isPaused;
    bool isForced;
};

struct PauseCase {
    // Becomes part of the test's name, so it must be unique and hold only characters allowed
    // there.
    std::string name;
    std::vector<Step> steps;
    bool pausedAfter;
    std::vector<bool> changes;
};

class PauseSequences : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseSequences, EndInTheStateAndAnnounceEachFlipOnce) {
    PauseRig rig;
    GamePauseStateHandler handler(*rig.bus);
    // Only the addresses count: three elements give three distinct identities, whatever their
    // values.
    const int parties[3] = {};
    for (const Step& step : GetParam().steps) {
        // 'a' maps to index 0 and 'c' to 2; another letter would leave the array.
        rig.Request(&parties[step.requestor - 'a'], step.isPaused, step.isForced);
    }
    EXPECT_EQ(handler.IsGamePaused(), GetParam().pausedAfter);
    EXPECT_EQ(rig.changes, GetParam().changes);
}

// In BothRelease the set grows to 1 and 2 and shrinks to 1 and 0, so only the first and last steps
// flip the state. The forced release drops from 3 to 0 in one step and gives a single false.
INSTANTIATE_TEST_SUITE_P(
    GamePauseStateHandler, PauseSequences,
    testing::Values(
        PauseCase{"TwoPauseOneReleases", {{'a', true, false}, {'b', true, false}, {'a', false, false}}, true, {true}},
        PauseCase{"BothRelease",
                  {{'a', true, false}, {'b', true, false}, {'b', false, false}, {'a', false, false}},
                  false,
                  {true, false}},
        PauseCase{"SamePartyTwiceReleasesOnce", {{'a', true, false}, {'a', true, false}, {'a', false, false}}, false,
                  {true, false}},
        PauseCase{"ReleaseFromAStranger", {{'a', true, false}, {'b', false, false}}, true, {true}},
        PauseCase{"ReleaseWhileNobodyPauses", {{'a', false, false}}, false, {}},
        PauseCase{"ForcedReleaseOfThree",
                  {{'a', true, false}, {'b', true, false}, {'c', true, false}, {'c', false, true}},
                  false,
                  {true, false}},
        PauseCase{"ForcedPauseIsAPlainOne", {{'a', true, true}, {'a', false, false}}, false, {true, false}}),
    [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST(GamePauseStateHandler, ANullRequestorIsAnErrorAndChangesNothing) {
    PauseRig rig;
    GamePauseStateHandler handler(*rig.bus);
    // Set up before the request, so that it catches the error the request logs.
    kit::LogCapture log;
    rig.Request(nullptr, true);
    EXPECT_FALSE(handler.IsGamePaused());
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "A pause request can't be registered with a null requestor!"));
}

TEST(GamePauseStateHandler, AnUnloadWhilePausedEmptiesTheSetWithoutASignal) {
    PauseRig rig;
    GamePauseStateHandler handler(*rig.bus);
    // Two objects with the same value still have different addresses, which makes them two
    // parties.
    const int hint = 0;
    const int controller = 0;
    rig.Request(&hint, true);
    rig.Request(&controller, true);
    rig.bus->Fire(LevelUnloadRequestSignal(true));
    EXPECT_FALSE(handler.IsGamePaused());
    // The single entry is the first pause: the second one joined a level already paused, and the
    // unload fired nothing.
    EXPECT_EQ(rig.changes, std::vector<bool>{true});

    // The next level starts from nothing: a stale release is no change, a new
    // pause is announced again.
    rig.Request(&hint, false);
    rig.Request(&controller, true);
    EXPECT_EQ(rig.changes, (std::vector<bool>{true, true}));
}

TEST(GamePauseStateHandler, ADisposedHandlerNoLongerListens) {
    PauseRig rig;
    GamePauseStateHandler handler(*rig.bus);
    handler.Dispose();
    const int party = 0;
    rig.Request(&party, true);
    // The request no longer reaches the handler, so its set stays empty.
    EXPECT_FALSE(handler.IsGamePaused());
    EXPECT_TRUE(rig.changes.empty());
}

} // namespace
} // namespace Game::GamePauseStateHandler_test
