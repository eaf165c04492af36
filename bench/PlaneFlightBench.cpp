#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"

int64_t PkBenchAllocationCount();

namespace {

using engine::Vector3;
using Game::Units::PlaneMovementHandler;
using Game::Units::testing::PlaneRig;
using TransformData = PlaneMovementHandler::TransformData;

constexpr int Planes = 30;

// 30 planes of the newer movement, each flying a loop of six destinations
// round a 2,400-unit square (started again when it ends), spread round it
// and past their first paths.
struct Squadron {
    PlaneRig rig;
    std::vector<PlaneMovementHandler*> handlers;
    std::vector<TransformData> loop;
    std::vector<kit::Disposable> listeners;
    int laps = 0;

    Squadron() {
        const Vector3 corners[] = {{1200, 150, 1200}, {0, 200, 1500},    {-1200, 150, 1200},
                                   {-1200, 120, -1200}, {0, 180, -1500}, {1200, 150, -1200}};
        for (int i = 0; i < 6; ++i) {
            const Vector3 next = corners[(i + 1) % 6];
            const Vector3 along = next - corners[i];
            const float heading = std::atan2(along.x, along.z) * 57.29578f;
            loop.emplace_back(corners[i], engine::Rotations::Euler(0.0f, heading, 0.0f));
        }
        for (int i = 0; i < Planes; ++i) {
            const float angle = 12.0f * static_cast<float>(i);
            const Vector3 start = engine::Rotations::Euler(0.0f, angle, 0.0f) * Vector3(0, 0, 900) + Vector3(0, 150, 0);
            Game::Units::PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(), {}, start);
            auto* handler = plane->gameObject()->GetComponent<PlaneMovementHandler>();
            plane->transform()->SetRotation(engine::Rotations::Euler(0.0f, angle + 90.0f, 0.0f));
            handler->SetIsActive(true);
            handler->Rigidbody()->SetVelocity(plane->transform()->forward() * 40.0f);
            handler->AddDestination(loop);
            listeners.push_back(handler->OnAllDestinationsReached().Subscribe([this, handler] {
                ++laps;
                handler->AddDestination(loop);
            }));
            handlers.push_back(handler);
        }
        rig.Ticks(600); // ten seconds of flight: every plane on its way
    }
};

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/op"] = static_cast<double>(PkBenchAllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

// The flight step of all 30 planes, as one physics step runs it (without
// the physics moving the bodies).
void BM_PlaneFlightStep(benchmark::State& state) {
    Squadron squadron;
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        for (PlaneMovementHandler* handler : squadron.handlers) {
            handler->UpdateMovement();
        }
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * Planes);
}
BENCHMARK(BM_PlaneFlightStep)->Unit(benchmark::kMicrosecond);

// A frame of one physics step with the 30 planes flying their loops: the
// flight steps from the physics-step stream, the physics of 30 bodies, and
// each destination's path as one starts.
void BM_PlaneFlightPhysicsStep(benchmark::State& state) {
    Squadron squadron;
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        squadron.rig.engine.Tick(0.02f);
    }
    ReportAllocations(state, before);
    state.counters["laps"] = static_cast<double>(squadron.laps);
}
BENCHMARK(BM_PlaneFlightPhysicsStep)->Unit(benchmark::kMicrosecond);

// The same frame with the planes' bodies flying on but no flight step: the
// physics' share of the frame (and of its allocations).
void BM_PlaneBodiesWithoutFlightStep(benchmark::State& state) {
    Squadron squadron;
    for (PlaneMovementHandler* handler : squadron.handlers) {
        handler->SetEnabled(false);
    }
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        squadron.rig.engine.Tick(0.02f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PlaneBodiesWithoutFlightStep)->Unit(benchmark::kMicrosecond);

// The same frame without planes: the engine's own share.
void BM_EmptyPlanePhysicsStep(benchmark::State& state) {
    PlaneRig rig;
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        rig.engine.Tick(0.02f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_EmptyPlanePhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
