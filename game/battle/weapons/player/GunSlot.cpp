/*
 * Keeps the object that the slot's camera follows in its right place through creation, switching
 * on and off, and gun changes. Awake stores the camera's template pose and makes the target;
 * OnEnable then detaches the camera and ties it to that target, so the pose has to be read first.
 * Both inserting and ejecting go through PlaceFollowTarget, which brings the target back to the
 * stored pose under the slot before a new gun may take it over.
 */
#include "game/battle/weapons/player/GunSlot.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/core/containers/PKSceneContext.h"

namespace Game::Player {

void GunSlot::Awake() {
    // Each slot made with the vehicle joins it; the weapons know the vehicle
    // only through its interface.
    if (auto* vehicle = GetComponentInParent<IPlayerVehicle>()) {
        vehicle->AddGunSlot(this);
    }
    VirtualCamera* slotCamera = Camera();
    if (!slotCamera) {
        return;
    }
    VirtualCameraController* controller = nullptr;
    // Without a controller the camera goes unregistered, but its pose and target are still set up
    // below.
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Latest, controller)) {
        controller->RegisterCamera(slotCamera);
    }
    const engine::Transform& cameraTransform = *slotCamera->transform();
    *_cameraDefaultPosition =
        Util::Helpers::TransformData(cameraTransform.localPosition(), cameraTransform.localRotation());
    PlaceFollowTarget();
}

void GunSlot::PlaceFollowTarget() {
    engine::Transform* target = CameraFollowTarget();
    if (!target) {
        const std::string name = (Camera() ? Camera()->gameObject()->name() : std::string("Camera")) + "-FollowTarget";
        target = engine::GameObject::Create(name, transform())->transform();
        *_cameraFollowTarget = target;
    } else {
        target->SetParent(transform(), true);
    }
    target->SetLocalPositionAndRotation(_cameraDefaultPosition->position, _cameraDefaultPosition->rotation);
}

void GunSlot::OnEnable() {
    VirtualCamera* slotCamera = Camera();
    if (!slotCamera) {
        return;
    }
    // Off the slot, so that only the follow target carries it along.
    slotCamera->transform()->SetParent(nullptr, true);
    slotCamera->SetFollowOffset(engine::Vector3(0.0f), false);
    slotCamera->SetFollowTarget(CameraFollowTarget(), false);
}

void GunSlot::OnDisable() {
    VirtualCamera* slotCamera = Camera();
    if (!slotCamera) {
        return;
    }
    // The link is cut first; the camera then takes the target's world pose, as it has no parent to
    // place it.
    slotCamera->SetFollowTarget(nullptr, false);
    if (const engine::Transform* target = CameraFollowTarget()) {
        slotCamera->transform()->SetPositionAndRotation(target->position(), target->rotation());
    }
}

void GunSlot::InsertGun(Weapons::IGun* gun) {
    Weapons::IGun* ejected = nullptr;
    InsertGun(gun, ejected);
}

void GunSlot::InsertGun(Weapons::IGun* gun, Weapons::IGun*& ejectedGun) {
    ejectedGun = nullptr;
    if (!gun) {
        return;
    }
    ejectedGun = OccupyingGun();
    *_occupyingGun = gun;
    engine::Transform* gunTransform = gun->Transform();
    gunTransform->SetParent(transform(), true);
    gunTransform->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // The gun already stands at the slot's origin, so the stored offset holds for it too: on an
    // unturned vehicle, a slot at (0, 0, 2) and an offset of (0, 1, -3) put the target at (0, 1,
    // -1).
    PlaceFollowTarget();
    // The camera turns with the gun from here on.
    CameraFollowTarget()->SetParent(gunTransform, true);
}

void GunSlot::EjectCurrent() {
    Weapons::IGun* ejected = nullptr;
    EjectCurrent(ejected);
}

void GunSlot::EjectCurrent(Weapons::IGun*& ejectedGun) {
    ejectedGun = OccupyingGun();
    if (!ejectedGun) {
        return;
    }
    *_occupyingGun = nullptr;
    // Takes the target out from under the leaving gun, whose own parent is not changed here.
    PlaceFollowTarget();
}

} // namespace Game::Player
