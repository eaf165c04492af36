#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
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

// A thousand shells in flight at once, each on its own three-point arc
// (Catmull-Rom, 3 chords per segment), as a salvo-heavy battle frame has:
// one frame of the engine with every path tween moving its transform.
static void BM_PathTweensAdvanceOneFrame(benchmark::State& state) {
    engine::Engine e;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> shells;
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = engine::GameObject::Create("Shell")->transform();
        const float x = static_cast<float>(i % 50) * 4.0f;
        const float z = static_cast<float>(i / 50) * 4.0f;
        t->SetPosition({x, 5.0f, z});
        engine::PathOptions options;
        options.resolution = 3;
        engine::TransformTweens::DOPath(t, {{x + 20.0f, 25.0f, z + 60.0f}, {x + 40.0f, -0.5f, z + 120.0f}}, 3.0f,
                                        options)
            .SetLoops(-1);
        shells.push_back(t);
    }
    e.Tick(1.0f / 60.0f); // every tween has started and measured its path
    for (auto _ : state) {
        e.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(shells.front()->position());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathTweensAdvanceOneFrame)->Arg(1000);
