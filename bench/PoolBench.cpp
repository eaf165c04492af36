/*
 * Times taking an object from a pool and giving it back, for four kinds of pool. Each pool is
 * built outside its timed loop, so what one iteration returns is there for the next.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/core/pools/Pool.h"
#include "game/core/pools/bases/DictionaryPool.h"
#include "game/core/pools/bases/PoolBase.h"
#include "game/core/pools/objectpooling/ObjectPool.h"

namespace {

struct Record {
    int value = 0;
};
using RecordPtr = std::shared_ptr<Record>;

// A warm pool: every get is served from the idle set, every release returns.
void BM_CallbackPoolGetRelease(benchmark::State& state) {
    PoolingSystem::source::Bases::PoolBase<RecordPtr> pool([] { return std::make_shared<Record>(); });
    const int held = static_cast<int>(state.range(0));
    std::vector<RecordPtr> out;
    out.reserve(static_cast<size_t>(held));
    for (auto _ : state) {
        for (int i = 0; i < held; ++i) {
            out.push_back(pool.GetObject());
        }
        // Nothing goes back until all are taken, so the pool must supply `held` different records
        // in each iteration.
        for (auto& record : out) {
            pool.ReleaseObject(record);
        }
        out.clear();
    }
    state.SetItemsProcessed(state.iterations() * held);
}
BENCHMARK(BM_CallbackPoolGetRelease)->Arg(1)->Arg(64)->Arg(1024);

void BM_CallbackPoolLeaseRelease(benchmark::State& state) {
    PoolingSystem::source::Bases::PoolBase<RecordPtr> pool([] { return std::make_shared<Record>(); });
    for (auto _ : state) {
        auto lease = pool.GetLease();
        // The result is passed on so that the compiler cannot drop it as unused.
        benchmark::DoNotOptimize(pool.ReleaseObject(lease));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallbackPoolLeaseRelease);

void BM_DictionaryPoolGetRelease(benchmark::State& state) {
    PoolingSystem::source::Bases::DictionaryPool<int, float> pool;
    for (auto _ : state) {
        auto dictionary = pool.GetObject();
        // The entry is left in on return; the caller does not clear the dictionary, as it does the
        // list below.
        dictionary->Add(1, 1.0f);
        pool.ReleaseObject(dictionary);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DictionaryPoolGetRelease);

void BM_ObjectPoolPopPush(benchmark::State& state) {
    auto pool = Lumarth::ObjectPooling::ObjectPool<std::vector<int>>::CreatePool();
    for (auto _ : state) {
        auto list = pool->Pop();
        list->push_back(1);
        // Emptied by the caller before it goes back. A vector keeps its capacity on clear(), so a
        // list that comes round again takes its one element without allocating.
        list->clear();
        pool->Push(std::move(list));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ObjectPoolPopPush);

void BM_UtilsPoolGetReturn(benchmark::State& state) {
    Utils::Pool<std::unique_ptr<Record>> pool(1000);
    auto make = [] { return std::make_unique<Record>(); };
    for (auto _ : state) {
        // The factory comes with each Get here, where PoolBase is given its own once, at
        // construction.
        auto node = pool.Get(make);
        // A unique_ptr has one owner, so the node must be moved back, and is empty afterwards.
        pool.Return(std::move(node));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UtilsPoolGetReturn);

} // namespace
