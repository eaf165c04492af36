#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/enemy/EnemyGunBase.h"
#include "game/battle/weapons/enemy/EnemyGunsController.h"
#include "game/battle/weapons/enemy/testing/ReturnFireRig.h"

int64_t PkBenchAllocationCount();

namespace {

using Game::Weapons::EnemyGunBase;
using Game::Weapons::EnemyGunsController;
using Game::Weapons::Testing::ReturnFireRig;

constexpr int Ships = 20;
constexpr int GunsPerShip = 3;

// 20 shoot-back destroyers in a ring of arcs and straight shots around the
// player's boat, each with a third turret copied from its first, every gun
// on the shipped destroyer gun (bursts of three, a line of sight a shot, a
// tween a shell) but harmless, so the level never ends. `firing` false: the
// same level with return fire off, for the frame without it.
struct Fleet {
    std::unique_ptr<ReturnFireRig> rig = std::make_unique<ReturnFireRig>();

    explicit Fleet(bool firing) {
        rig->section.IsActive = firing;
        for (auto& gun : rig->section.GetDeserialized().GunSettings) {
            gun.DamagePerShot = 0.0f;
        }
        rig->Load();
        std::vector<Game::Units::CoreGameUnit*> ships;
        for (int i = 0; i < Ships; ++i) {
            // Rows at 40 to 220 units, so some guns shoot straight and most in arcs.
            const float x = -190.0f + 20.0f * static_cast<float>(i);
            const float z = 20.0f + 40.0f * static_cast<float>(i % 5);
            Game::Units::CoreGameUnit* ship = rig->Spawn(Game::UnitType::Destroyer3_shootBack, engine::Vector3(x, 0, z));
            EnemyGunsController* controller = ReturnFireRig::Guns(ship);
            while (controller->gunInfoList.size() < static_cast<size_t>(GunsPerShip)) {
                const Game::Weapons::GunInfo first = controller->gunInfoList.front();
                engine::GameObject* copy =
                    engine::Object::Instantiate(first.Gun()->gameObject(), first.Gun()->transform()->parent());
                controller->gunInfoList.emplace_back(copy->GetComponent<EnemyGunBase>(), first.GunId());
            }
            ships.push_back(ship);
        }
        rig->StartLevel();
        for (Game::Units::CoreGameUnit* ship : ships) {
            rig->Alert(ship);
        }
        // Past the initial delay and the first reloads: every gun in its loop.
        rig->Seconds(rig->section.InitialReloadDelay + 10.0f);
    }
};

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/op"] = static_cast<double>(PkBenchAllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

// One 50 fps frame of the level with 60 guns firing: their bursts, turret
// turns, rays, shells in flight and splashes, on top of the level's frame.
void BM_ReturnFireFrame(benchmark::State& state) {
    Fleet fleet(true);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        fleet.rig->Step(1);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * Ships * GunsPerShip);
}
BENCHMARK(BM_ReturnFireFrame)->Unit(benchmark::kMicrosecond);

// The same level with return fire off: what the frame costs without the guns.
void BM_ReturnFireQuietFrame(benchmark::State& state) {
    Fleet fleet(false);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        fleet.rig->Step(1);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ReturnFireQuietFrame)->Unit(benchmark::kMicrosecond);

} // namespace
