#include "game/battle/units/kinds/UnitModelKinds.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/kinds/TorpedoSensor.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/LandingColliderMarker.h"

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

// Every unit: its CoreGameUnit with the authored values, its colliders, and
// for units that move a body without gravity (they float or fly).
void BuildCoreGameUnit(engine::GameObject& root, const UnitModelData& data) {
    auto* unit = root.AddComponent<CoreGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    if (data.NavigationSpace == UnitNavigationSpace::Naval || data.NavigationSpace == UnitNavigationSpace::Aerial) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(data.Tuning.Mass);
        body->SetDrag(data.Tuning.Drag);
        body->SetAngularDrag(data.Tuning.AngularDrag);
        body->SetMaxAngularVelocity(data.Tuning.MaxAngularVelocity);
    }
    unit->SetColliders(AddColliders(root, data));
}

void BuildTorpedoSensor(engine::GameObject& root, const UnitModelData& data) {
    root.AddComponent<TorpedoSensor>();
    AddColliders(root, data);
}

constexpr std::array<std::pair<std::string_view, UnitModelKinds::Builder>, 2> Kinds{{
    {"CoreGameUnit", &BuildCoreGameUnit},
    {"TorpedoSensor", &BuildTorpedoSensor},
}};

} // namespace

UnitModelKinds::Builder UnitModelKinds::Find(std::string_view kind) {
    for (const auto& [name, builder] : Kinds) {
        if (name == kind) {
            return builder;
        }
    }
    return nullptr;
}

} // namespace Game::Units
