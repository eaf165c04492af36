#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// 200 ships of a hull and four deck parts (turrets, bridge, funnel), each a
// mesh filter and renderer under the ship's root, the way unit models are.
struct Fleet {
    engine::Engine engine;
    std::vector<engine::Transform*> ships;
    std::vector<std::vector<engine::Renderer*>> renderers;

    Fleet() {
        engine::Mesh* hull = engine::Mesh::Create("Hull", engine::Bounds({0, 1, 0}, {8, 4, 40}));
        engine::Mesh* part = engine::Mesh::Create("Part", engine::Bounds({0, 0.5f, 0}, {2, 1, 3}));
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* ship = engine::GameObject::Create("Ship");
            ship->transform()->SetPosition({static_cast<float>(i % 20) * 60.0f, 0, static_cast<float>(i / 20) * 90.0f});
            ship->transform()->SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
            std::vector<engine::Renderer*> own;
            for (int p = 0; p < 5; ++p) {
                engine::GameObject* go = engine::GameObject::Create(p == 0 ? "Hull" : "Part", ship->transform());
                go->transform()->SetLocalPosition({0, p == 0 ? 0.0f : 4.0f, static_cast<float>(p - 2) * 7.0f});
                go->AddComponent<engine::MeshFilter>()->SetSharedMesh(p == 0 ? hull : part);
                own.push_back(go->AddComponent<engine::MeshRenderer>());
            }
            ships.push_back(ship->transform());
            renderers.push_back(std::move(own));
        }
    }

    // Every ship's box around its visible parts, as the unit helpers and the
    // aim and zone code ask for it.
    float QueryAll() {
        float checksum = 0.0f;
        for (const auto& own : renderers) {
            engine::Bounds box = own.front()->bounds();
            for (size_t i = 1; i < own.size(); ++i) {
                box.Encapsulate(own[i]->bounds());
            }
            checksum += box.size().x;
        }
        return checksum;
    }
};

// The fleet standing: transforms answer from their caches.
void BM_RendererBoundsOf200Units(benchmark::State& state) {
    Fleet fleet;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fleet.QueryAll());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RendererBoundsOf200Units);

// The fleet sailing: every ship moves before the queries, so every part's
// world matrix is worked out again once.
void BM_RendererBoundsOf200MovingUnits(benchmark::State& state) {
    Fleet fleet;
    for (auto _ : state) {
        for (engine::Transform* ship : fleet.ships) {
            ship->Translate({0, 0, 0.1f});
        }
        benchmark::DoNotOptimize(fleet.QueryAll());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RendererBoundsOf200MovingUnits);

} // namespace
