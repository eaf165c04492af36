#pragma once

#include "game/battle/weapons/controllers/IGunController.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// Holds one gun for the player's systems and runs its timed reloads: a
// magazine loaded with a reload waits the gun's ReloadDuration stat, and a
// second timed load while one waits aborts the first.
class GunController final : public IGunController {
public:
    GunController(Game::VirtualCamera* camera, IGun* controlledGun, IAimHelper* aimHelper,
                  bool shouldEnableVehicleVisuals, Game::LevelEnvironmentType availableEnvironmentTypes,
                  Game::LevelType availableLevelTypes);
    ~GunController() override;
    GunController(const GunController&) = delete;
    GunController& operator=(const GunController&) = delete;

    Game::VirtualCamera* Camera() const override { return _camera; }
    IGun* ControlledGun() const override { return _controlledGun; }
    IAimHelper* AimHelper() const override { return _aimHelper; }
    bool ShouldEnableVehicleVisuals() const override { return _shouldEnableVehicleVisuals; }
    Game::LevelEnvironmentType AvailableEnvironmentTypes() const override { return _availableEnvironmentTypes; }
    Game::LevelType AvailableLevelTypes() const override { return _availableLevelTypes; }
    bool IsReloading() const override { return _isReloading; }

    using IGunController::LoadAmmo;
    // The current magazine leaves the gun at once; the new one goes in now
    // when the reload is skipped or takes no time, otherwise when the reload
    // timer ends.
    void LoadAmmo(MagazineInfo magazineInfo, bool shouldSkipReload, MagazineInfo& ejectedMagazine) override;
    void AbortReload();

    kit::CallbackList<IGunController*>& OnFired() override { return _onFired; }
    kit::CallbackList<IGunController*, MagazineInfo>& OnReloadStarted() override { return _onReloadStarted; }
    kit::CallbackList<IGunController*, MagazineInfo>& OnReloadAborted() override { return _onReloadAborted; }
    kit::CallbackList<IGunController*>& OnAmmoDepleted() override { return _onAmmoDepleted; }

    // Keeps OnFired's listeners (the gun systems may still hear a last shot
    // report), drops the others, ends a pending reload and gives the gun back
    // to its pool.
    void Dispose() override;

private:
    void OnGunFired();

    Game::VirtualCamera* _camera;
    IGun* _controlledGun;
    IAimHelper* _aimHelper;
    bool _shouldEnableVehicleVisuals;
    Game::LevelEnvironmentType _availableEnvironmentTypes;
    Game::LevelType _availableLevelTypes;
    bool _isReloading = false;
    kit::CallbackList<IGunController*> _onFired;
    kit::CallbackList<IGunController*, MagazineInfo> _onReloadStarted;
    kit::CallbackList<IGunController*, MagazineInfo> _onReloadAborted;
    kit::CallbackList<IGunController*> _onAmmoDepleted;
    kit::Disposable _reload;
    MagazineInfo _magazineToLoad;
    kit::Disposable _gunFired;
    bool _disposed = false;
};

} // namespace Game::Weapons
