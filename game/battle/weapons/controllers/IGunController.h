#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/weapons/guns/MagazineInfo.h"
#include "kit/core/CallbackList.h"
#include "kit/di/IDisposable.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Weapons {

class AmmoBlueprint;
class IAimHelper;
class IGun;

// The player-side handle of one spawned gun: the gun, the camera that looks
// along it, what aims it, where it may be used, and its reloads.
class IGunController : public kit::IDisposable {
public:
    virtual Game::VirtualCamera* Camera() const = 0;
    virtual IGun* ControlledGun() const = 0;
    virtual IAimHelper* AimHelper() const = 0;
    // Whether the vehicle body shows while this gun is used in first person.
    virtual bool ShouldEnableVehicleVisuals() const = 0;
    virtual Game::LevelEnvironmentType AvailableEnvironmentTypes() const = 0;
    virtual Game::LevelType AvailableLevelTypes() const = 0;
    // The gun's loadable ammunition; none without a gun.
    virtual const std::vector<std::shared_ptr<AmmoBlueprint>>& AvailableAmmunitionTypes() const;
    virtual bool IsReloading() const = 0;
    // Nothing without an aim helper.
    virtual void AimAt(engine::Vector3 position, bool isInstant);
    virtual void LoadAmmo(MagazineInfo magazineInfo, bool shouldSkipReload, MagazineInfo& ejectedMagazine) = 0;
    virtual void LoadAmmo(MagazineInfo magazineInfo, bool shouldSkipReload);

    virtual kit::CallbackList<IGunController*>& OnFired() = 0;
    virtual kit::CallbackList<IGunController*, MagazineInfo>& OnReloadStarted() = 0;
    virtual kit::CallbackList<IGunController*, MagazineInfo>& OnReloadAborted() = 0;
    virtual kit::CallbackList<IGunController*>& OnAmmoDepleted() = 0;

    // The gun's, false without one.
    bool CanFire() const;
    bool HasAmmo() const;
    // Switches the gun's scene object on or off.
    void SetActive(bool isActive);
    void SetTriggerState(bool isPulled);
    void SqueezeTriggerOnce();

protected:
    IGunController() = default;
    IGunController(const IGunController&) = default;
    IGunController& operator=(const IGunController&) = default;
};

} // namespace Game::Weapons
