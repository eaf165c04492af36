// A cold start of the whole game, in process: a fresh data folder, the
// embedded game server, the loader and every start-up source, until the game
// flow announces the title scene. Fixed 1/60 s frames; the wall time includes
// the loopback calls to the game server. /0: each frame's end waits for the
// disk queue's writes (the runner's fast-forward, tests); /1: a frame takes in
// only the writes that have finished, as the game played in real time does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "bench/CountingLogSink.h"
#include "engine/core/Engine.h"
#include "engine/device/DiskQueue.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 3000;

void BM_ColdStartToTitleScene(benchmark::State& state) {
    bench::CountingLogSink sink;
    kit::Log::AddSink(&sink);
    int64_t frames = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<kit::testing::TempDir>();
        app::GameSessionSettings settings;
        settings.dataDir = folder->Path().string();
        settings.assetsDir = PK_ASSETS_DIR;
        state.ResumeTiming();

        auto session = std::make_unique<app::GameSession>(settings);
        session->Engine().Service<engine::DiskQueue>().SetWaitAtFrameEnd(state.range(0) == 0);
        if (!session->Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        int frame = 0;
        while (!session->ReachedTitleScene() && frame < MaxFrames) {
            session->Step(FrameTime);
            ++frame;
        }
        const bool reached = session->ReachedTitleScene();

        // Shutting down and removing the folder are not part of a start.
        state.PauseTiming();
        session.reset();
        folder.reset();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the title scene was not reached");
            break;
        }
        frames += frame;
        ++runs;
    }
    kit::Log::RemoveSink(&sink);
    if (runs > 0) {
        state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(runs));
        state.counters["simulated_s"] =
            benchmark::Counter(static_cast<double>(frames) * FrameTime / static_cast<double>(runs));
    }
    state.counters["errors"] = benchmark::Counter(static_cast<double>(sink.errors));
}
BENCHMARK(BM_ColdStartToTitleScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
