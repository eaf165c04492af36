#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/projectiles/TorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game;

constexpr int kShips = 30;

// Which ray of the fan first meets a live ship: its place in the fan's order
// (1 = dead ahead, 20 = the last bearing), or 0 for none, so that all 20
// rays are cast.
void BM_TorpedoTrajectoryQuery(benchmark::State& state) {
    const int firstHit = static_cast<int>(state.range(0));
    engine::Engine engine;
    Core::PhysicsLayers::Apply(engine);
    kit::DiContainer container("Mission");
    kit::SignalBusInstaller::Install(container);
    kit::DeclareSignal<Weapons::UnitDestroyedSignal>(container);
    kit::DeclareSignal<Core::LevelEndedSignal>(container);
    container.Start();
    Weapons::TorpedoTrajectoryCalculator calculator(container.Resolve<kit::SignalBus>());
    calculator.Initialize();

    // A level's fleet: 30 hulls of 20 x 160, bows on to the torpedo, 300 to
    // 1,750 ahead (bow and stern 80 nearer and farther) and all outside the
    // fan but the target, which lies 1,500 ahead at the bearing of the asked
    // ray, narrow enough there for that ray alone.
    std::vector<Units::CoreGameUnit*> units;
    for (int i = 0; i < kShips; ++i) {
        const bool target = firstHit > 0 && i == 0;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float bearing = target ? Weapons::TorpedoTrajectoryCalculator::RayAngle(firstHit - 1)
                                     : side * (15.0f + 2.0f * static_cast<float>(i));
        const float range = target ? 1500.0f : 300.0f + 50.0f * static_cast<float>(i);
        Units::Ship* ship = Game::Weapons::Testing::MakeTestShip("Ship" + std::to_string(i), 1000, 1000);
        engine::GameObject* hull = ship->gameObject();
        hull->SetLayer(Core::PhysicsLayers::Ship);
        hull->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 12.0f, 160.0f});
        const engine::Quaternion turn = engine::Rotations::AngleAxis(bearing, {0.0f, 1.0f, 0.0f});
        hull->transform()->SetPositionAndRotation(turn * engine::Vector3(0.0f, 0.0f, range), turn);
        units.push_back(ship->CoreGameUnit());
    }
    calculator.Setup(units);
    auto* torpedo = engine::GameObject::Create("Torpedo")->AddComponent<Weapons::Torpedo>();
    engine.Tick(0.02f);

    int64_t found = 0;
    const int64_t allocationsBefore = PkBenchAllocationCount();
    for (auto _ : state) {
        Units::Ship* ship = nullptr;
        found += calculator.TryGetShipOnTorpedoTrajectory(*torpedo, ship) ? 1 : 0;
        benchmark::DoNotOptimize(ship);
    }
    state.counters["allocs_per_query"] = benchmark::Counter(
        static_cast<double>(PkBenchAllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    if (found != (firstHit > 0 ? static_cast<int64_t>(state.iterations()) : 0)) {
        state.SkipWithError("the query did not find what the fleet was laid out for");
    }
}
BENCHMARK(BM_TorpedoTrajectoryQuery)->Arg(1)->Arg(20)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
