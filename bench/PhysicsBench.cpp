#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vector3;

// A fixed-seed generator, so every run meets the same battle.
class Dice {
public:
    float Next(float lo, float hi) {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        const float unit = static_cast<float>(_state >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * unit;
    }

private:
    uint64_t _state = 12345;
};

// Ships patrol in lanes across a field (each lane at its own speed, wrapping
// round at the ends); fast shells cross the lanes and come back as new shells
// once they hit something or leave the field, as pooled projectiles do.
// Optionally every hull also sits in one sea-wide trigger.
class Battle {
public:
    Battle(int shipCount, int shellCount, bool ocean) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(shipCount))));
        const int rows = (shipCount + columns - 1) / columns;
        _width = static_cast<float>(columns) * 30.0f;
        _depth = static_cast<float>(rows) * 60.0f;
        for (int i = 0; i < shipCount; ++i) {
            engine::GameObject* ship = engine::GameObject::Create("ship");
            ship->transform()->SetPosition(
                {static_cast<float>(i % columns) * 30.0f, 0, static_cast<float>(i / columns) * 60.0f});
            ship->AddComponent<engine::BoxCollider>()->SetSize({6, 4, 30});
            auto* body = ship->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetMass(1000.0f);
            const int lane = i / columns;
            _laneSpeeds.push_back((lane % 2 == 0 ? 1.0f : -1.0f) * (2.0f + static_cast<float>(lane % 3)));
            body->SetVelocity({_laneSpeeds.back(), 0, 0});
            _ships.push_back(body);
        }
        for (int i = 0; i < shellCount; ++i) {
            engine::GameObject* shell = engine::GameObject::Create("shell");
            shell->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            auto* body = shell->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
            _shells.push_back(body);
            Relaunch(body);
        }
        if (ocean) {
            engine::GameObject* sea = engine::GameObject::Create("ocean");
            sea->transform()->SetPosition({_width / 2, -1, _depth / 2});
            auto* water = sea->AddComponent<engine::BoxCollider>();
            water->SetSize({_width * 2, 2.5f, _depth * 2});
            water->SetIsTrigger(true);
        }
    }

    void Step() {
        _engine.Tick(0.02f);
        for (engine::Rigidbody* shell : _shells) {
            const Vector3 p = shell->position();
            if (shell->velocity().z < 100.0f || p.z > _depth + 50.0f) {
                Relaunch(shell);
            }
        }
        for (size_t i = 0; i < _ships.size(); ++i) {
            // Steered back onto the lane after every hit, as the movement
            // system does, so that the battle looks the same at any length.
            engine::Rigidbody* ship = _ships[i];
            ship->SetVelocity({_laneSpeeds[i], 0, 0});
            const Vector3 p = ship->position();
            if (p.x < -15.0f) {
                ship->SetPosition({p.x + _width, p.y, p.z});
            } else if (p.x > _width - 15.0f) {
                ship->SetPosition({p.x - _width, p.y, p.z});
            }
        }
    }

    size_t Contacts() { return _engine.Service<engine::PhysicsWorld>().ContactCount(); }

private:
    void Relaunch(engine::Rigidbody* shell) {
        shell->SetPosition({_dice.Next(0, _width), 0, -50.0f});
        shell->SetVelocity({0, 0, _dice.Next(250, 350)});
    }

    engine::Engine _engine;
    Dice _dice;
    float _width = 0;
    float _depth = 0;
    std::vector<engine::Rigidbody*> _ships;
    std::vector<float> _laneSpeeds;
    std::vector<engine::Rigidbody*> _shells;
};

// One fixed step of a battle: ships (range 0) and fast shells (range 1).
void BM_PhysicsStep(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    for (int i = 0; i < 10; ++i) {
        battle.Step();
    }
    for (auto _ : state) {
        battle.Step();
    }
    state.counters["contacts"] = static_cast<double>(battle.Contacts());
    state.counters["bodies"] = static_cast<double>(state.range(0) + state.range(1));
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"ships", "shells", "ocean"})
    ->Args({200, 50, 0})
    ->Args({2000, 50, 0})
    ->Args({200, 50, 1})
    ->Args({2000, 50, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
