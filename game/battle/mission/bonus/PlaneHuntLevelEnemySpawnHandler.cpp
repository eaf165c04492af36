/*
 * Sends the enemy planes of a plane hunt and picks where each one appears. Initialize stores the
 * level's values, seeds the draws and sends the opening waves at once; after that, Tick adds
 * single planes. Both paths take a place from GetRandomHiddenPosition, which works from the
 * transform Reference finds, and end in SpawnPlane. The living planes are counted by the units
 * container and not here, so planes from other sources count too.
 */
#include "game/battle/mission/bonus/PlaneHuntLevelEnemySpawnHandler.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/aircraft/FormationUtility.h"
#include "game/battle/units/aircraft/PlaneFormationType.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData;

PlaneHuntLevelEnemySpawnHandler::PlaneHuntLevelEnemySpawnHandler() = default;

PlaneHuntLevelEnemySpawnHandler::~PlaneHuntLevelEnemySpawnHandler() = default;

void PlaneHuntLevelEnemySpawnHandler::Inject(kit::DiContainer& container) {
    _levelConfigLoader = container.TryResolve<Units::LevelConfigLoader>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    _missionManager = container.TryResolve<MissionManager>();
}

void PlaneHuntLevelEnemySpawnHandler::Initialize(PlaneHuntScaledData levelScaledData) {
    _scaledScalingPoint = levelScaledData;
    const int32_t playerLevel = _missionManager != nullptr && _missionManager->CurrentMissionConfig
                                    ? _missionManager->CurrentMissionConfig->PlayerLevel
                                    : 0;
    _seedGenerator = std::make_unique<kit::SeededRandom>(playerLevel);
    // Must exist before SpawnInitialWaves, which draws from it without a null check. Each place
    // takes exactly one number, so an extra draw would shift all the places after it.
    _spawnRandom = std::make_unique<kit::SeededRandom>(_seedGenerator->Next());
    _elapsed = 0.0f;
    SpawnInitialWaves();
}

bool PlaneHuntLevelEnemySpawnHandler::CanSpawn() const {
    return _unitsContainer != nullptr && static_cast<int64_t>(_unitsContainer->TotalEnemyPlanes()) <
                                             static_cast<int64_t>(_scaledScalingPoint.MaxPlaneCount);
}

void PlaneHuntLevelEnemySpawnHandler::SpawnInitialWaves() {
    if (_unitsContainer == nullptr) {
        kit::Log::Error("The plane hunt has no units container; no planes are sent");
        return;
    }
    // Signed 64-bit, so that too many planes give a negative number and not a huge unsigned one: 5
    // asked for with 7 present is -2, and no wave comes.
    int64_t remaining =
        static_cast<int64_t>(_scaledScalingPoint.InitialPlaneCount) - _unitsContainer->TotalEnemyPlanes();
    if (remaining <= 0) {
        return;
    }
    // The configuration holds it at 1 or more; a squad of none would never end.
    const int64_t squadSize = std::max<int64_t>(1, _scaledScalingPoint.SquadSize);
    // Rounds up: 7 planes in squads of 3 give (7 + 3 - 1) / 3 = 3 waves.
    const int64_t waves = (remaining + squadSize - 1) / squadSize;
    for (int64_t wave = 0; wave < waves && remaining > 0; ++wave) {
        const LevelSystem::TransformData place = GetRandomHiddenPosition();
        // The line is laid out for all the planes still to come, 7, then 4, then 1 in that
        // example, but only the first squad's worth of places is used.
        const std::vector<Vector3> formation = Units::FormationUtility::ReturnFormationOnPosition(
            Units::PlaneFormationType::VerticalAttackLine, static_cast<int>(remaining), place.Position,
            engine::Rotations::Euler(place.Euler), Units::FormationUtility::DefaultUnitSize);
        // The formation's size is a limit too, because the loop below indexes into it; an empty
        // formation ends the waves.
        const int64_t count = std::min<int64_t>({squadSize, remaining, static_cast<int64_t>(formation.size())});
        if (count <= 0) {
            break;
        }
        for (int64_t i = 0; i < count; ++i) {
            SpawnPlane(LevelSystem::TransformData(formation[static_cast<size_t>(i)], place.Euler));
        }
        remaining -= count;
    }
}

void PlaneHuntLevelEnemySpawnHandler::Tick(float deltaTime) {
    if (!CanSpawn()) {
        return;
    }
    // The wait is tested before this frame's time is added, so the plane comes on the tick after
    // the delay is full, and any overshoot is dropped.
    if (_elapsed >= _scaledScalingPoint.RespawnDelay) {
        SpawnPlane(GetRandomHiddenPosition());
        _elapsed = 0.0f;
    } else {
        _elapsed += deltaTime;
    }
}

// Prefers the active camera, by its rig when it has one, so that behind means behind the view. The
// vehicle serves only when no camera is active. The result can be null, which
// GetRandomHiddenPosition handles.
engine::Transform* PlaneHuntLevelEnemySpawnHandler::Reference() const {
    if (_playerCameraController != nullptr) {
        if (VirtualCamera* camera = _playerCameraController->ActiveCamera()) {
            engine::RigCamera* rig = camera->VCam();
            return rig != nullptr ? rig->transform() : camera->transform();
        }
    }
    if (_playerVehicleInitializationHandler != nullptr) {
        return _playerVehicleInitializationHandler->PlayerVehicleTransform();
    }
    return nullptr;
}

LevelSystem::TransformData PlaneHuntLevelEnemySpawnHandler::GetRandomHiddenPosition() {
    Vector3 origin(0.0f);
    Vector3 forward(0.0f, 0.0f, 1.0f);
    if (engine::Transform* reference = Reference()) {
        origin = reference->position();
        forward = reference->forward();
    } else if (!_saidNoReference) {
        _saidNoReference = true;
        kit::Log::Error("The plane hunt has neither the player's camera nor the vehicle; its planes come from behind "
                        "the world's origin");
    }
    // Only the heading counts; a pitched camera would otherwise tilt the direction and change both
    // the height and the flat distance.
    forward.y = 0.0f;
    const float length = glm::length(forward);
    forward = length > 0.00001f ? forward / length : Vector3(0.0f);

    // Spans -90 to 90 degrees about straight behind. With the reference at (100, 0, 50) facing +z,
    // a draw of 0.5 gives angle 0, direction (0, 0, -1) and the place (100, 125, -912.5).
    const float angle = static_cast<float>(_spawnRandom->NextDouble() * 180.0 - 90.0);
    const Vector3 direction = engine::Rotations::AngleAxis(angle, Vector3(0.0f, 1.0f, 0.0f)) * -forward;
    const Vector3 position = origin + direction * SpawnDistance + Vector3(0.0f, SpawnHeight, 0.0f);
    const Vector3 euler = engine::Rotations::EulerAngles(engine::Rotations::LookRotation(-direction));
    return LevelSystem::TransformData(position, euler);
}

void PlaneHuntLevelEnemySpawnHandler::SpawnPlane(const LevelSystem::TransformData& transformData) {
    if (_levelConfigLoader == nullptr) {
        kit::Log::Error("The plane hunt has no level loader; the plane is not sent");
        return;
    }
    LevelUnitConfig unit;
    // Drawn from the shared generator and not from _spawnRandom, so the choice of kind leaves the
    // seeded order of places untouched.
    unit.Type = kit::EngineRandom::Shared().Value() < 0.5f ? UnitType::Plane2 : UnitType::Plane2_shootBack;
    unit.TransformData = transformData;
    unit.UseNewPlaneMovementSystem = true;
    _levelConfigLoader->SpawnUnit(unit, 1.0f);
}

} // namespace Game
