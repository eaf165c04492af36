#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"

namespace {

// Reacts to events only: costs nothing per frame.
class Listener : public engine::MonoBehaviour {};

// Overrides Update and does nothing in it: the bare cost of a call.
class Idle : public engine::MonoBehaviour {
protected:
    void Update() override {}
};

// Moves and turns its object each frame and reads where it ended up in the
// world, the way units and projectiles do.
class Mover : public engine::MonoBehaviour {
public:
    float checksum = 0.0f;

protected:
    void Update() override {
        engine::Transform* t = transform();
        t->Translate({0.0f, 0.0f, 0.01f});
        t->Rotate({0.0f, 0.5f, 0.0f});
        checksum += t->position().x;
    }
};

constexpr float kFrame = 1.0f / 60.0f;

template <class T>
void OneFrameWithComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("Object")->AddComponent<T>();
    }
    engine.Tick(kFrame);  // past the components' Start
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWithListeningComponents(benchmark::State& state) { OneFrameWithComponents<Listener>(state); }
BENCHMARK(BM_FrameWithListeningComponents)->Arg(10000);

void BM_FrameWithEmptyUpdates(benchmark::State& state) { OneFrameWithComponents<Idle>(state); }
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);

// 10 roots, 9 children each, 10 grandchildren per child: 1,000 objects, all
// moving every frame.
void BM_FrameWithMovingHierarchy(benchmark::State& state) {
    engine::Engine engine;
    int count = 0;
    for (int r = 0; r < 10; ++r) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->AddComponent<Mover>();
        ++count;
        for (int c = 0; c < 9; ++c) {
            engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
            child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
            child->AddComponent<Mover>();
            ++count;
            for (int g = 0; g < 10; ++g) {
                engine::GameObject* grandchild = engine::GameObject::Create("Grandchild", child->transform());
                grandchild->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
                grandchild->AddComponent<Mover>();
                ++count;
            }
        }
    }
    engine.Tick(kFrame);
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithMovingHierarchy);

// The same 1,000 objects standing still while everything reads where they
// are: positions, rotations and points carried into the world, as bounds,
// sensors and cameras do several times a frame.
void BM_TransformWorldReads(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::Transform*> all;
    for (int r = 0; r < 10; ++r) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->transform()->SetPosition({static_cast<float>(r), 0.0f, 0.0f});
        all.push_back(root->transform());
        for (int c = 0; c < 9; ++c) {
            engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
            child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
            child->transform()->SetLocalEulerAngles({0.0f, 10.0f * static_cast<float>(c), 0.0f});
            all.push_back(child->transform());
            for (int g = 0; g < 10; ++g) {
                engine::GameObject* grandchild = engine::GameObject::Create("Grandchild", child->transform());
                grandchild->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
                grandchild->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
                all.push_back(grandchild->transform());
            }
        }
    }
    float checksum = 0.0f;
    for (auto _ : state) {
        for (const engine::Transform* t : all) {
            checksum += t->position().x + t->rotation().w + t->TransformPoint({0.0f, 1.0f, 0.0f}).y;
        }
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_TransformWorldReads);

// Copying a template of 1 + 10 objects into the scene and destroying it again.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Engine engine;
    engine.Prefabs().Register("Ship", [](engine::GameObject& root) {
        root.AddComponent<Mover>();
        for (int i = 0; i < 10; ++i) {
            engine::GameObject::Create("Part", root.transform())->AddComponent<Listener>();
        }
    });
    for (auto _ : state) {
        engine::GameObject* ship = engine.Prefabs().Instantiate("Ship");
        engine::Object::Destroy(ship);
        engine.Tick(kFrame);
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

} // namespace
