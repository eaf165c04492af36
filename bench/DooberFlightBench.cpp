#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/menus/common/DooberAnimationParams.h"
#include "game/menus/common/DooberCollectionView.h"
#include "game/menus/common/testing/DooberCanvas.h"
#include "kit/dotnet/EngineRandom.h"

namespace {

using namespace Game::Menus;

constexpr float Dt = 1.0f / 60.0f;
constexpr int Requests = 5;
// Every icon of five requests of ten is in the air until the first goes back
// to its pool, 2.15 s after the requests.
constexpr int FramesAllFlying = 120;

void Launch(DooberCollectionView& collection) {
    for (int r = 0; r < Requests; ++r) {
        DooberAnimationParams data;
        data.StartPos = engine::Vector3(540.0f, 960.0f, 0.0f);
        data.EndPos = engine::Vector3(100.0f + 150.0f * static_cast<float>(r), 1800.0f, 0.0f);
        data.Count = 10;
        data.FirstDooberReceived = [] {};
        collection.TriggerDoobers(data);
    }
}

} // namespace

// One engine frame of the doober canvas with 50 reward icons in flight
// (five rewards of ten icons, staggered, popping, flying and landing), the
// views warm in their pools. Between rounds the icons land and go home
// untimed.
static void BM_DooberFrameFiftyIconsInFlight(benchmark::State& state) {
    engine::Engine e;
    kit::EngineRandom::Shared().InitState(3);
    testing::DooberCanvas doobers(e);
    e.Tick(Dt);
    // A first round fills the pools, so the measured rounds make no views.
    Launch(*doobers.collection);
    for (int i = 0; i < 240; ++i) {
        e.Tick(Dt);
    }
    Launch(*doobers.collection);
    int frame = 0;
    for (auto _ : state) {
        e.Tick(Dt);
        if (++frame == FramesAllFlying) {
            state.PauseTiming();
            for (int i = 0; i < 240; ++i) {
                e.Tick(Dt);
            }
            Launch(*doobers.collection);
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * Requests * 10);
}
BENCHMARK(BM_DooberFrameFiftyIconsInFlight);
