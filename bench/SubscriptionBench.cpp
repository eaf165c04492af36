#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

struct ShotLanded {
    int damage = 0;
};

struct Watcher {
    int64_t heard = 0;
    void OnLanded(const ShotLanded& signal) { heard += signal.damage; }
};

// A subscription that comes and goes, as a shot's despawn watch does: made,
// one fire heard, and left; range 0 a lambda, 1 a member function. Eight
// other subscribers stay on the channel.
void BM_SignalSubscribeFireAndLeave(benchmark::State& state) {
    kit::SignalBus bus;
    bus.DeclareSignal<ShotLanded>();
    Watcher watcher;
    Watcher others;
    kit::CompositeDisposable staying;
    for (int i = 0; i < 8; ++i) {
        staying.Add(bus.Subscribe<ShotLanded>(&others, &Watcher::OnLanded));
    }
    const bool member = state.range(0) == 1;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = PkBenchAllocationCount();
        kit::Disposable watch =
            member ? bus.Subscribe<ShotLanded>(&watcher, &Watcher::OnLanded)
                   : bus.Subscribe<ShotLanded>([&watcher](const ShotLanded& s) { watcher.heard += s.damage; });
        bus.Fire(ShotLanded{1});
        watch.Dispose();
        allocations += PkBenchAllocationCount() - before;
    }
    benchmark::DoNotOptimize(watcher.heard);
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SignalSubscribeFireAndLeave)->Arg(0)->Arg(1);

// A handle of a weak reference and an id, the shape of every subscription's,
// made and dropped.
void BM_DisposableMadeAndDropped(benchmark::State& state) {
    auto owner = std::make_shared<int>(0);
    int64_t allocations = 0;
    uint64_t id = 0;
    for (auto _ : state) {
        const int64_t before = PkBenchAllocationCount();
        kit::Disposable handle([weak = std::weak_ptr<int>(owner), id = ++id] {
            if (auto held = weak.lock()) {
                *held += static_cast<int>(id & 1u);
            }
        });
        handle.Dispose();
        allocations += PkBenchAllocationCount() - before;
    }
    benchmark::DoNotOptimize(*owner);
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DisposableMadeAndDropped);

} // namespace
