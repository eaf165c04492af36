/*
 * Passes the player's aiming and trigger input to whichever gun controller is current in the
 * queue, and does nothing when there is none. The base class moves through the list and calls
 * OnCurrentObjectChanged, which switches the new gun on; the constructor does the same for the
 * first one.
 */
#include "game/battle/weapons/player/GunSystemsController.h"

#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"

namespace Game::Weapons {

GunSystemsController::GunSystemsController(std::vector<IGunController*> controllers)
    : Core::ObjectQueue<IGunController*>(std::move(controllers)) {
    // The base made its first move before this class's hook existed.
    if (CurrentObject != nullptr) {
        CurrentObject->SetActive(true);
    }
}

void GunSystemsController::AimAt(engine::Vector3 targetPosition) {
    if (CurrentObject != nullptr) {
        CurrentObject->AimAt(targetPosition, false);
    }
}

void GunSystemsController::SetTriggerState(bool isPulled) {
    if (CurrentObject != nullptr) {
        CurrentObject->SetTriggerState(isPulled);
    }
}

void GunSystemsController::Fire() {
    if (CurrentObject != nullptr) {
        CurrentObject->SqueezeTriggerOnce();
    }
}

bool GunSystemsController::TryGetGunWithId(const std::string& gunId, IGunController*& controller) const {
    // Empty entries and controllers without a gun are passed over; on a miss the output is set to
    // null.
    for (IGunController* candidate : ObjectList) {
        IGun* gun = candidate != nullptr ? candidate->ControlledGun() : nullptr;
        if (gun != nullptr && gun->Identifier() == gunId) {
            controller = candidate;
            return true;
        }
    }
    controller = nullptr;
    return false;
}

void GunSystemsController::Dispose() {
    for (IGunController* controller : ObjectList) {
        if (controller != nullptr) {
            controller->Dispose();
        }
    }
    // Comes last, so that the loop above still has the whole list to work through.
    Core::ObjectQueue<IGunController*>::Dispose();
}

// Switches on the new current controller; the one before it is not switched off here.
void GunSystemsController::OnCurrentObjectChanged() {
    if (CurrentObject != nullptr) {
        CurrentObject->SetActive(true);
    }
}

} // namespace Game::Weapons
