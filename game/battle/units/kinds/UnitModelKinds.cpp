#include "game/battle/units/kinds/UnitModelKinds.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/destruction/DestructibleBody.h"
#include "engine/destruction/DestructionBomb.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneMovementSystemAbHandler.h"
#include "game/battle/units/behaviours/BehaviourUnitKinds.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/DestroyerUnitKinds.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/SpecialUnitKinds.h"
#include "game/battle/units/kinds/TorpedoSensor.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Units {
namespace {

engine::Collider* AddCollider(engine::GameObject& owner, const UnitColliderData& data) {
    engine::Collider* collider = nullptr;
    switch (data.Shape) {
    case UnitColliderShape::Box: {
        auto* box = owner.AddComponent<engine::BoxCollider>();
        box->SetCenter(data.Center);
        box->SetSize(data.Size);
        collider = box;
        break;
    }
    case UnitColliderShape::Sphere: {
        auto* sphere = owner.AddComponent<engine::SphereCollider>();
        sphere->SetCenter(data.Center);
        sphere->SetRadius(data.Radius);
        collider = sphere;
        break;
    }
    case UnitColliderShape::Capsule: {
        auto* capsule = owner.AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter(data.Center);
        capsule->SetRadius(data.Radius);
        capsule->SetHeight(data.Height);
        capsule->SetDirection(data.Direction);
        collider = capsule;
        break;
    }
    }
    collider->SetIsTrigger(data.IsTrigger);
    return collider;
}

std::vector<engine::Collider*> AddColliders(engine::GameObject& root, const UnitModelData& data) {
    std::vector<engine::Collider*> colliders;
    for (const UnitColliderData& colliderData : data.Colliders) {
        if (colliderData.LandingSpot) {
            engine::GameObject* spot = engine::GameObject::Create("LandingSpot", root.transform());
            spot->AddComponent<LandingColliderMarker>();
            colliders.push_back(AddCollider(*spot, colliderData));
        } else {
            colliders.push_back(AddCollider(root, colliderData));
        }
    }
    return colliders;
}

// The body of a unit that moves: no gravity (it floats or flies), the
// model's handling, and its inertia where the model sets one.
engine::Rigidbody* AddBody(engine::GameObject& root, const UnitTuningData& tuning) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(tuning.Mass);
    body->SetDrag(tuning.Drag);
    body->SetAngularDrag(tuning.AngularDrag);
    body->SetMaxAngularVelocity(tuning.MaxAngularVelocity);
    if (tuning.Inertia != engine::Vector3(0.0f)) {
        body->SetInertiaTensor(tuning.Inertia);
    }
    return body;
}

// Every unit: its CoreGameUnit with the authored values, its colliders, and
// for units that move a body.
void BuildCoreGameUnit(engine::GameObject& root, const UnitModelData& data) {
    auto* unit = root.AddComponent<CoreGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    if (data.NavigationSpace == UnitNavigationSpace::Naval || data.NavigationSpace == UnitNavigationSpace::Aerial) {
        AddBody(root, data.Tuning);
    }
    unit->SetColliders(AddColliders(root, data));
}

// The hull's colliders go on the layer every battle unit is on, in the model
// itself: the torpedo's trajectory and the cinematic camera cast on it, and
// a ship built from its model alone (not through the factory) must be seen
// too. An engine without the game's layers (a tool, a bare test) has no such
// layer, and the colliders keep theirs.
void PutOnShipLayer(const std::vector<engine::Collider*>& colliders, const char* layerName = "Ship") {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        return;
    }
    for (engine::Collider* collider : colliders) {
        collider->gameObject()->SetLayer(layer);
    }
}

engine::GameObject* Part(engine::GameObject& root, const char* name, bool particles = false) {
    engine::GameObject* part = engine::GameObject::Create(name, root.transform());
    if (particles) {
        part->AddComponent<engine::ParticleSystem>();
    }
    part->SetActive(false);
    return part;
}

// A naval unit that sails and sinks: the ShipGameUnit that moves it and the
// Ship that holds its health, on a body with its inertia set, the capsule
// hurt box among its colliders, the hull renderer whose bounds make its
// footprint, and the bow point.
void BuildShip(engine::GameObject& root, const UnitModelData& data) {
    engine::GameObject* stem = engine::GameObject::Create("Stem", root.transform());
    stem->transform()->SetLocalPosition(data.StemPosition);
    engine::GameObject* hull = engine::GameObject::Create("Hull", root.transform());
    hull->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    auto* hullRenderer = hull->AddComponent<engine::MeshRenderer>();
    hull->transform()->SetLocalScale(data.HullSize);
    hullRenderer->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));

    auto* unit = root.AddComponent<ShipGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    engine::Rigidbody* body = AddBody(root, data.Tuning);
    // A ship keeps to the water: a wreck it runs onto or a ship that rams it
    // pushes it aside, never under, where torpedoes would pass over it (a
    // diving submarine sets its own depth).
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    const std::vector<engine::Collider*> colliders = AddColliders(root, data);
    PutOnShipLayer(colliders);
    unit->SetColliders(colliders);
    unit->SetAuthoredParts(root.transform(), body, stem->transform(), hullRenderer, nullptr, nullptr);
    unit->SetTuning(data.Tuning.ForwardForce, data.Tuning.TurningForce, data.Tuning.MaxAngularVelocity,
                    data.Tuning.MaxTurningAngle);
    unit->SetBoundsAxes(EAxis::X, EAxis::Z);
    unit->Length = data.HullSize.z;

    Ship::Parts parts;
    for (engine::Collider* collider : colliders) {
        if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collider); capsule && !capsule->isTrigger()) {
            parts.Collider = capsule;
            break;
        }
    }
    parts.Fire = Part(root, "Fire", true);
    parts.SinkingSmokes = Part(root, "SinkingSmokes", true);
    parts.SinkingFoams = Part(root, "SinkingFoams");
    parts.PreciseExplosion = Part(root, "PreciseExplosion");
    parts.ChainExplosions = Part(root, "ChainExplosions", true);
    parts.UnderwaterExplosion = Part(root, "UnderwaterExplosion", true);
    parts.Splash = Part(root, "Splash");
    parts.Splash->SetActive(true);
    parts.HullRenderer = hullRenderer;
    auto* ship = root.AddComponent<Ship>();
    ship->SetParts(parts);
    ship->SetBaseHealthPoints(data.HealthPoints);
    BehaviourUnitKinds::AddShipReactions(root, data, {ship, unit, body, parts.Collider, hullRenderer, parts.Fire});
}

// An enemy aircraft: its PlaneGameUnit on a kinematic body, both movers
// (the A/B choice removes one on its first frame), the intact model, the
// pieces it shatters into with the bomb that scatters them, and its smoke.
// The body feels gravity: the newer mover offsets it in flight, and a plane
// shot down falls.
void BuildPlane(engine::GameObject& root, const UnitModelData& data) {
    auto* unit = root.AddComponent<PlaneGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    engine::Rigidbody* body = AddBody(root, data.Tuning);
    body->SetUseGravity(true);
    body->SetIsKinematic(true);
    const std::vector<engine::Collider*> colliders = AddColliders(root, data);
    // Planes have a layer of their own, which the flak shell's fuse looks for.
    PutOnShipLayer(colliders, "Plane");
    unit->SetColliders(colliders);

    engine::GameObject* model = engine::GameObject::Create("PlaneModel", root.transform());
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
    if (data.HullSize != engine::Vector3(0.0f)) {
        model->transform()->SetLocalScale(data.HullSize);
    }
    engine::GameObject* pieces = Part(root, "ShatterPieces");
    pieces->AddComponent<engine::DestructibleBody>();
    engine::GameObject* bomb = engine::GameObject::Create("ShatterBomb", root.transform());
    auto* shatterBomb = bomb->AddComponent<engine::DestructionBomb>();
    engine::GameObject* smoke = engine::GameObject::Create("DamagedPlaneParticle", root.transform());
    auto* smokeParticles = smoke->AddComponent<engine::ParticleSystem>();

    PlaneGameUnit::Parts parts;
    parts.PlaneModel = model;
    parts.ShatterPieces = pieces;
    parts.ShatterBomb = shatterBomb;
    parts.RigidBody = body;
    parts.DamagedPlaneParticle = smokeParticles;
    parts.Renderer = renderer;
    unit->SetParts(parts);
    unit->SetBaseHealthPoints(data.HealthPoints);
    unit->SetShatterOnDeath(data.Plane.ShatterOnDeath);
    unit->SetRequestDooberVfx(data.Plane.RequestDooberVfx);

    auto* mover = root.AddComponent<BezierMover>();
    mover->SetPlane(unit);
    mover->SetSpeed(data.Plane.Speed);
    mover->SetTiltAmount(data.Plane.TiltAmount);
    mover->time = data.Plane.StartTime;
    auto* handler = root.AddComponent<PlaneMovementHandler>();
    handler->SetRigidbody(body);
    handler->MovementParameters = PlaneMovementParameters{data.Plane.MaxMovementSpeed, data.Plane.MaxAngularSpeed};
    handler->rotationSmoothTime = data.Plane.RotationSmoothTime;
    root.AddComponent<PlaneMovementSystemAbHandler>();
    BehaviourUnitKinds::AddPlaneReactions(root, data, *unit);
}

void BuildTorpedoSensor(engine::GameObject& root, const UnitModelData& data) {
    root.AddComponent<TorpedoSensor>();
    AddColliders(root, data);
}

constexpr std::array<std::pair<std::string_view, UnitModelKinds::Builder>, 13> Kinds{{
    {"CoreGameUnit", &BuildCoreGameUnit},
    {"Ship", &BuildShip},
    {"Plane", &BuildPlane},
    {"TorpedoSensor", &BuildTorpedoSensor},
    {"Mountain", &SpecialUnitKinds::BuildMountain},
    {"NavalMine", &SpecialUnitKinds::BuildNavalMine},
    {"Port", &SpecialUnitKinds::BuildPort},
    {"Iceberg", &SpecialUnitKinds::BuildIceberg},
    {"ShipSpawner", &SpecialUnitKinds::BuildShipSpawner},
    {"Submarine", &SpecialUnitKinds::BuildSubmarine},
    {"DestroyerShootBack", &DestroyerUnitKinds::BuildShootBackDestroyer},
    {"DestroyerRam", &DestroyerUnitKinds::BuildRamDestroyer},
    {"Paratrooper", &BehaviourUnitKinds::BuildParatrooper},
}};

// The extensions an engine's higher layers added to the kinds.
class UnitModelKindExtensions : public kit::LoopService {
public:
    explicit UnitModelKindExtensions(kit::MainLoop&) {}
    std::vector<std::pair<std::string, UnitModelKinds::Builder>> extensions;
};

} // namespace

UnitModelKinds::Builder UnitModelKinds::Find(std::string_view kind) {
    for (const auto& [name, builder] : Kinds) {
        if (name == kind) {
            return builder;
        }
    }
    return nullptr;
}

void UnitModelKinds::Extend(engine::Engine& engine, std::string_view kind, Builder extension) {
    if (Find(kind) == nullptr || extension == nullptr) {
        kit::Log::Error("The unit kind \"" + std::string(kind) + "\" cannot be extended: no unit kind of that name");
        return;
    }
    auto& table = engine.Service<UnitModelKindExtensions>().extensions;
    for (const auto& [name, added] : table) {
        if (name == kind && added == extension) {
            return;
        }
    }
    table.emplace_back(std::string(kind), extension);
}

std::vector<UnitModelKinds::Builder> UnitModelKinds::ExtensionsOf(std::string_view kind) {
    std::vector<Builder> found;
    kit::MainLoop* loop = kit::MainLoop::Current();
    const UnitModelKindExtensions* table = loop ? loop->FindService<UnitModelKindExtensions>() : nullptr;
    if (table == nullptr) {
        return found;
    }
    for (const auto& [name, extension] : table->extensions) {
        if (name == kind) {
            found.push_back(extension);
        }
    }
    return found;
}

} // namespace Game::Units
