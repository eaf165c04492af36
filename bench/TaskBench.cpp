#include <benchmark/benchmark.h>

#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace {

kit::Task<> EveryFrame(bool& stop, int64_t& resumes) {
    while (!stop) {
        co_await kit::NextFrame();
        ++resumes;
    }
}

} // namespace

// One frame in which every one of N waiting tasks resumes from NextFrame() and
// waits again: the per-task cost of the commonest await.
static void BM_TaskNextFrame(benchmark::State& state) {
    kit::MainLoop loop;
    bool stop = false;
    int64_t resumes = 0;
    std::vector<kit::Task<>> tasks;
    tasks.reserve(static_cast<size_t>(state.range(0)));
    for (int64_t i = 0; i < state.range(0); ++i) {
        tasks.push_back(EveryFrame(stop, resumes));
    }
    for (auto _ : state) {
        loop.Tick(1.0f / 60.0f);
    }
    stop = true;
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_await"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TaskNextFrame)->Arg(1)->Arg(10000);

namespace {
kit::Task<> AwaitSource(kit::TaskCompletionSource<> source) { co_await source.Task(); }
} // namespace

// Starting a task that suspends on a completion source, completing it and
// running the awaiter from the ready queue: the cost of a callback turned task.
static void BM_TaskCompletionRoundTrip(benchmark::State& state) {
    kit::MainLoop loop;
    for (auto _ : state) {
        kit::TaskCompletionSource<> source;
        kit::Task<> task = AwaitSource(source);
        source.SetResult();
        loop.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(BM_TaskCompletionRoundTrip);
