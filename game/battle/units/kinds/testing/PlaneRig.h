#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::testing {

// The corner of a mission that planes fly in: a mission container with the
// level and battle signals, the mission manager (its state starts at
// Ongoing; a test sets another), the battle world, on a stepped engine.
// Planes are laid out by the "Plane" model kind, as the shipped models are.
// On an engine of its own, or on one a test brings (the configuration's).
struct PlaneRig {
    static constexpr float Dt = 1.0f / 60.0f;

    std::unique_ptr<engine::Engine> ownEngine;
    engine::Engine& engine;
    kit::DiContainer mission{"Mission"};
    kit::SignalBus* bus = nullptr;
    GameBootstrap* bootstrap = nullptr;
    MissionManager missionManager;

    PlaneRig() : PlaneRig(std::make_unique<engine::Engine>()) {}
    // `bind` adds the test's own rows to the mission container before it starts.
    explicit PlaneRig(engine::Engine& external, const std::function<void(kit::DiContainer&)>& bind = {})
        : engine(external) {
        Build(bind);
    }

    // A switched-off plane to copy, as the model table registers it.
    static engine::GameObject* Template(const UnitModelData& data) {
        engine::GameObject* root = engine::GameObject::Create("PlaneTemplate");
        root->SetActive(false);
        UnitModelKinds::Find("Plane")(*root, data);
        return root;
    }

private:
    explicit PlaneRig(std::unique_ptr<engine::Engine> own) : ownEngine(std::move(own)), engine(*ownEngine) { Build({}); }

    void Build(const std::function<void(kit::DiContainer&)>& bind) {
        bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>();
        kit::SignalBusInstaller::Install(mission);
        CoreSignals::DeclareSignals(mission);
        LevelSignals::DeclareSignals(mission);
        kit::DeclareSignal<Core::LevelEndedSignal>(mission);
        kit::DeclareSignal<Core::SetShipEmission>(mission);
        mission.BindInstance(*bootstrap);
        mission.BindInstance(missionManager);
        if (bind) {
            bind(mission);
        }
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
        missionManager.CurrentMissionState = MissionState::Ongoing;
    }

public:
    ~PlaneRig() { Core::PKSceneContext::RemoveContainer(mission); }
    PlaneRig(const PlaneRig&) = delete;
    PlaneRig& operator=(const PlaneRig&) = delete;

    // A shipped plane's values, with a speed and health of the test's.
    static UnitModelData Model(float speed = 10.0f, int health = 100) {
        UnitModelData data;
        data.Template = "Plane";
        data.UnitType = ::Game::UnitType::Plane1;
        data.NavigationSpace = UnitNavigationSpace::Aerial;
        data.HealthPoints = health;
        data.Tuning.Mass = 50.0f;
        data.Tuning.MaxAngularVelocity = 2.0f;
        UnitColliderData box;
        box.Size = engine::Vector3(14.0f, 3.0f, 10.0f);
        data.Colliders = {box};
        data.Plane.Speed = speed;
        data.Plane.MaxMovementSpeed = 60.0f;
        data.Plane.MaxAngularSpeed = 45.0f;
        return data;
    }

    // A plane laid out while switched off, as a copy of its template is, then
    // switched on at `position` with its route.
    PlaneGameUnit* MakePlane(const UnitModelData& data, std::vector<engine::Vector3> movePoints,
                             engine::Vector3 position = engine::Vector3(0.0f)) {
        engine::GameObject* root = engine::GameObject::Create("Plane");
        root->SetActive(false);
        UnitModelKinds::Find("Plane")(*root, data);
        auto* plane = root->GetComponent<PlaneGameUnit>();
        plane->MovePoints = std::move(movePoints);
        root->transform()->SetPosition(position);
        root->SetActive(true);
        return plane;
    }

    void StartLevel() { bus->Fire(LevelStartedSignal()); }
    void Ticks(int n, float dt = Dt) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(dt);
        }
    }
};

} // namespace Game::Units::testing
