#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/testing/AimMission.h"
#include "game/battle/weapons/aim/AimHelper.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/dotnet/SeededRandom.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game;
using namespace Game::Player;

// One frame of the player's aim with 50 ship colliders on the sea, one of
// them under the camera: the stick deflected, the gun turning within a yaw
// arc it has left (so the vehicle takes the rest), the ray, and the gun's
// own damped aim constraint towards the hit.
void BM_PlayerGunAimUpdate(benchmark::State& state) {
    Testing::AimMission mission;
    Testing::TestGun& front = *mission.guns[0];
    front.gun->data.FirstPersonRegularConstraints =
        Testing::Limits(Testing::Axis(Weapons::RotationType::GunBody, -20.0f, 20.0f),
                        Testing::Axis(Weapons::RotationType::GunBody, -30.0f, 30.0f));
    auto* helper = front.gun->gameObject()->AddComponent<Weapons::AimHelper>();
    Weapons::AimConstraint constraint;
    constraint.transform = front.Transform();
    constraint.axis = {true, true};
    helper->aimConstraints[LevelEnvironmentType::Regular].push_back(constraint);
    front.controller = std::make_unique<Weapons::GunController>(front.camera, front.gun, helper, false,
                                                                LevelEnvironmentType::Regular, LevelType::Regular);

    kit::SeededRandom random(7);
    const engine::Vector3 ahead = front.camera->transform()->position() + front.camera->transform()->forward() * 250.0f;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* ship = engine::GameObject::Create("Ship" + std::to_string(i));
        ship->SetLayer(Core::PhysicsLayers::Ship);
        const engine::Vector3 place = i == 0 ? ahead
                                             : engine::Vector3(static_cast<float>(random.Next(-500, 500)), 0.0f,
                                                               static_cast<float>(random.Next(50, 550)));
        ship->transform()->SetPosition(place);
        ship->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 8.0f, 40.0f});
    }
    mission.StartLevel();
    mission.Joystick()->input = {0.6f, -0.2f};
    mission.rig.Step(2);

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = PkBenchAllocationCount();
        mission.aim->AimUpdate(1.0f / 60.0f);
        allocations += PkBenchAllocationCount() - before;
    }
    benchmark::DoNotOptimize(mission.aim->LastLookAtPos());
    state.counters["allocs/update"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerGunAimUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
