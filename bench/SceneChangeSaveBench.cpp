// The save a scene change makes, as the game thread feels it: the whole game
// in process at the title scene (a cold start on a new data folder with the
// embedded game server), one currency changed, then the scene-change signal.
// Timed is the signal's handling alone, the frame the save is asked for; the
// frames that carry its server call run outside the timing. The game plays in
// real time: a frame's end takes in only the disk writes that have finished.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "bench/CountingLogSink.h"
#include "engine/core/Engine.h"
#include "engine/device/DiskQueue.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 3000;

void BM_SceneChangeSaveOnTheGameThread(benchmark::State& state) {
    bench::CountingLogSink sink;
    kit::Log::AddSink(&sink);
    kit::testing::TempDir folder;
    app::GameSessionSettings settings;
    settings.dataDir = folder.Path().string();
    settings.assetsDir = PK_ASSETS_DIR;
    app::GameSession session(settings);
    session.Engine().Service<engine::DiskQueue>().SetWaitAtFrameEnd(false);
    if (!session.Start()) {
        kit::Log::RemoveSink(&sink);
        state.SkipWithError("the game did not start");
        return;
    }
    for (int frame = 0; frame < MaxFrames && !session.ReachedTitleScene(); ++frame) {
        session.Step(FrameTime);
    }
    using Game::Core::PKSceneContext;
    using Game::Core::SceneContextType;
    Game::Data::DataManager* data = nullptr;
    kit::SignalBus* bus = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, data);
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, bus);
    // The start's own saves first.
    for (int frame = 0; frame < MaxFrames && data && data->IsSaving(); ++frame) {
        session.Step(FrameTime);
    }
    if (!session.ReachedTitleScene() || !data || !bus) {
        kit::Log::RemoveSink(&sink);
        state.SkipWithError("the title scene was not reached");
        return;
    }
    int64_t saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data->Get<Game::Data::CurrencyData>().Add(Game::Data::CurrencyType::UpgradePoints, 1, {});
        state.ResumeTiming();

        bus->Fire(Game::Core::SceneChangedSignal(Game::Core::SceneType::Mission, Game::Core::SceneType::Menu));

        state.PauseTiming();
        for (int frame = 0; frame < MaxFrames && data->IsSaving(); ++frame) {
            session.Step(FrameTime);
        }
        ++saves;
        state.ResumeTiming();
    }
    kit::Log::RemoveSink(&sink);
    state.counters["saves"] = benchmark::Counter(static_cast<double>(saves));
    state.counters["errors"] = benchmark::Counter(static_cast<double>(sink.errors));
}
BENCHMARK(BM_SceneChangeSaveOnTheGameThread)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
