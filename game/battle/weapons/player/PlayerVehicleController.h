#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/MathTypes.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

class PlayerCameraController;
class PlayerVehicleInitializationHandler;

// Turns the vehicle's body after the active camera every frame, smoothly:
// in yaw always, in pitch only underwater, and more gently while the
// vehicle is in view in first person.
class PlayerVehicleController final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr float TpMaxSpeed = 120.0f;
    static constexpr float VisibleFpMaxSpeed = 20.0f;
    static constexpr float VisibleFpSmoothTime = 1.2f;
    static constexpr float TpSmoothTime = 0.75f;

    PlayerVehicleController();
    ~PlayerVehicleController() override;
    PlayerVehicleController(const PlayerVehicleController&) = delete;
    PlayerVehicleController& operator=(const PlayerVehicleController&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

    // The offset of the current vehicle (body minus third-person camera).
    engine::Vector3 RotOffset() const { return _rotOffset; }

private:
    void OnLevelStarted();
    void OnLevelUnload();
    void UpdateVehicle(float deltaTime);

    kit::SignalBus* _signalBus = nullptr;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    PlayerCameraController* _playerCameraController = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    kit::Disposable _vehicleUpdateHandle;
    Player::IPlayerVehicle* _playerVehicle = nullptr;
    std::unordered_map<std::string, engine::Vector3> _vehicleToRotOffset;
    float _vehicleSpeedX = 0.0f;
    float _vehicleSpeedY = 0.0f;
    engine::Vector3 _rotOffset{0.0f};
};

} // namespace Game::Weapons
