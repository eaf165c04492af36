/*
 * Sets up a small battle for movement tests: an engine stepped by hand, a container with signals
 * and bindings, an entity world, a navigation map and the movement systems. The constructor leaves
 * the systems out. A test makes its ships, ticks once and calls StartSystems, which creates the
 * two system groups and hands them to a driver component; from then on engine ticks run them. The
 * lookups at the end lead from a ship to its entity and components, so that a test can read or
 * overwrite them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/level/LevelDefinitionConfig.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/EngineRefsComponent.h"
#include "game/battle/units/world/FindMoveTargetSystem.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/UnitMoveTargetComponent.h"
#include "game/battle/units/world/UnitsMoveSystem.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/ecs/Systems.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::testing {

// Runs the two movement groups where the battle world runs them: the
// gameplay group every rendered frame, the physics group every physics step.
class MovementDriver : public engine::MonoBehaviour {
public:
    // Not owned: the rig holds both groups. They are null until StartSystems, so earlier ticks
    // advance the engine and the ships without running a movement system.
    kit::ecs::Systems* Gameplay = nullptr;
    kit::ecs::Systems* Physics = nullptr;

protected:
    void Update() override {
        if (Gameplay) {
            Gameplay->Run();
        }
    }
    void FixedUpdate() override {
        if (Physics) {
            Physics->Run();
        }
    }
};

struct ShipSpec {
    std::string Name = "Ship";
    engine::Vector3 Position{0.0f};
    float Yaw = 0.0f;
    std::vector<engine::Vector3> MovePoints;
    // Tests compare against this 6 and the 32 below as literals, for example 1.3 * 6 for the first
    // step's speed, so a new default means new expectations there.
    float ForwardForce = 6.0f;
    float TurningForce = 32.0f;
    float MaxAngularVelocity = 0.5f;
    float MaxTurningAngle = 20.0f;
    float Drag = 0.5f;
    float Mass = 1000.0f;
    // The hull: width (x) and length (z).
    float Width = 10.0f;
    float Length = 40.0f;
};

// A mission container with the battle world, a level's world and quadtree,
// and the movement systems on a stepped engine.
struct ShipRig {
    static constexpr float Dt = 1.0f / 60.0f;

    // Members are destroyed in reverse order, so the engine, declared first, outlives the
    // container, the map and the systems. Keep it at the top.
    engine::Engine engine;
    kit::DiContainer mission{"Mission"};
    kit::SignalBus* bus = nullptr;
    GameBootstrap* bootstrap = nullptr;
    MissionManager missionManager;
    LevelDefinitionConfig levelDefinition;
    std::unique_ptr<Navigation::QuadTree<TreeUnit>> quadTree;
    std::unique_ptr<kit::ecs::Systems> gameplay;
    std::unique_ptr<kit::ecs::Systems> physics;
    UnitsMoveSystem* moveSystem = nullptr;
    MovementDriver* driver = nullptr;

    // The area is the navigation map's extent in world x and z; a move point outside it has no
    // cell. Signals and bindings are in place before the container starts, and the scene context
    // is set up after that. The world is created here because StartSystems dereferences it.
    explicit ShipRig(engine::Rect area = engine::Rect(-400.0f, -400.0f, 800.0f, 800.0f)) {
        bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>();
        kit::SignalBusInstaller::Install(mission);
        kit::DeclareSignal<CoreSignals::UnitSunkSignal>(mission);
        kit::DeclareSignal<CoreSignals::ShipAlertedSignal>(mission);
        kit::DeclareSignal<Core::SetShipEmission>(mission);
        kit::DeclareSignal<LevelLoadCompleteSignal>(mission);
        kit::DeclareSignal<Weapons::PrecisionStrikeSignal>(mission);
        kit::DeclareSignalWithInterfaces<Weapons::UnitDestroyedSignal, Weapons::IUnitDestroyedSignal,
                                         Weapons::IUnitHealthDamagedSignal, Weapons::IUnitHealthChangedSignal>(
            mission);
        mission.BindInstance(*bootstrap);
        mission.BindInstance(missionManager);
        mission.BindInstance(levelDefinition);
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
        quadTree = std::make_unique<Navigation::QuadTree<TreeUnit>>(6, 0, area, 150);
        driver = engine::GameObject::Create("Driver")->AddComponent<MovementDriver>();
    }
    ~ShipRig() {
        // The groups refer to the world and the map, so they go while both still exist. The driver
        // keeps its raw pointers to them, so the engine must not be ticked after this.
        gameplay.reset();
        physics.reset();
        Core::PKSceneContext::RemoveContainer(mission);
    }

    // The two groups, as a level load makes them.
    void StartSystems(float updateInterval = 2.0f) {
        gameplay = std::make_unique<kit::ecs::Systems>(*bootstrap->World());
        gameplay->Add(std::make_unique<FindMoveTargetSystem>(*quadTree));
        physics = std::make_unique<kit::ecs::Systems>(*bootstrap->World());
        auto move = std::make_unique<UnitsMoveSystem>(*quadTree, updateInterval);
        // Taken before the pointer is moved into the group, which owns the system from then on. It
        // stays valid as long as that group does.
        moveSystem = move.get();
        physics->Add(std::move(move));
        // Both groups are initialised before the driver gets them, so a tick cannot run one that
        // is not ready.
        gameplay->Init();
        physics->Init();
        driver->Gameplay = gameplay.get();
        driver->Physics = physics.get();
    }

    // Builds the ship from its parts: a root with the body, a stem child that marks the bow and a
    // hull child with the mesh. The ship component comes last, since it is given pointers to the
    // others. Tests tick once after this before they use the ship's entity.
    ShipGameUnit* MakeShip(const ShipSpec& spec) {
        engine::GameObject* root = engine::GameObject::Create(spec.Name);
        root->transform()->SetPosition(spec.Position);
        root->transform()->SetEulerAngles(engine::Vector3(0.0f, spec.Yaw, 0.0f));
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Nothing carries the hull, so with gravity it would sink away from the height that paths
        // are compared with.
        body->SetUseGravity(false);
        body->SetMass(spec.Mass);
        body->SetDrag(spec.Drag);
        body->SetAngularDrag(2.0f);
        // The same inertia on the three axes, so a torque turns the ship equally easily about each
        // of them.
        body->SetInertiaTensor(engine::Vector3(spec.Mass));
        engine::GameObject* stem = engine::GameObject::Create("Stem", root->transform());
        // Half the length ahead of the centre: for the default 40 the stem sits at local z = 20.
        // The movement system takes this point as well as the ship's own position for a path
        // request.
        stem->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, spec.Length / 2.0f));
        engine::GameObject* hull = engine::GameObject::Create("Hull", root->transform());
        hull->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
        auto* renderer = hull->AddComponent<engine::MeshRenderer>();
        hull->transform()->SetLocalScale(engine::Vector3(spec.Width, 4.0f, spec.Length));
        renderer->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
        auto* unit = root->AddComponent<ShipGameUnit>();
        unit->SetAuthoredParts(root->transform(), body, stem->transform(), renderer, nullptr, nullptr);
        unit->SetTuning(spec.ForwardForce, spec.TurningForce, spec.MaxAngularVelocity, spec.MaxTurningAngle);
        // Must agree with the hull's scale above, where width lies along x and length along z.
        unit->SetBoundsAxes(EAxis::X, EAxis::Z);
        unit->MovePoints = spec.MovePoints;
        return unit;
    }

    // A frame of 1/60 s is shorter than the 0.02 s physics step, so one tick need not contain a
    // step. Tests that want exactly one tick the engine by 0.02 themselves.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
    // Rounds to the nearest whole frame. Plain truncation could lose one where the division lands
    // just under: 0.1 s may come out as 5.9999 frames and has to count as 6.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / Dt + 0.5f)); }

    kit::ecs::World& World() { return *bootstrap->World(); }
    // The id starts at -1, so a handle that no longer unpacks does not pass for entity 0.
    int Entity(const ShipGameUnit& unit) {
        int entity = -1;
        unit.UnitEntity().Unpack(World(), entity);
        return entity;
    }
    // The ship must have a live entity. Tests ask again after ticking and do not hold on to the
    // reference, as the pool may change in between.
    MoveComponent& Move(const ShipGameUnit& unit) { return World().GetPool<MoveComponent>().Get(Entity(unit)); }
    UnitMoveTargetComponent& Target(const ShipGameUnit& unit) {
        return World().GetPool<UnitMoveTargetComponent>().Get(Entity(unit));
    }
};

} // namespace Game::Units::testing
