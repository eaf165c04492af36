#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/services/trails/TrailDrawer.h"
#include "game/core/services/trails/TrailHandler.h"

// Every allocation of this benchmark binary is counted, so a benchmark can
// report what one frame allocates. The aligned forms stay the library's own
// (they pair with the library's aligned deletes).
namespace {
std::atomic<int64_t> g_allocations{0};

void* CountedAllocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size != 0 ? size : 1);
}
} // namespace

// For the other benchmarks of pk_bench that report allocations.
int64_t PkBenchAllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    if (void* p = CountedAllocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAllocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
// These pair with CountedAllocate's malloc; an optimised build's inlining makes
// GCC see "operator new" on one side and free on the other, and warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::Vector3;

// `count` torpedoes spread over the periscope's view from 100 m to 4,000 m
// (some beyond the size cap), each on its own heading, a few of them running
// straight along the line of sight, so their trails are hidden.
void LaunchTorpedoes(int count) {
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        engine::GameObject* torpedo = engine::GameObject::Create("Torpedo");
        torpedo->SetActive(false);
        torpedo->transform()->SetPosition(
            {std::sin(f * 0.37f) * 200.0f, -2.0f, 100.0f + std::fmod(f * 97.0f, 3900.0f)});
        auto* body = torpedo->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        const float heading = f * 0.61f;
        body->SetVelocity(i % 16 == 0 ? Vector3(0.0f, 0.0f, 20.0f)
                                      : Vector3(std::sin(heading) * 20.0f, 0.0f, std::cos(heading) * 20.0f));
        torpedo->AddComponent<engine::TrailRenderer>()->startWidth = 0.3f;
        torpedo->AddComponent<Game::Core::TrailDrawer>();
        torpedo->SetActive(true);
    }
}

} // namespace

// One frame of a battle with `range(0)` trails registered (512 is the list's
// capacity), after 7 s of play, when every trail holds its full 5 s of points.
// range(1) 0 switches trail drawing off after that: the same frame without
// the trail work. allocs/frame counts every allocation of the frame on the main thread.
static void BM_TrailFrame(benchmark::State& state) {
    engine::Engine e;
    auto* camera = engine::GameObject::Create("PeriscopeCamera")->AddComponent<engine::Camera>();
    Game::Core::TrailHandler::SetCamera(camera);
    const int count = static_cast<int>(state.range(0));
    LaunchTorpedoes(count);
    e.Run(420, 1.0f / 60.0f);
    Game::Core::TrailHandler::SetShouldDrawTrails(state.range(1) != 0);
    e.Run(2, 1.0f / 60.0f);
    const int64_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        e.Tick(1.0f / 60.0f);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load(std::memory_order_relaxed) - before) / frames;
    state.counters["trails"] = Game::Core::TrailHandler::TrailCount();
}
BENCHMARK(BM_TrailFrame)->Args({512, 1})->Args({512, 0})->Args({64, 1})->Unit(benchmark::kMicrosecond);
