#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/units/world/testing/ShipRig.h"

int64_t PkBenchAllocationCount();

namespace {

using Game::Units::ShipGameUnit;
using Game::Units::testing::ShipRig;
using Game::Units::testing::ShipSpec;

constexpr int Ships = 50;

// 50 ships on crossing routes over a 1200 x 1200 level, the blocker at the
// starting view in the middle, registered and past their first paths.
struct Fleet {
    ShipRig rig{engine::Rect(-600.0f, -600.0f, 1200.0f, 1200.0f)};
    Game::Units::TreeUnit blocker;
    std::vector<ShipGameUnit*> ships;

    explicit Fleet(float updateInterval) {
        blocker.SetPosition(engine::Vector2(0.0f));
        const engine::Rect square(-43.75f, -43.75f, 87.5f, 87.5f);
        blocker.SetBounds(square);
        blocker.SetBlocker(true);
        rig.quadTree->Insert(blocker, Game::Navigation::RotatedRect(square, 0.0f));
        for (int i = 0; i < Ships; ++i) {
            ShipSpec spec;
            spec.Name = "Ship" + std::to_string(i);
            const float lane = -480.0f + 19.0f * static_cast<float>(i);
            if (i % 2 == 0) {
                spec.Position = engine::Vector3(-500.0f, 0.0f, lane);
                spec.Yaw = 90.0f;
                spec.MovePoints = {engine::Vector3(500.0f, 0.0f, -lane), engine::Vector3(-500.0f, 0.0f, lane)};
            } else {
                spec.Position = engine::Vector3(lane, 0.0f, -500.0f);
                spec.MovePoints = {engine::Vector3(-lane, 0.0f, 500.0f), engine::Vector3(lane, 0.0f, -500.0f)};
            }
            ships.push_back(rig.MakeShip(spec));
        }
        rig.Ticks(1);
        rig.StartSystems(updateInterval);
        rig.Seconds(3.0f); // every ship has a path and is under way
    }
    ~Fleet() {
        for (ShipGameUnit* ship : ships) {
            rig.quadTree->Remove(ship->GetTreeUnit());
        }
        rig.quadTree->Remove(blocker);
    }
};

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/op"] = static_cast<double>(PkBenchAllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

// Both systems once, as in a physics step between navigation updates: the
// route check and the thrust, torque and roll of 50 ships.
void BM_ShipMovementSteeringStep(benchmark::State& state) {
    Fleet fleet(1e9f);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        fleet.rig.gameplay->Run();
        fleet.rig.physics->Run();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * Ships);
}
BENCHMARK(BM_ShipMovementSteeringStep)->Unit(benchmark::kMicrosecond);

// A whole frame of one physics step at 50 fps with the fleet sailing: both
// systems, the physics of 50 bodies, and the staggered searches as they come;
// every hundredth step is a navigation update (50 footprints, 50 requests).
// Arg 0: the same frame with the movement systems left out (the ships coast),
// to tell their share from the engine's.
void BM_ShipMovementFrame(benchmark::State& state) {
    Fleet fleet(2.0f);
    if (state.range(0) == 0) {
        fleet.rig.driver->Gameplay = nullptr;
        fleet.rig.driver->Physics = nullptr;
    }
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        fleet.rig.engine.Tick(0.02f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ShipMovementFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
