#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/MissionState.h"
#include "game/battle/units/behaviours/PointOfImpact.h"
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"
#include "game/battle/units/behaviours/ShipLurchRandom.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::testing {

// A ship built from a model file's values by the "Ship" kind, standing still
// on a stepped engine with the mission's battle world, so its hit reactions
// run as they do in a level. The hull is a capsule 100 long and 18 across
// (so its bounds measure 18 across and 18 high) along +z.
struct HitReactionRig : ShipRig {
    engine::GameObject* root = nullptr;
    Ship* ship = nullptr;
    ShipGameUnit* unit = nullptr;
    PointOfImpact* impact = nullptr;
    std::vector<engine::Vector3> cargoLost;
    kit::CompositeDisposable listening;

    static UnitModelData ShipModel() {
        UnitModelData data;
        data.Template = "Ship";
        data.UnitType = ::Game::UnitType::TankerCargo;
        data.NavigationSpace = UnitNavigationSpace::Naval;
        data.HealthPoints = 300;
        data.Tuning.Mass = 4000.0f;
        data.Tuning.Drag = 0.5f;
        data.Tuning.AngularDrag = 2.0f;
        data.Tuning.Inertia = engine::Vector3(4000.0f);
        UnitColliderData hull;
        hull.Shape = UnitColliderShape::Capsule;
        hull.Radius = 9.0f;
        hull.Height = 100.0f;
        hull.Direction = 2;
        data.Colliders = {hull};
        data.HullSize = engine::Vector3(18.0f, 12.0f, 100.0f);
        data.StemPosition = engine::Vector3(0.0f, 0.0f, 50.0f);
        return data;
    }

    explicit HitReactionRig(const UnitModelData& data = ShipModel(), uint32_t sessionSeed = 1) {
        engine.Service<ShipLurchRandom>().Reseed(sessionSeed);
        missionManager.CurrentMissionState = MissionState::Ongoing;
        kit::DeclareSignal<CoreSignals::CargoDestroyedSignal>(mission);
        listening.Add(bus->Subscribe<CoreSignals::CargoDestroyedSignal>(
            [this](const CoreSignals::CargoDestroyedSignal& lost) { cargoLost.push_back(lost.CargoPosition); }));
        root = engine::GameObject::Create("Tanker");
        root->SetActive(false);
        UnitModelKinds::Find("Ship")(*root, data);
        root->SetActive(true);
        ship = root->GetComponent<Ship>();
        unit = root->GetComponent<ShipGameUnit>();
        impact = root->GetComponent<PointOfImpact>();
        Ticks(2);
    }

    // A point on the hull's side: x across (+ right), z along (+ bow).
    engine::Vector3 OnHull(float x, float z) const { return root->transform()->TransformPoint({x, 2.0f, z}); }

    // The killing blow: the ship stops, and its sinking begins.
    void Kill() {
        ship->SetCurrentHealthPoints(0);
        ship->OnHealthDepleted(ShipHealthOperation{-300, std::nullopt});
    }

    float DepthColourShift() const {
        engine::Renderer* hull = unit->ShipMeshRenderer();
        return hull->material()->GetFloat(engine::Shader::PropertyToID(PointOfImpact::DepthColorShift));
    }

    // Roll and pitch as signed angles.
    float Roll() const { return PointOfImpact::GetSignedAngle(root->transform()->eulerAngles().z); }
    float Pitch() const { return PointOfImpact::GetSignedAngle(root->transform()->eulerAngles().x); }

    // A body tagged as a torpedo, running into the hull from the right.
    engine::Rigidbody* Torpedo(const char* tag = PointOfImpact::TorpedoTag) {
        engine::GameObject* torpedo = engine::GameObject::Create("Torpedo");
        torpedo->SetTag(tag);
        torpedo->transform()->SetPosition(OnHull(14.0f, 30.0f));
        torpedo->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        auto* body = torpedo->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(5.0f);
        body->SetVelocity(engine::Vector3(-18.0f, 0.0f, 0.0f));
        return body;
    }
};

} // namespace Game::Units::testing
