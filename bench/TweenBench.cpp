#include <benchmark/benchmark.h>

#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/tween/Tweens.h"

// Advancing N running float tweens by one frame (the whole frame, so the
// loop's own cost is included; it is small next to the tweens).
static void BM_TweensAdvanceOneFrame(benchmark::State& state) {
    kit::MainLoop loop;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (auto& value : values) {
        kit::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, kit::LoopType::Yoyo)
            .SetEase(kit::Ease::InOutQuad);
    }
    loop.Tick(1.0f / 60.0f); // every tween has started
    for (auto _ : state) {
        loop.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweensAdvanceOneFrame)->Arg(10000);

// The same number of values, each driven by a small sequence of two steps.
static void BM_SequencesAdvanceOneFrame(benchmark::State& state) {
    kit::MainLoop loop;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (auto& value : values) {
        auto get = [&value] { return value; };
        auto set = [&value](float v) { value = v; };
        kit::Tweens::Sequence()
            .Append(kit::Tweens::To(get, set, 1.0f, 0.5f))
            .Append(kit::Tweens::To(get, set, 0.0f, 0.5f))
            .SetLoops(-1);
    }
    loop.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        loop.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequencesAdvanceOneFrame)->Arg(10000);
