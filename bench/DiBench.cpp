/*
 * Measures the cost of resolving a single instance from the container, directly and through two
 * parents, beside a bare hash map lookup, and of firing a signal to its subscribers. Each
 * benchmark does its binding, declaring and subscribing before the timed loop, so the loop holds
 * just the call being measured. The subscription tokens are kept in a vector declared after the
 * bus, so they are destroyed before it.
 */
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace {

struct Service {
    int value = 1;
};
struct IService {
    virtual ~IService() = default;
};
struct Other : IService {};
template <int N>
struct Filler {};

// The fold makes one Bind call per number, so the sequence of 64 binds Filler<0> to Filler<63>,
// each a type of its own.
template <int... N>
void BindFillers(kit::DiContainer& container, std::integer_sequence<int, N...>) {
    (container.Bind<Filler<N>>().AsSingle(), ...);
}

// A resolve of a single instance, among 64 other bindings, already built.
void BM_ResolveSingle(benchmark::State& state) {
    kit::DiContainer container;
    BindFillers(container, std::make_integer_sequence<int, 64>{});
    // NonLazy has Start build the instance, which keeps its construction out of the first timed
    // resolve.
    container.Bind<Service>().AsSingle().NonLazy();
    container.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&container.Resolve<Service>());
    }
}
BENCHMARK(BM_ResolveSingle);

// The same, asked from a scene container two levels down.
void BM_ResolveSingleFromGrandchild(benchmark::State& state) {
    kit::DiContainer project;
    BindFillers(project, std::make_integer_sequence<int, 64>{});
    // Bound in the root alone, so the nested container must go up through two parents for it.
    project.Bind<Service>().AsSingle().NonLazy();
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    scene->Start();
    auto nested = scene->CreateSubContainer("Nested");
    nested->Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&nested->Resolve<Service>());
    }
}
BENCHMARK(BM_ResolveSingleFromGrandchild);

// What a plain map lookup costs, for comparison.
void BM_UnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<const void*, void*> map;
    // The addresses serve as keys: 65 of them, as many as the 64 fillers and Service make above.
    static int keys[65];
    for (auto& key : keys) {
        map[&key] = &key;
    }
    const void* key = &keys[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(key); // keeps the lookup inside the loop
        benchmark::DoNotOptimize(map.find(key)->second);
    }
}
BENCHMARK(BM_UnorderedMapLookup);

struct Fired {
    int value = 0;
};
struct IFired {
    virtual ~IFired() = default;
};
struct FiredAbstract : IFired {
    int value = 0;
};

void BM_FireToSubscribers(benchmark::State& state) {
    kit::SignalBus bus;
    bus.DeclareSignal<Fired>();
    int sum = 0;
    std::vector<kit::Disposable> tokens;
    for (int i = 0; i < state.range(0); ++i) {
        tokens.push_back(bus.Subscribe<Fired>([&sum](const Fired& f) { sum += f.value; }));
    }
    Fired signal{1};
    for (auto _ : state) {
        bus.Fire(signal);
    }
    benchmark::DoNotOptimize(sum);
    // Items are handler calls: 10 subscribers count as 10 per fire. With Arg(0) the count is zero
    // and the time is that of a fire nobody hears.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FireToSubscribers)->Arg(0)->Arg(1)->Arg(10);

// A scene bus firing a signal declared in the project container.
void BM_FireFromChildBus(benchmark::State& state) {
    kit::SignalBus project;
    project.DeclareSignal<Fired>();
    kit::SignalBus scene(&project);
    int sum = 0;
    std::vector<kit::Disposable> tokens;
    for (int i = 0; i < 10; ++i) {
        tokens.push_back(scene.Subscribe<Fired>([&sum](const Fired& f) { sum += f.value; }));
    }
    Fired signal{1};
    for (auto _ : state) {
        scene.Fire(signal);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FireFromChildBus);

void BM_AbstractFire(benchmark::State& state) {
    kit::SignalBus bus;
    bus.DeclareSignalWithInterfaces<FiredAbstract, IFired>();
    int sum = 0;
    std::vector<kit::Disposable> tokens;
    for (int i = 0; i < 5; ++i) {
        tokens.push_back(bus.Subscribe<FiredAbstract>([&sum](const FiredAbstract& f) { sum += f.value; }));
        tokens.push_back(bus.Subscribe<IFired>([&sum] { ++sum; }));
    }
    FiredAbstract signal;
    for (auto _ : state) {
        bus.AbstractFire(signal);
    }
    benchmark::DoNotOptimize(sum);
    // Five handlers by class and five by interface give 10 calls per fire. The signal's value
    // stays 0, so sum grows by 5 a fire, all from the interface handlers.
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_AbstractFire);

} // namespace
