#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

// The bare cost of a frame with a number of phase hooks registered.
static void BM_EngineTick(benchmark::State& state) {
    engine::Engine engine;
    int counter = 0;
    std::vector<engine::PhaseHook> hooks;
    for (int i = 0; i < state.range(0); ++i) {
        hooks.push_back(engine.AddHook(engine::Phase::Update, 0, [&counter] { ++counter; }));
    }
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_EngineTick)->Arg(0)->Arg(16);
