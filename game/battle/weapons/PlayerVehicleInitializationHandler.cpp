/*
 * Carries one vehicle through a level, driven by signals. A load request spawns it from the
 * mission's blueprint, places it and announces it; the level start adds heal requests and a
 * per-frame environment check; the unload gives it back and clears the level's state. The bus has
 * to be injected before OnInitFinishedFor, which makes the lasting subscriptions. The others live
 * shorter: the level's own from start to unload, the health one from a successful load to unload.
 */
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

PlayerVehicleInitializationHandler::PlayerVehicleInitializationHandler() = default;
// The callbacks capture this, so they have to end with the object even if nobody called Dispose
// before.
PlayerVehicleInitializationHandler::~PlayerVehicleInitializationHandler() {
    Dispose();
}

void PlayerVehicleInitializationHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    // Optional, unlike the bus: without it UpdateEnvironment goes by the chunk's environment
    // alone.
    _playerGunSystemsManager = container.TryResolve<PlayerGunSystemsManager>();
}

void PlayerVehicleInitializationHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    // The private handlers are reached only through the subscriptions made here, which is why they
    // use _signalBus without checking it again.
    if (_signalBus == nullptr) {
        return;
    }
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) { OnLevelStarted(); }));
    _compositeDisposable.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    _compositeDisposable.Add(_signalBus->Subscribe<IPlayerRevealedSignal>(
        [this](const IPlayerRevealedSignal&) { IsPlayerRevealed = true; }));
    // Heard for the handler's life, not from level start on: a level that
    // was loaded but never started must still give its vehicle back.
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
}

// Ends the callbacks but leaves the vehicle where it is; only OnLevelUnload despawns it.
void PlayerVehicleInitializationHandler::Dispose() {
    _levelEventHandles.Clear();
    _healthChanged.Dispose();
    _compositeDisposable.Clear();
}

// Null without a vehicle, since casting a null pointer gives null, and also when the vehicle is no
// Component.
engine::Transform* PlayerVehicleInitializationHandler::PlayerVehicleTransform() const {
    // The body's own component transform, there before the body is injected
    // (ISceneObject::Transform is cached at the injection).
    auto* component = dynamic_cast<engine::Component*>(PlayerVehicle);
    return component != nullptr ? component->transform() : nullptr;
}

// The product is taken in 64 bits because it can leave the int range before the division: 100 % of
// 30,000,000 passes through 3,000,000,000.
int PlayerVehicleInitializationHandler::HealAmount(int healPercent, int baseHealthPoints) {
    // In whole numbers: 33 % of 1000 in floating point is 329.99..., which
    // truncation would make 329.
    return static_cast<int>(static_cast<int64_t>(healPercent) * baseHealthPoints / 100);
}

// Every early return comes before PlayerVehicle is assigned, so a failed load logs an error,
// announces nothing and does not listen for health changes.
void PlayerVehicleInitializationHandler::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    if (!signal.MissionChunkData || !signal.MissionChunkData->RuntimeConfig) {
        kit::Log::Error("The level-load request carries no mission chunk; the player's vehicle is not spawned");
        return;
    }
    MissionConfig& mission = signal.MissionChunkData->MissionConfig();
    const LevelRuntimeConfig& runtimeConfig = *signal.MissionChunkData->RuntimeConfig;
    const std::shared_ptr<MissionVehicleData>& vehicleData = mission.VehicleData;
    if (!vehicleData || vehicleData->PlayerVehicleBp == nullptr) {
        kit::Log::Error("The mission names no vehicle blueprint; the player's vehicle is not spawned");
        return;
    }
    _currentMissionConfig = &mission;
    // The record keeps the definition read-only; spawning only takes an
    // instance from the definition's pool.
    auto* blueprint = const_cast<Player::PlayerVehicleBlueprint*>(vehicleData->PlayerVehicleBp);
    Player::IPlayerVehicle* vehicle = blueprint->GetInstance(Player::PlayerConstants::PlayerOwnershipKey);
    if (vehicle == nullptr || vehicle->Transform() == nullptr) {
        kit::Log::Error("The vehicle " + blueprint->Identifier() + " could not be spawned");
        return;
    }
    engine::Transform* transform = vehicle->Transform();
    // A pooled instance can still carry an earlier pose, so that is reset first. The yaw then
    // replaces the identity rotation, and the world position set last replaces the zero local one.
    transform->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    engine::Vector3 position = runtimeConfig.LevelConfig.InitialCameraPosition;
    // Tested as a bit, so a value combining Underwater with other bits counts too. Only the height
    // is replaced: a camera start of (10, 5, -20) puts the vehicle at (10, -40, -20) under water
    // and at (10, 0, -20) elsewhere.
    const bool underwater = (static_cast<int32_t>(runtimeConfig.EnvironmentType()) &
                             static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0;
    position.y = underwater ? UnderwaterSpawnHeight : 0.0f;
    transform->SetPosition(position);

    // Pointers, health and environment are filled in before the announcement, so a listener that
    // reads them through this handler finds the new level's values. The environment is set here
    // without a change signal.
    PlayerVehicle = vehicle;
    PlayerVehicleBp = blueprint;
    vehicle->SetCurrentHealth(vehicleData->CurrentHp);
    _vehicleEnvironmentTypeProperty.SetValue(runtimeConfig.EnvironmentType());

    _signalBus->Fire(PlayerVehicleInitializedSignal{vehicle});

    // Begins after the starting health is set, so that setting it is not written back to the
    // record it came from.
    _healthChanged = _signalBus->Subscribe<IPlayerHealthChangedSignal>(
        [this](const IPlayerHealthChangedSignal&) { OnPlayerHealthChanged(); });
}

void PlayerVehicleInitializationHandler::OnLevelStarted() {
    // A second start without an unload in between would otherwise leave two heal subscriptions,
    // and one request would heal twice.
    _levelEventHandles.Clear();
    _levelEventHandles.Add(_signalBus->Subscribe<Core::VehicleHealRequestSignal>(
        [this](const Core::VehicleHealRequestSignal& signal) { OnHealRequest(signal); }));
    _levelEventHandles.Add(kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdateEnvironment(); }));
}

// The vehicle counts as submerged when both the gun and its camera are at or below y = 0, and that
// overrides the chunk. Otherwise the current chunk decides: surfacing in a NightVision chunk gives
// NightVision again, while in an Underwater chunk nothing changes.
void PlayerVehicleInitializationHandler::UpdateEnvironment() {
    LevelEnvironmentType environment = LevelEnvironmentType::Regular;
    bool submerged = false;
    if (IGunController* current = _playerGunSystemsManager ? _playerGunSystemsManager->Current() : nullptr) {
        IGun* gun = current->ControlledGun();
        Game::VirtualCamera* camera = current->Camera();
        submerged = gun != nullptr && gun->Transform() != nullptr && camera != nullptr &&
                    gun->Transform()->position().y <= 0.0f && camera->transform()->position().y <= 0.0f;
    }
    if (submerged) {
        environment = LevelEnvironmentType::Underwater;
    } else if (_currentMissionConfig != nullptr) {
        const std::shared_ptr<MissionChunkData> chunk = _currentMissionConfig->GetCurrentChunk();
        if (!chunk || !chunk->RuntimeConfig) {
            return;
        }
        environment = chunk->RuntimeConfig->EnvironmentType();
    } else {
        return;
    }
    // This runs every frame, so only a difference is signalled. The property is set first:
    // listeners read the new value, and the next frame compares equal.
    if (environment != VehicleEnvironmentType()) {
        _vehicleEnvironmentTypeProperty.SetValue(environment);
        _signalBus->Fire(PlayerVehicleEnvironmentTypeChangedSignal{environment});
    }
}

void PlayerVehicleInitializationHandler::OnHealRequest(const Core::VehicleHealRequestSignal& signal) {
    if (signal.HealPercent <= 0 || signal.FromMenu || PlayerVehicle == nullptr) {
        return;
    }
    const int amount = HealAmount(signal.HealPercent, PlayerVehicle->BaseHealthPoints());
    // A small share can round down to nothing, as 1 % of 50 does. Past this check the amount is
    // positive, so the cast to unsigned keeps its value.
    if (amount <= 0) {
        return;
    }
    auto info = std::make_shared<HealOperationInfo>(std::make_shared<HealOperationData>(static_cast<uint32_t>(amount)),
                                                    PlayerVehicle, OwnerRef(this));
    // Only asks for the heal; the health itself is not touched here. The resulting change comes
    // back as IPlayerHealthChangedSignal and is stored by OnPlayerHealthChanged.
    _signalBus->AbstractFire(HealRegistrationRequestSignal(std::move(info)));
}

void PlayerVehicleInitializationHandler::OnPlayerHealthChanged() {
    if (_currentMissionConfig == nullptr || !_currentMissionConfig->VehicleData || PlayerVehicle == nullptr) {
        return;
    }
    _currentMissionConfig->VehicleData->SetHp(PlayerVehicle->CurrentHealthPoints());
}

// After a failed load there may be no vehicle, but the rest is still reset. PlayerVehicleBp and
// the environment property keep their last values until the next successful load overwrites them.
void PlayerVehicleInitializationHandler::OnLevelUnload() {
    _levelEventHandles.Clear();
    if (PlayerVehicle != nullptr) {
        PlayerVehicle->DeSpawn();
    }
    // The body went back to its pool and may serve someone else: nobody
    // reads it through here until the next level puts a vehicle in.
    PlayerVehicle = nullptr;
    _healthChanged.Dispose();
    IsPlayerRevealed = false;
    _currentMissionConfig = nullptr;
}

} // namespace Game::Weapons
