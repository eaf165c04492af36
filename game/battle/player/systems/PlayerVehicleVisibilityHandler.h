/*
 * Declares the handler that keeps the vehicle's visibility in step with the camera mode and the
 * gun; it is wired by Inject, starts listening in OnInitFinishedFor and stops in Dispose.
 */
#pragma once

#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class PlayerCameraController;
class PlayerGunSystemsManager;
} // namespace Game::Weapons

namespace Game::Player {

// Shows the vehicle's body, or hides it, for the camera mode and the
// current gun.
class PlayerVehicleVisibilityHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    PlayerVehicleVisibilityHandler();
    ~PlayerVehicleVisibilityHandler() override;
    PlayerVehicleVisibilityHandler(const PlayerVehicleVisibilityHandler&) = delete;
    PlayerVehicleVisibilityHandler& operator=(const PlayerVehicleVisibilityHandler&) = delete;

    // Must run before OnInitFinishedFor, which subscribes through the pointers set here.
    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

    // Null before a vehicle is known.
    const kit::IReadOnlyReactiveProperty<bool>* IsPlayerVehicleVisible() const;

private:
    // Works out the visibility from the current state alone, so it can be called at any time and
    // repeated.
    void Evaluate();

    kit::SignalBus* _signalBus = nullptr;
    // This service and the camera controller are optional and stay null when the container lacks
    // them.
    Weapons::PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    // Not owned. Set by PlayerVehicleInitializedSignal and replaced when another vehicle is
    // announced.
    IPlayerVehicle* _playerVehicle = nullptr;
};

} // namespace Game::Player
