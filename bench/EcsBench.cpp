#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kit/ecs/Systems.h"
#include "kit/ecs/World.h"

namespace {

struct Position {
    float X = 0.0f;
    float Z = 0.0f;
};

struct Velocity {
    float X = 1.0f;
    float Z = 0.5f;
};

struct Sunk {};

// One physics step of one entity: what every loop below does per entity.
inline void Move(Position& p, const Velocity& v) {
    p.X += v.X * 0.02f;
    p.Z += v.Z * 0.02f;
}

// The movement loop's shape: every entity with both components reads one and
// writes the other. Reported per entity; a good ECS is about 1 ns per entity
// per component, so 2 ns here.
void BM_EcsIterateTwoComponents(benchmark::State& state) {
    kit::ecs::World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const int e = world.NewEntity();
        positions.Add(e);
        velocities.Add(e);
    }
    kit::ecs::Filter& filter = world.Filter<Position>().Inc<Velocity>().End();
    for (auto _ : state) {
        for (int e : filter) {
            Move(positions.Get(e), velocities.Get(e));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EcsIterateTwoComponents)->Arg(100000);

// The same with an exclusion that removes every tenth entity, and the ids
// shuffled by churn (half the world deleted and rebuilt), as after a few waves.
void BM_EcsIterateAfterChurn(benchmark::State& state) {
    kit::ecs::World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    auto& sunk = world.GetPool<Sunk>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const int e = world.NewEntity();
        positions.Add(e);
        velocities.Add(e);
    }
    kit::ecs::Filter& filter = world.Filter<Position>().Inc<Velocity>().Exc<Sunk>().End();
    for (int e = 0; e < count; e += 2) {
        world.DelEntity(e);
    }
    for (int i = 0; i < count / 2; ++i) {
        const int e = world.NewEntity();
        positions.Add(e);
        velocities.Add(e);
        if (i % 5 == 0) {
            sunk.Add(e);
        }
    }
    for (auto _ : state) {
        for (int e : filter) {
            Move(positions.Get(e), velocities.Get(e));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}
BENCHMARK(BM_EcsIterateAfterChurn)->Arg(100000);

// A baseline: the same arithmetic over two plain arrays, the floor no ECS beats.
void BM_PlainArraysTwoComponents(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    std::vector<Position> positions(count);
    std::vector<Velocity> velocities(count);
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            positions[i].X += velocities[i].X * 0.02f;
            positions[i].Z += velocities[i].Z * 0.02f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_PlainArraysTwoComponents)->Arg(100000);

// The same storage model with nothing of the ECS around it: components in
// pages of 1024 found through a page table by entity id, the entities to visit
// in one dense list. What the filter loop and Get above would cost if they
// added nothing to the memory walk.
template <typename T>
struct PagedStore {
    static constexpr int kPageBits = 10;
    std::vector<std::unique_ptr<T[]>> pages;
    std::vector<T*> table = std::vector<T*>(kit::ecs::kMaxEntities >> kPageBits, nullptr);
    T& Add(int e) {
        T*& page = table[static_cast<size_t>(e) >> kPageBits];
        if (!page) {
            pages.push_back(std::make_unique<T[]>(size_t{1} << kPageBits));
            page = pages.back().get();
        }
        return page[static_cast<size_t>(e) & ((1u << kPageBits) - 1)];
    }
    T& Get(int e) { return table[static_cast<size_t>(e) >> kPageBits][static_cast<size_t>(e) & ((1u << kPageBits) - 1)]; }
};

void BM_PlainSparseSetTwoComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PagedStore<Position> positions;
    PagedStore<Velocity> velocities;
    std::vector<int> dense;
    for (int e = 0; e < count; ++e) {
        positions.Add(e);
        velocities.Add(e);
        dense.push_back(e);
    }
    for (auto _ : state) {
        for (int e : dense) {
            Move(positions.Get(e), velocities.Get(e));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainSparseSetTwoComponents)->Arg(100000);

// What an owning group of an entity-component library iterates: the members'
// ids and both types' components packed in the same order, each member handed
// to the loop's body with its components. The figure kit's packed group is
// held to (built here by hand, with nothing of kit in it).
void BM_OwningGroupClassTwoComponents(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    std::vector<int> entities(count);
    std::vector<Position> positions(count);
    std::vector<Velocity> velocities(count);
    for (size_t i = 0; i < count; ++i) {
        entities[i] = static_cast<int>(i);
    }
    const auto each = [&](auto&& fn) {
        for (size_t i = 0; i < entities.size(); ++i) {
            fn(entities[i], positions[i], velocities[i]);
        }
    };
    for (auto _ : state) {
        each([](int, Position& p, const Velocity& v) { Move(p, v); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_OwningGroupClassTwoComponents)->Arg(100000);

// The movement loop over kit's packed group of the two components.
void BM_EcsPackedGroupTwoComponents(benchmark::State& state) {
    kit::ecs::World world;
    auto& group = world.GetGroup<Position, Velocity>();
    const int count = static_cast<int>(state.range(0));
    group.Reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        group.Add(world.NewEntity());
    }
    for (auto _ : state) {
        group.Each([](int, Position& p, const Velocity& v) { Move(p, v); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EcsPackedGroupTwoComponents)->Arg(100000);

// The same after churn: half the members removed, their ids recycled and
// added again, so the packed order is no longer the ids' order.
void BM_EcsPackedGroupAfterChurn(benchmark::State& state) {
    kit::ecs::World world;
    auto& group = world.GetGroup<Position, Velocity>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        group.Add(world.NewEntity());
    }
    for (int e = 0; e < count; e += 2) {
        world.DelEntity(e);
    }
    for (int i = 0; i < count / 2; ++i) {
        group.Add(world.NewEntity());
    }
    for (auto _ : state) {
        group.Each([](int, Position& p, const Velocity& v) { Move(p, v); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * group.GetCount());
}
BENCHMARK(BM_EcsPackedGroupAfterChurn)->Arg(100000);

// Creating an entity with two components and deleting it again.
void BM_EcsCreateAndDelete(benchmark::State& state) {
    kit::ecs::World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    kit::ecs::Filter& filter = world.Filter<Position>().Inc<Velocity>().End();
    std::vector<int> batch(1000);
    for (auto _ : state) {
        for (int& e : batch) {
            e = world.NewEntity();
            positions.Add(e);
            velocities.Add(e);
        }
        for (int e : batch) {
            world.DelEntity(e);
        }
    }
    benchmark::DoNotOptimize(filter.GetEntitiesCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(batch.size()));
}
BENCHMARK(BM_EcsCreateAndDelete);

} // namespace
