/*
 * Times homing projectiles steering at distant hulls, and flak shells looking for planes near
 * them. Both benchmarks create the engine first, then the mission with its rounds, then the
 * targets and projectiles, and tick the scene into a steady state before timing. Allocations are
 * the difference of the global counter around the timed loop, so setup is not counted.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/weapons/projectiles/HomingTorpedo.h"
#include "game/battle/weapons/projectiles/Shell_explode.h"
#include "game/battle/weapons/projectiles/Stinger.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/core/physics/PhysicsLayers.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game;

constexpr float kStep = 0.02f;

// A hull the homing projectiles measure: one box, listed by its holder.
class BenchHull : public engine::MonoBehaviour, public Weapons::IHaveColliders {
public:
    // The benchmark fills this list itself; a hull whose box is not pushed here reports no
    // colliders. The pointers are borrowed from components on the hull's object.
    std::vector<engine::Collider*> colliders;
    const std::vector<engine::Collider*>& Colliders() const override { return colliders; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
};

// 100 homing projectiles (half torpedoes, half stingers) past their straight
// stretch, each steering at its own hull far off to one side. Arg 0: one
// whole physics step (steering, integration, contacts) as a frame of 0.02 s
// runs it; arg 1: the steering alone, for all 100.
void BM_HomingProjectilesSteerInAPhysicsStep(benchmark::State& state) {
    const bool steeringOnly = state.range(0) == 1;
    constexpr int kProjectiles = 100;
    engine::Engine engine;
    Weapons::Testing::ProjectileMission world;
    world.AddRound<Weapons::HomingTorpedo>("Homing", 30.0f, 10, 0.0f, 1e6f);
    world.AddRound<Weapons::Stinger>("Stinger", 30.0f, 10, 0.0f, 1e6f);
    world.Start();
    std::vector<Weapons::ProjectileBase*> projectiles;
    for (int i = 0; i < kProjectiles; ++i) {
        const float x = 20.0f * static_cast<float>(i);
        engine::GameObject* object = engine::GameObject::Create("Hull" + std::to_string(i));
        // Each hull has the same offset from its own projectile, 20000 in x and 30000 in z, about
        // 36,000 units in all, so every projectile gets the same steering problem.
        object->transform()->SetPosition({x + 20000.0f, -1.0f, 30000.0f});
        auto* hull = object->AddComponent<BenchHull>();
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({10.0f, 8.0f, 120.0f});
        hull->colliders.push_back(box);
        Weapons::ProjectileBase* projectile = world.Spawn(i % 2 == 0 ? "Homing" : "Stinger", {x, -1.0f, 0.0f});
        projectile->Launch();
        projectile->transform()->SetParent(nullptr);
        // The cast's result is used unchecked, so any round added to this mix must implement
        // IHomingProjectile.
        dynamic_cast<Weapons::IHomingProjectile*>(projectile)->SetTarget(hull->transform());
        projectiles.push_back(projectile);
    }
    // 60 units out: past both straight stretches.
    for (int i = 0; i < 100; ++i) {
        // 100 ticks of 0.02 s make 2 s, which at the rounds' speed of 30 gives the 60 units.
        engine.Tick(kStep);
    }
    // What one Steer call needs, looked up ahead so that the casts and getters stay out of the
    // timed loop. The pointers are good only while the projectiles live, and Guidance must return
    // a reference, since its address is kept.
    struct Steered {
        const Weapons::HomingGuidance* guidance;
        engine::Rigidbody* body;
        engine::Transform* transform;
    };
    std::vector<Steered> steered;
    for (Weapons::ProjectileBase* projectile : projectiles) {
        auto* torpedo = dynamic_cast<Weapons::HomingTorpedo*>(projectile);
        const Weapons::HomingGuidance& guidance =
            torpedo != nullptr ? torpedo->Guidance() : dynamic_cast<Weapons::Stinger*>(projectile)->Guidance();
        steered.push_back({&guidance, projectile->Rigidbody(), projectile->transform()});
    }
    const int64_t allocationsBefore = PkBenchAllocationCount();
    for (auto _ : state) {
        if (!steeringOnly) {
            engine.Tick(kStep);
            continue;
        }
        for (const Steered& one : steered) {
            // No tick runs in this mode, so physics does not move the bodies between calls.
            one.guidance->Steer(*one.body, *one.transform, Weapons::HomingTorpedo::StraightStretchSquared, kStep);
        }
    }
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(PkBenchAllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // The inverted rate is time divided by iterations and by 100 projectiles: a step of 50 µs
    // shows as 0.5 µs each.
    state.counters["per_projectile"] = benchmark::Counter(
        static_cast<double>(kProjectiles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomingProjectilesSteerInAPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 50 flak shells in the air, each with a ship within its radius but no
// plane, among 30 ships and 20 planes farther off: one frame runs every
// shell's proximity check. The game's clock stands still (time scale 0), so
// the fuses never run out and nothing else moves; the frame's own work
// (components, schedulers) is in the figure too.
void BM_FlakShellsCheckProximityInAFrame(benchmark::State& state) {
    constexpr int kShells = 50;
    engine::Engine engine;
    Core::PhysicsLayers::Apply(engine);
    Weapons::Testing::ProjectileMission world;
    world.AddRound<Weapons::Shell_explode>("Flak", 0.0f, 10, 0.0f, 1e6f);
    world.Start();
    auto holder = [](const std::string& name, int layer, engine::Vector3 at, engine::Vector3 size) {
        Weapons::Testing::TestGameUnit* unit = Weapons::Testing::MakeTestUnit(name, 1000);
        unit->gameObject()->SetLayer(layer);
        unit->transform()->SetPosition(at);
        unit->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    for (int i = 0; i < 30; ++i) {
        holder("Ship", Core::PhysicsLayers::Ship, {100.0f * static_cast<float>(i), 0.0f, 0.0f}, {10.0f, 12.0f, 60.0f});
    }
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* plane = engine::GameObject::Create("Plane");
        plane->SetLayer(Core::PhysicsLayers::Plane);
        // At least 1981 units from any shell in z and 385 in height, so the planes are in the
        // scene but out of reach.
        plane->transform()->SetPosition({150.0f * static_cast<float>(i), 400.0f, 2000.0f});
        plane->AddComponent<engine::BoxCollider>()->SetSize({14.0f, 3.0f, 10.0f});
        // Switched off, so the plane can be found as a unit without its own behaviour adding to
        // the frame.
        plane->AddComponent<Units::PlaneGameUnit>()->SetEnabled(false);
    }
    std::vector<Weapons::Shell_explode*> shells;
    for (int i = 0; i < kShells; ++i) {
        // The 50 shells wrap around the 30 ships, so the first 20 ships get two shells and the
        // rest one. Shell 35 belongs to ship 5 at x 500 and hangs at (505, 15, 15), 9 units above
        // the top of the 12-high box and within its length. The next ship is 100 units along,
        // which leaves one ship per shell.
        const float x = 100.0f * static_cast<float>(i % 30);
        auto* shell =
            dynamic_cast<Weapons::Shell_explode*>(world.Spawn("Flak", {x + 5.0f, 15.0f, static_cast<float>(i % 20)}));
        shell->Launch();
        shell->transform()->SetParent(nullptr);
        shells.push_back(shell);
    }
    engine.GetTime().timeScale = 0.0f;
    // These frames run before the allocation count is read, so work done just once at the start is
    // left out of the figure.
    for (int i = 0; i < 3; ++i) {
        engine.Tick(kStep);
    }
    const int64_t allocationsBefore = PkBenchAllocationCount();
    for (auto _ : state) {
        engine.Tick(kStep);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(PkBenchAllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Time per frame divided by 50 shells, inverted as in the homing benchmark. It includes the
    // frame's other work, so it is more than the check alone.
    state.counters["per_shell"] = benchmark::Counter(
        static_cast<double>(kShells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Checks after timing that the loop measured the intended case. An exploded shell would have
    // stopped being a waiting one, and zero or two targets would mean a different amount of work,
    // so a single bad shell turns the whole result into an error.
    for (Weapons::Shell_explode* shell : shells) {
        if (shell->HasExploded() || shell->OverlappedTargets().size() != 1) {
            state.SkipWithError("a shell went off or found other than its one ship");
            break;
        }
    }
}
BENCHMARK(BM_FlakShellsCheckProximityInAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
