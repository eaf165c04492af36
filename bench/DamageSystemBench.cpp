#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game::Weapons;

// One hit as a projectile sends it: data, info and request built, the
// request fired, its strategy run, eight pre-operation hooks (the most a
// battle has at once), the receiver's change with a listener, and the
// result signal with one subscriber of the damage interface (the adapter).
void BM_DamageRequestThroughEightHooks(benchmark::State& state) {
    engine::Engine engine;
    kit::DiContainer container("Project");
    kit::SignalBusInstaller::Install(container);
    container.Install<DamageSystemInstaller>();
    container.Start();
    auto& bus = container.Resolve<kit::SignalBus>();
    auto& hooks = container.Resolve<IPreHealthOperationStreamProvider>();

    std::vector<kit::Disposable> tokens;
    int64_t hookCalls = 0;
    for (int priority : {0, 1, 99, 100, 7, 42, 2'147'483'646, 2'147'483'647}) {
        tokens.push_back(hooks.Subscribe([&hookCalls](const IHealthOperationInfo&) { ++hookCalls; }, priority));
    }
    int64_t results = 0;
    auto resultToken = bus.Subscribe<IDamageOperationSignal>([&results] { ++results; });

    Testing::TestHealthReceiver receiver(1'000'000, 1'000'000);
    auto listener = receiver.OnHealthChangedEvent().Subscribe([](const IHealthOperationData&) {});
    receiver.changed.reserve(1);

    const bool oneShot = state.range(0) != 0;
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        receiver.currentHealth = 1'000'000;
        receiver.changed.clear();
        DamageRegistrationRequestSignal request(
            std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(30), &receiver));
        if (oneShot) {
            request.WithStrategy<OneShotDamageStrategy>();
        }
        bus.AbstractFire(request);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(PkBenchAllocationCount() - before), benchmark::Counter::kAvgIterations);
    if (hookCalls != 8 * static_cast<int64_t>(state.iterations()) ||
        results != static_cast<int64_t>(state.iterations())) {
        state.SkipWithError("not every hook or result ran");
    }
}
BENCHMARK(BM_DamageRequestThroughEightHooks)->Arg(0)->Arg(1);

} // namespace
