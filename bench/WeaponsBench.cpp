#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/battle/weapons/testing/WeaponsTestbed.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game::Weapons;

// One shot of a triple torpedo out of a warm pool: the gun spawns the Ammo
// (which spawns its three torpedoes), places it, launches the three and
// fires the signal. Between shots, outside the timing, the torpedoes go
// back (and with them the Ammo) and the gun forgets its fire delay.
void BM_TripleTorpedoShot(benchmark::State& state) {
    Testing::WeaponsTestbed bed;
    Gun* gun = bed.SpawnGun();
    std::vector<Testing::CountingTorpedo*> launched;
    auto returnTorpedoes = [&] {
        for (engine::Component* spawned : bed.Pool().SpawnedObjects()) {
            if (auto* torpedo = dynamic_cast<Testing::CountingTorpedo*>(spawned)) {
                launched.push_back(torpedo);
            }
        }
        for (Testing::CountingTorpedo* torpedo : launched) {
            torpedo->DeSpawn();
        }
        launched.clear();
        gun->gameObject()->SetActive(false);
        gun->gameObject()->SetActive(true);
    };
    MagazineInfo ejected;
    for (int warm = 0; warm < 4; ++warm) {
        gun->LoadAmmo(MagazineInfo(bed.triple.get(), 1), ejected);
        gun->SqueezeTriggerOnce();
        returnTorpedoes();
    }
    launched.reserve(16);
    int64_t allocations = 0;
    for (auto _ : state) {
        gun->LoadAmmo(MagazineInfo(bed.triple.get(), 1), ejected);
        const int64_t before = PkBenchAllocationCount();
        gun->SqueezeTriggerOnce();
        allocations += PkBenchAllocationCount() - before;
        state.PauseTiming();
        returnTorpedoes();
        state.ResumeTiming();
    }
    state.counters["allocs/shot"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TripleTorpedoShot)->Unit(benchmark::kMicrosecond);

// One frame with 200 guns waiting in the pool, their recoil recovering
// (range 1) or at rest (range 0): the late-update step of every gun.
void BM_PooledGunsRecoilFrame(benchmark::State& state) {
    // A slow recovery keeps the angle above 0 for the whole run.
    Testing::WeaponsTestbed bed(1.0e6f);
    std::vector<Gun*> guns;
    MagazineInfo ejected;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        guns.push_back(bed.SpawnGun());
    }
    for (Gun* gun : guns) {
        if (state.range(1) != 0) {
            gun->LoadAmmo(MagazineInfo(bed.single.get(), 1), ejected);
            gun->SqueezeTriggerOnce();
        }
        gun->DeSpawn();
    }
    bed.Step(3);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        bed.engine.Tick(Testing::WeaponsTestbed::Frame);
    }
    state.counters["allocs/frame"] = static_cast<double>(PkBenchAllocationCount() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["recoil"] = guns.front()->RuntimeStats().CurrentRecoilAngle;
}
BENCHMARK(BM_PooledGunsRecoilFrame)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMicrosecond);

// The same frame with no guns at all: what the engine's frame costs alone.
void BM_EmptyWeaponsFrame(benchmark::State& state) {
    Testing::WeaponsTestbed bed;
    bed.Step(3);
    for (auto _ : state) {
        bed.engine.Tick(Testing::WeaponsTestbed::Frame);
    }
}
BENCHMARK(BM_EmptyWeaponsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
