// One whole mission of the default session in fast-forward, as the runner
// plays it: from the battle start pressed at the title scene, through the
// level the scripted player fights (aim, shots, hits, the sinking), the win
// screen and the way back, to the title scene. Fixed 1/60 s frames; the
// start-up before the press is not timed; the wall time includes the
// loopback save to the embedded game server at the scene change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "app/MissionPlayer.h"
#include "bench/CountingLogSink.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int MaxFrames = 36000;

void BM_MissionBattleStartToTitleScene(benchmark::State& state) {
    bench::CountingLogSink sink;
    kit::Log::AddSink(&sink);
    int64_t frames = 0;
    int64_t runs = 0;
    double wall = 0.0;
    for (auto _ : state) {
        auto folder = std::make_unique<kit::testing::TempDir>();
        app::GameSessionSettings settings;
        settings.dataDir = folder->Path().string();
        settings.assetsDir = PK_ASSETS_DIR;
        auto session = std::make_unique<app::GameSession>(settings);
        if (!session->Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        auto player = std::make_unique<app::MissionPlayer>(session->Engine());
        int frame = 0;
        while (!player->Started() && frame < MaxFrames) {
            session->Step(FrameTime);
            ++frame;
        }
        const auto started = std::chrono::steady_clock::now();
        int missionFrames = 0;
        while (!player->Done() && frame < MaxFrames) {
            session->Step(FrameTime);
            ++frame;
            ++missionFrames;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        const bool done = player->Done() && player->Won();
        player.reset();
        session.reset();
        folder.reset();
        if (!done) {
            state.SkipWithError("the mission was not won and played back to the title scene");
            break;
        }
        frames += missionFrames;
        wall += seconds;
        ++runs;
    }
    kit::Log::RemoveSink(&sink);
    if (runs > 0) {
        const double perRun = static_cast<double>(frames) / static_cast<double>(runs);
        state.counters["frames"] = benchmark::Counter(perRun);
        state.counters["simulated_s"] = benchmark::Counter(perRun * FrameTime);
        state.counters["us_per_frame"] = benchmark::Counter(wall * 1e6 / static_cast<double>(frames));
    }
    state.counters["errors"] = benchmark::Counter(static_cast<double>(sink.errors));
}
BENCHMARK(BM_MissionBattleStartToTitleScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
