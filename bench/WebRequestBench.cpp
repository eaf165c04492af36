#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "engine/web/testing/LoopbackResponder.h"

// What polling the transfers costs a frame: with none, and with a number of
// requests waiting for an answer that does not come.
static void BM_WebRequestFrame(benchmark::State& state) {
    engine::testing::LoopbackResponder silent([](const engine::testing::Received&) { return std::nullopt; });
    engine::Engine engine;
    auto& web = engine.Service<engine::WebRequestService>();
    for (int i = 0; i < state.range(0); ++i) {
        web.Send({engine::HttpMethod::Get, silent.Url("/held")}, [](const engine::WebResponse&) {});
    }
    for (int i = 0; i < 10; ++i) {
        engine.Tick(1.0f / 60.0f);
        web.WaitForActivity(5);
    }
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_WebRequestFrame)->Arg(0)->Arg(1)->Arg(16);

// One GET to a loopback answer, from sending to the callback, stepping frames
// and letting the answer arrive between them.
static void BM_WebRequestLoopbackRoundTrip(benchmark::State& state) {
    engine::testing::LoopbackResponder echo(
        [](const engine::testing::Received&) { return engine::testing::Reply(200, "OK", R"({"epoch_seconds":1})"); });
    engine::Engine engine;
    auto& web = engine.Service<engine::WebRequestService>();
    int64_t frames = 0;
    for (auto _ : state) {
        bool done = false;
        web.Send({engine::HttpMethod::Get, echo.Url("/v2/server_time")},
                 [&](const engine::WebResponse&) { done = true; });
        while (!done) {
            engine.Tick(1.0f / 60.0f);
            ++frames;
            if (!done) {
                web.WaitForActivity(5);
            }
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WebRequestLoopbackRoundTrip);
