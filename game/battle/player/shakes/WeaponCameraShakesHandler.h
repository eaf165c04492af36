#pragma once

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class CameraShakeHandler;
} // namespace Game
namespace Game::Weapons {
class GunHandler;
} // namespace Game::Weapons

namespace Game::Player {

// Shakes the camera at every shot of the player with the fired gun's
// impulse, from the gun's position. It listens to shots only between a
// level's start and its unload request.
class WeaponCameraShakesHandler final : public kit::IDisposable {
public:
    explicit WeaponCameraShakesHandler(kit::DiContainer& container);
    WeaponCameraShakesHandler(kit::SignalBus& signalBus, const Weapons::GunHandler& gunHandler,
                              CameraShakeHandler& cameraShakeHandler);
    ~WeaponCameraShakesHandler() override;
    WeaponCameraShakesHandler(const WeaponCameraShakesHandler&) = delete;
    WeaponCameraShakesHandler& operator=(const WeaponCameraShakesHandler&) = delete;

    void Dispose() override;

private:
    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnLevelUnloadRequest(const LevelUnloadRequestSignal& signal);
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);

    kit::SignalBus* _signalBus;
    const Weapons::GunHandler* _gunHandler;
    CameraShakeHandler* _cameraShakeHandler;
    kit::CompositeDisposable _sceneSubscriptions;
    kit::CompositeDisposable _levelSubscriptions;
};

} // namespace Game::Player
