#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "kit/signals/SignalBus.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game::Weapons;

constexpr float kStep = 0.02f;
constexpr int kShips = 20;
constexpr int kRounds = 200;

// One physics step of a battle's heavy moment: 100 bullets and 100 torpedo
// heads in flight with continuous detection among 20 ships sailing across
// their paths. Rounds that hit (and go back to the pool) or run out of time
// are fired again from the start line, and ships wrap around, outside the
// timing, so that every step has the full count in the air.
void BM_ProjectilesInFlightAmongMovingShips(benchmark::State& state) {
    engine::Engine engine;
    Testing::ProjectileMission world;
    world.AddRound<Bullet>("Bullet", 100.0f, 12, 0.125f, 6.0f);
    world.AddRound<Torpedo>("Torpedo", 18.0f, 400, 0.0f, 25.0f);
    world.Start();

    std::vector<engine::Rigidbody*> ships;
    for (int i = 0; i < kShips; ++i) {
        Testing::TestGameUnit* unit = Testing::MakeTestUnit("Ship" + std::to_string(i), 1 << 30);
        unit->transform()->SetPosition(
            {-200.0f + 20.0f * static_cast<float>(i), 0.0f, 60.0f + 20.0f * static_cast<float>(i % 10)});
        unit->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({8.0f, 6.0f, 40.0f});
        auto* body = unit->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1e6f);
        body->SetVelocity({i % 2 == 0 ? 6.0f : -6.0f, 0.0f, 0.0f});
        ships.push_back(body);
    }

    int64_t returned = 0;
    kit::Disposable counting = world.Bus().Subscribe<IBlueprintObjectDeSpawnedSignal>(
        [&returned](const IBlueprintObjectDeSpawnedSignal&) { ++returned; });
    auto fire = [&world](int index) {
        const bool bullet = index % 2 == 0;
        const float x = -250.0f + 2.5f * static_cast<float>(index);
        if (ProjectileBase* round = world.Spawn(bullet ? "Bullet" : "Torpedo", {x, 0.0f, 0.0f})) {
            round->Launch();
        }
    };
    for (int i = 0; i < kRounds; ++i) {
        fire(i);
    }
    int64_t refired = 0;
    for (auto _ : state) {
        engine.Tick(kStep);
        state.PauseTiming();
        for (; returned > 0; --returned, ++refired) {
            fire(static_cast<int>(refired % kRounds));
        }
        for (engine::Rigidbody* ship : ships) {
            const engine::Vector3 position = ship->position();
            if (position.x > 260.0f || position.x < -260.0f) {
                ship->SetPosition({-position.x * 0.98f, position.y, position.z});
            }
        }
        state.ResumeTiming();
    }
    state.counters["refired_per_step"] =
        benchmark::Counter(static_cast<double>(refired), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProjectilesInFlightAmongMovingShips)->Unit(benchmark::kMillisecond);

} // namespace
