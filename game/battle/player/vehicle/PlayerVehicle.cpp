#include "game/battle/player/vehicle/PlayerVehicle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/types/VehicleStatType.h"
#include "game/core/physics/PhysicsLayers.h"

namespace Game::Player {

int PlayerVehicle::BaseHealthPoints() const {
    // The stat read is not const in the stat system's interface: it may make
    // the handler's missing tables on first use.
    auto& self = const_cast<PlayerVehicle&>(*this);
    return static_cast<int>(self.GetStatValue(VehicleStatType::HealthPoints));
}

engine::BoxCollider* PlayerVehicle::FpsModeCollider() const {
    return _fpsBoxCollider->Get();
}

// The frame stored in Awake is what a slot is measured against, so the vehicle must wake before
// its slots do. Null and repeated slots are dropped silently.
void PlayerVehicle::AddGunSlot(GunSlot* slot) {
    // Only the slots made with the vehicle: one switched on later is not
    // the vehicle's to fit.
    if (slot == nullptr || engine::Time::frameCount() != *_creationFrame ||
        std::find(_gunSlots->begin(), _gunSlots->end(), slot) != _gunSlots->end()) {
        return;
    }
    _gunSlots->push_back(slot);
}

void PlayerVehicle::EditorInitialization() {
    BlueprintObjectBase::EditorInitialization();
    bodyRenderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        bodyRenderers.emplace_back(renderer);
    }
    colliders.clear();
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        // The box must stay out of the authored list: on a vehicle whose own object is on the
        // player's layer, Awake would otherwise count it as part of the visible body.
        if (collider != FpsModeCollider()) {
            colliders.emplace_back(collider);
        }
    }
}

void PlayerVehicle::Awake() {
    *_creationFrame = engine::Time::frameCount();
    // The third-person camera follows the body from where it was authored.
    Game::IVirtualCamera* camera = TpsCamera();
    auto* cameraComponent = dynamic_cast<engine::Component*>(camera);
    if (camera && cameraComponent && BodyTransform()) {
        engine::GameObject* target = engine::GameObject::Create("TpCamera-FollowTarget", BodyTransform());
        // This sets the world position, so the target keeps the camera's place whatever the body's
        // offset: with the body at height 1 and the camera at height 10, the target's local height
        // is 9.
        target->transform()->SetPosition(cameraComponent->transform()->position());
        camera->SetFollowTarget(target->transform(), false);
    }

    _visibleBodyColliders->clear();
    _visibleBodyColliders->reserve(colliders.size());
    _colliders->clear();
    for (const engine::Ref<engine::Collider>& authored : colliders) {
        engine::Collider* collider = authored.Get();
        if (!collider) {
            continue;
        }
        _colliders->push_back(collider);
        if (collider->gameObject()->layer() == Core::PhysicsLayers::Player) {
            _visibleBodyColliders->push_back(collider);
        }
    }

    // The water line in the vehicle's own space: for an upright vehicle the
    // box sits on world height 0, whatever the body's height.
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(FpsBoxSize));
    const engine::Vector3 origin = transform()->InverseTransformPoint(engine::Vector3(0.0f));
    box->SetCenter(engine::Vector3(0.0f, origin.y, 0.0f));
    *_fpsBoxCollider = box;
}

void PlayerVehicle::OnEnable() {
    SetVisibility(false, false);
}

void PlayerVehicle::DataReceived() {
    *_currentHealthPoints = BaseHealthPoints();
}

void PlayerVehicle::SetVisibility(bool isVisible, bool ignoreColliders) {
    for (const engine::Ref<engine::Renderer>& renderer : bodyRenderers) {
        if (engine::Renderer* live = renderer.Get()) {
            live->SetEnabled(isVisible);
        }
    }
    if (!ignoreColliders) {
        UpdateColliders(isVisible);
    }
    // Observers are told last, so they find the renderers and colliders already switched.
    _isVisible->SetValueAndForceNotify(isVisible);
}

void PlayerVehicle::UpdateColliders(bool isVisible) {
    engine::BoxCollider* box = FpsModeCollider();
    if (box) {
        box->SetEnabled(!isVisible);
    }
    for (engine::Collider* collider : *_visibleBodyColliders) {
        collider->SetEnabled(isVisible);
    }
    if (isVisible) {
        *_colliders = *_visibleBodyColliders;
    } else {
        // The list then has exactly one entry, which relies on Awake having made the box.
        _colliders->assign(1, box);
    }
}

} // namespace Game::Player
