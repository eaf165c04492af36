/*
 * Measures how well pooled scene objects are reused, from a bare component pool, through the
 * spawner that finds templates by key, up to particle effects played over engine frames. Each
 * benchmark builds its own engine and runs its workload untimed first, so that the pools are
 * filled. It then counts the scene's objects before and after the timed loop and reports the
 * growth as "objects made". A result of 0 means the scene ended the timed part no larger than it
 * began.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/ComponentPool.h"
#include "game/core/pools/ObjectSpawner.h"
#include "game/core/services/particles/IParticleReference.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleManager.h"
#include "game/core/services/particles/ParticleSystemInstaller.h"
#include "game/core/services/particles/ParticleTemplates.h"
#include "kit/di/DiContainer.h"

namespace {

constexpr float Dt = 1.0f / 60.0f;

class Shell : public engine::MonoBehaviour {};

// Counts transforms, one for each object. It searches the whole scene, so it is called outside the
// timed loops.
size_t SceneObjectsOf() {
    return engine::Object::FindObjectsOfType<engine::Transform>(true).size();
}

// Spawn range(0) clones and despawn them again, on a warm pool.
void BM_ComponentPoolSpawnDespawn(benchmark::State& state) {
    // Declared first and so destroyed last, after the pool and the pointers into its scene.
    engine::Engine e;
    e.Prefabs().Register("Shell", [](engine::GameObject& root) { root.AddComponent<Shell>(); });
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    PoolingSystem::source::Pools::ComponentPool<Shell> pool(e.Prefabs().Get("Shell")->GetComponent<Shell>());
    const int count = static_cast<int>(state.range(0));
    std::vector<Shell*> out;
    out.reserve(static_cast<size_t>(count));
    // All clones are out before the first goes back, so a round needs `count` different ones at
    // once: with 64, the pool has to hold 64. clear() keeps the vector's capacity, so `out` does
    // not allocate again.
    auto round = [&] {
        for (int i = 0; i < count; ++i) {
            out.push_back(pool.Spawn(parent));
        }
        for (Shell* shell : out) {
            pool.DeSpawn(shell);
        }
        out.clear();
    };
    round(); // warm
    const size_t before = SceneObjectsOf();
    for (auto _ : state) {
        round();
    }
    state.counters["objects made"] = static_cast<double>(SceneObjectsOf() - before);
    // Counts clones, not rounds, so the rates for 1, 64 and 512 can be compared.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ComponentPoolSpawnDespawn)->Arg(1)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// The same through the container's spawner: holder of the active scene,
// re-parenting back on despawn (no scene container registered, so no injection).
void BM_ObjectSpawnerSpawnDespawn(benchmark::State& state) {
    engine::Engine e;
    e.Prefabs().Register("Shell", [](engine::GameObject& root) { root.AddComponent<Shell>(); });
    Game::Core::ObjectSpawner spawner;
    // The key must be the same string that Spawn is given below.
    spawner.AddTemplate("ProjectileBase/Shell", e.Prefabs().Get("Shell")->GetComponent<Shell>());
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Component*> out;
    out.reserve(static_cast<size_t>(count));
    auto round = [&] {
        for (int i = 0; i < count; ++i) {
            out.push_back(spawner.Spawn("ProjectileBase/Shell", nullptr));
        }
        // The whole batch goes back in one call, unlike the one-by-one loop of the pool benchmark
        // above.
        spawner.DeSpawn(out);
        out.clear();
    };
    round();
    const size_t before = SceneObjectsOf();
    for (auto _ : state) {
        round();
    }
    state.counters["objects made"] = static_cast<double>(SceneObjectsOf() - before);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ObjectSpawnerSpawnDespawn)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// One frame with range(0) live trails following moving torpedoes; each frame
// a tenth of them ends and as many new ones start (a burst each), so the pools
// are exercised, on a warm pool.
void BM_ParticlesLiveFrame(benchmark::State& state) {
    engine::Engine e;
    Game::Core::ParticleTemplates::Register(e.Prefabs());
    Game::Core::ParticleContainer templates;
    templates.Particles = {"TorpedoTrail", "TorpedoExplosion"};
    kit::DiContainer project("Project");
    // The list is bound before the installer runs and the container starts. It is declared before
    // the container, so it also outlives it.
    project.BindInstance(templates);
    project.Install<Game::Core::ParticleSystemInstaller>();
    project.Start();
    auto& manager = project.Resolve<Game::Core::ParticleManager>();

    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> torpedoes;
    std::vector<std::shared_ptr<Game::Core::IParticleReference>> trails;
    for (int i = 0; i < count; ++i) {
        torpedoes.push_back(engine::GameObject::Create("Torpedo")->transform());
        trails.push_back(manager.PlayParticle("TorpedoTrail"));
        // Trail i follows torpedo i throughout; the step below relies on that pairing when it
        // replaces a trail.
        trails.back()->WithManualDisposal().Follow(torpedoes.back(), Game::Core::ParticleAttachmentType::PR);
    }
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (int i = 0; i < count; ++i) {
            torpedoes[static_cast<size_t>(i)]->SetPosition(
                engine::Vector3(static_cast<float>(i), -2.0f, static_cast<float>(frame) * 0.3f));
        }
        // Every tenth trail, starting at the frame's last digit: with 100 trails, frame 13
        // replaces 3, 13, ... 93. Ten frames in a row replace each trail once, and the number of
        // trails stays at `count`.
        for (int i = frame % 10; i < count; i += 10) {
            auto& trail = trails[static_cast<size_t>(i)];
            trail->Dispose();
            trail = manager.PlayParticle("TorpedoTrail");
            trail->WithManualDisposal().Follow(torpedoes[static_cast<size_t>(i)], Game::Core::ParticleAttachmentType::PR);
            if (auto burst = manager.PlayParticle("TorpedoExplosion")) {
                // Half a second is 30 frames of Dt, so with 100 trails and ten bursts a frame, up
                // to about 300 bursts overlap.
                burst->WithLifeTime(0.5f);
            }
        }
        e.Tick(Dt);
    };
    // 120 frames are four burst lifetimes, so bursts end as fast as they start by the time the
    // objects are counted.
    for (int i = 0; i < 120; ++i) {
        step(); // warm: every pool holds what a frame needs
    }
    const size_t before = SceneObjectsOf();
    for (auto _ : state) {
        step();
    }
    state.counters["objects made"] = static_cast<double>(SceneObjectsOf() - before);
    state.counters["live"] = static_cast<double>(manager.LiveCount());
}
BENCHMARK(BM_ParticlesLiveFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
