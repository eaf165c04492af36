/*
 * Turns an authored mount into a working gun controller. It gets a gun from the blueprint, places
 * it, moves the mount's camera onto it and passes both to a new GunController. The camera is
 * reused at each hand-out, so it is first put back to its cached place.
 */
#include "game/battle/weapons/controllers/GunControllerPlaceholder.h"

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/aim/IAimHelper.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/core/util/scene/LocalOrientationCache.h"

namespace Game::Weapons {

void GunControllerPlaceholder::EditorInitialization() {
    Camera = GetComponentInChildren<Game::VirtualCamera>(true);
}

std::unique_ptr<IGunController> GunControllerPlaceholder::ReturnInstance(const OwnerRef& requestor,
                                                                         engine::Transform* parent) {
    GunBase* gun = gunBp ? gunBp->GetInstance(requestor) : nullptr;
    // Leaves before the camera is touched, so a mount without a gun keeps it where it was.
    if (gun == nullptr) {
        return nullptr;
    }
    engine::Transform* gunTransform = gun->Transform();
    gunTransform->SetParent(parent != nullptr ? parent : transform());
    gunTransform->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Rotations::identity);

    Game::VirtualCamera* camera = Camera.Get();
    if (camera != nullptr) {
        engine::Transform* cameraTransform = camera->transform();
        auto* cache = camera->GetComponent<Core::LocalOrientationCache>();
        // The cached place is local to the original parent, so it is applied only when that parent
        // is this mount. Otherwise the camera goes to the gun from wherever it is.
        if (cache != nullptr && cache->OriginalParent.Get() == transform()) {
            cameraTransform->SetParent(transform());
            cameraTransform->SetLocalPositionAndRotation(cache->LocalPosition, cache->LocalRotation);
        }
        cameraTransform->SetParent(gunTransform);
    }
    return std::make_unique<GunController>(camera, gun, gun->GetComponent<IAimHelper>(), ShouldPlayerBodyBeVisible,
                                           availableEnvironments, availableLevelTypes);
}

} // namespace Game::Weapons
