#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/math/Rotations.h"
#include "game/battle/units/aircraft/PlaneSquad.h"
#include "game/battle/weapons/enemy/testing/PlaneCoordinationRig.h"

int64_t PkBenchAllocationCount();

namespace {

using engine::Vector3;
using Game::Units::testing::PlaneCoordinationRig;

constexpr int Squads = 6;
constexpr int PlanesPerSquad = 5;
constexpr float Step = 0.02f; // one physics step a frame

// 30 planes of the newer movement in six squads of five round the player's
// vehicle, the level started and flown for twenty seconds: the captains
// circling (or, the player revealed, attacking), the followers in their
// slots. Not started, the squads stay paused as they were built.
struct SquadronInFlight {
    PlaneCoordinationRig rig;

    SquadronInFlight(bool revealed, bool started) {
        std::vector<Vector3> positions;
        for (int squad = 0; squad < Squads; ++squad) {
            const Vector3 lead = engine::Rotations::Euler(0.0f, 60.0f * static_cast<float>(squad), 0.0f) *
                                 Vector3(0.0f, 0.0f, 1400.0f);
            for (int i = 0; i < PlanesPerSquad; ++i) {
                positions.push_back(lead + Vector3(30.0f * static_cast<float>(i), 110.0f, -25.0f * static_cast<float>(i)));
            }
        }
        rig.Planes(positions);
        rig.vehicles->IsPlayerRevealed = revealed;
        rig.LoadLevel();
        if (started) {
            rig.StartLevel();
        }
        for (int frame = 0; frame < 1000; ++frame) {
            rig.engine.Tick(Step);
        }
    }
};

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/frame"] = static_cast<double>(PkBenchAllocationCount() - before) /
                                     static_cast<double>(state.iterations());
}

// A frame of one physics step with the 30 planes in squads: the followers'
// slots and throttles, the captains' tasks waiting for their arrivals, the 30
// flight steps and the bodies. /0 circling the hidden player, /1 attacking.
void BM_PlaneSquadsFrame(benchmark::State& state) {
    SquadronInFlight squadron(state.range(0) != 0, true);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        squadron.rig.engine.Tick(Step);
    }
    ReportAllocations(state, before);
    state.counters["squads"] = static_cast<double>(squadron.rig.Squads().size());
}
BENCHMARK(BM_PlaneSquadsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same squads loaded but the level not started: paused, each squad's
// attack ends at once and is decided again on the next turn.
void BM_PausedPlaneSquadsFrame(benchmark::State& state) {
    SquadronInFlight squadron(true, false);
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        squadron.rig.engine.Tick(Step);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PausedPlaneSquadsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
