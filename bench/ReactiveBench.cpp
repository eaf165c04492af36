/*
 * Times the delivery of values through the reactive types to ten subscribers that add into a local
 * sum: a changed value, an unchanged one, and one passed through operators. Subscribing happens
 * before the timed loop, so only the assignment or push is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kit/core/Disposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reactive/Subject.h"

// One assignment that changes the value, delivered to N subscribers.
static void BM_ReactivePropertySet(benchmark::State& state) {
    kit::LongReactiveProperty property;
    int64_t sum = 0;
    // Declared after property and sum, so the handles are destroyed before what the callbacks
    // refer to.
    std::vector<kit::Disposable> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(property.Subscribe([&sum](int64_t v) { sum += v; }));
    }
    int64_t next = 0;
    for (auto _ : state) {
        // Counting up makes each value differ from the last, so the equality check never cuts
        // delivery short.
        property.SetValue(++next);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertySet)->Arg(10);

// An assignment of the value it already holds: the equality check only.
static void BM_ReactivePropertySetUnchanged(benchmark::State& state) {
    kit::LongReactiveProperty property(5);
    int64_t sum = 0;
    std::vector<kit::Disposable> subscriptions;
    for (int i = 0; i < 10; ++i) {
        subscriptions.push_back(property.Subscribe([&sum](int64_t v) { sum += v; }));
    }
    for (auto _ : state) {
        property.SetValue(5);
        // Makes the compiler assume memory was touched, so the repeated assignment isn't folded
        // away.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertySetUnchanged);

// A value pushed through Where and Select to 10 subscribers.
static void BM_SubjectThroughOperators(benchmark::State& state) {
    kit::Subject<int> subject;
    int64_t sum = 0;
    std::vector<kit::Disposable> subscriptions;
    for (int i = 0; i < 10; ++i) {
        // Each subscriber gets its own chain, so one push runs ten filters and ten projections.
        subscriptions.push_back(subject.Where([](int v) { return v >= 0; })
                                    .Select([](int v) { return v * 2; })
                                    .Subscribe([&sum](int v) { sum += v; }));
    }
    int next = 0;
    for (auto _ : state) {
        // The mask wraps 65536 to 0, so values pass the filter and double to at most 131070.
        subject.OnNext(++next & 0xffff);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SubjectThroughOperators);
