#pragma once

#include <memory>

#include "game/battle/flow/types/TransformData.h"
#include "game/battle/mission/bonus/IPlaneHuntLevelComponent.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Transform;
}
namespace kit {
class SeededRandom;
}
namespace Game::Units {
class IUnitsContainer;
class LevelConfigLoader;
} // namespace Game::Units
namespace Game::Weapons {
class PlayerCameraController;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game {

class MissionManager;

// The plane hunt's aircraft: the opening waves at the level's load, each in
// an attack line at its own place behind the player, then one plane at a
// time, RespawnDelay apart, while fewer than MaxPlaneCount are alive. The
// places are drawn from a generator seeded with the mission's player level,
// so a player level always sees the same ones; the kind of each plane is the
// engine's shared draw.
class PlaneHuntLevelEnemySpawnHandler final : public IPlaneHuntLevelComponent {
public:
    // How far behind the reference the planes appear, and how high.
    static constexpr float SpawnDistance = 1.1f * 875.0f;
    static constexpr float SpawnHeight = 125.0f;

    PlaneHuntLevelEnemySpawnHandler();
    ~PlaneHuntLevelEnemySpawnHandler() override;
    PlaneHuntLevelEnemySpawnHandler(const PlaneHuntLevelEnemySpawnHandler&) = delete;
    PlaneHuntLevelEnemySpawnHandler& operator=(const PlaneHuntLevelEnemySpawnHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize(Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData levelScaledData) override;
    void Tick(float deltaTime) override;
    void Dispose() override {}

    // Fewer enemy planes alive than the level allows.
    bool CanSpawn() const;

private:
    void SpawnInitialWaves();
    // A place in the rear half around the reference, the plane heading for it.
    LevelSystem::TransformData GetRandomHiddenPosition();
    engine::Transform* Reference() const;
    void SpawnPlane(const LevelSystem::TransformData& transformData);

    Units::LevelConfigLoader* _levelConfigLoader = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    MissionManager* _missionManager = nullptr;
    Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData _scaledScalingPoint;
    std::unique_ptr<kit::SeededRandom> _seedGenerator;
    std::unique_ptr<kit::SeededRandom> _spawnRandom;
    float _elapsed = 0.0f;
    bool _saidNoReference = false;
};

} // namespace Game
