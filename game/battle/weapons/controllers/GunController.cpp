/*
 * Forwards the player's commands to one gun and times its reloads. The base class methods reach
 * the gun through ControlledGun and do nothing, or answer false or empty, without one. A timed
 * load ejects the old magazine, keeps the new one in _magazineToLoad and lets a timer put it in.
 * Shots come back through the gun's own callback and are passed on to the controller's listeners.
 */
#include "game/battle/weapons/controllers/GunController.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/aim/IAimHelper.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/guns/IGun.h"
#include "kit/reactive/Observables.h"

namespace Game::Weapons {

const std::vector<std::shared_ptr<AmmoBlueprint>>& IGunController::AvailableAmmunitionTypes() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<std::shared_ptr<AmmoBlueprint>> none;
    const IGun* gun = ControlledGun();
    const IGunData* data = gun ? gun->ObjectData() : nullptr;
    return data ? data->AvailableAmmunitionTypes : none;
}

void IGunController::AimAt(engine::Vector3 position, bool isInstant) {
    if (IAimHelper* helper = AimHelper()) {
        helper->AimAt(position, isInstant);
    }
}

// For callers with no use for the old magazine: it is still ejected, then dropped.
void IGunController::LoadAmmo(MagazineInfo magazineInfo, bool shouldSkipReload) {
    MagazineInfo ejected;
    LoadAmmo(magazineInfo, shouldSkipReload, ejected);
}

bool IGunController::CanFire() const {
    const IGun* gun = ControlledGun();
    return gun && gun->CanFire();
}

bool IGunController::HasAmmo() const {
    const IGun* gun = ControlledGun();
    return gun && gun->HasAmmo();
}

void IGunController::SetActive(bool isActive) {
    IGun* gun = ControlledGun();
    if (gun && gun->SceneObject()) {
        gun->SceneObject()->SetActive(isActive);
    }
}

void IGunController::SetTriggerState(bool isPulled) {
    if (IGun* gun = ControlledGun()) {
        gun->SetTriggerState(isPulled);
    }
}

void IGunController::SqueezeTriggerOnce() {
    if (IGun* gun = ControlledGun()) {
        gun->SqueezeTriggerOnce();
    }
}

GunController::GunController(Game::VirtualCamera* camera, IGun* controlledGun, IAimHelper* aimHelper,
                             bool shouldEnableVehicleVisuals, Game::LevelEnvironmentType availableEnvironmentTypes,
                             Game::LevelType availableLevelTypes)
    : _camera(camera), _controlledGun(controlledGun), _aimHelper(aimHelper),
      _shouldEnableVehicleVisuals(shouldEnableVehicleVisuals), _availableEnvironmentTypes(availableEnvironmentTypes),
      _availableLevelTypes(availableLevelTypes) {
    if (_controlledGun) {
        _gunFired = _controlledGun->OnFired().Subscribe([this] { OnGunFired(); });
    }
}

// Leaves the gun spawned; giving it back is the work of Dispose.
GunController::~GunController() {
    // The reload timer and the gun's callback point back at this controller.
    _reload.Dispose();
    _gunFired.Dispose();
}

void GunController::LoadAmmo(MagazineInfo magazineInfo, bool shouldSkipReload, MagazineInfo& ejectedMagazine) {
    // Cleared first, so that a caller without a gun gets an empty magazine and not its own old
    // value.
    ejectedMagazine = MagazineInfo();
    if (!_controlledGun) {
        return;
    }
    ejectedMagazine = _controlledGun->Eject();
    MagazineInfo unused;
    if (shouldSkipReload) {
        _controlledGun->LoadAmmo(magazineInfo, unused);
        return;
    }
    const float duration = _controlledGun->GetStatValue(GunStatType::ReloadDuration);
    // A stat of about zero takes the same path as a skipped reload: no timer, no reload state and
    // no started report.
    if (engine::Mathf::Approximately(duration, 0.0f)) {
        _controlledGun->LoadAmmo(magazineInfo, unused);
        return;
    }
    if (_isReloading) {
        // Must come before _magazineToLoad is overwritten, since the abort report names the
        // magazine that was waiting. Loading A and then B reports started A, aborted A, started B.
        AbortReload();
    }
    _magazineToLoad = magazineInfo;
    _isReloading = true;
    _reload = kit::Observables::Timer(duration).Subscribe([this](int64_t) {
        MagazineInfo ejected;
        // Reads the field when the timer ends. Whatever a skipped load put into the gun meanwhile
        // is replaced, and its magazine is dropped.
        _controlledGun->LoadAmmo(_magazineToLoad, ejected);
        _isReloading = false;
    });
    // Sent last, so listeners already see IsReloading as true.
    _onReloadStarted.Invoke(this, magazineInfo);
}

void GunController::AbortReload() {
    _reload.Dispose();
    _isReloading = false;
    _onReloadAborted.Invoke(this, _magazineToLoad);
}

void GunController::OnGunFired() {
    _onFired.Invoke(this);
    // Asked after each shot: a magazine of two reports fired, fired, depleted.
    if (_controlledGun && !_controlledGun->HasAmmo()) {
        _onAmmoDepleted.Invoke(this);
    }
}

void GunController::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the gun is despawned, so a second call cannot despawn it again after it has gone
    // to another owner.
    _disposed = true;
    _onAmmoDepleted.Clear();
    _onReloadStarted.Clear();
    _onReloadAborted.Clear();
    _reload.Dispose();
    _gunFired.Dispose();
    if (_controlledGun) {
        _controlledGun->DeSpawn();
    }
}

} // namespace Game::Weapons
