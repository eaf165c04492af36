#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/TransformData.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class GameObject;
}

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Units {

class IUnitsContainer;
class LevelConfigLoader;

// An invisible unit that keeps ships coming along its path while the level
// runs: after its initial delay, once every spawn interval, it sends one ship
// of a kind drawn from its list from the path's first point, unless the level
// already has its maximum of enemy ships or one of them is still close to
// that point. The ships sail its path into the despawn zone at the path's
// end, which takes them out of the level. It stops when the level ends and
// starts again, delay and all, when the level is started or continued.
class ShipSpawnerGameUnit : public CoreGameUnit {
public:
    // The model's values.
    struct Settings {
        uint32_t MaxUnitCount = 4;
        float InitialDelay = 0.0f;
        float SpawnInterval = 5.0f;
        float SafeDistanceForSpawnAgain = 15.0f;
        std::vector<::Game::UnitType> SpawnUnitTypes;
    };

    ShipSpawnerGameUnit() = default;
    ShipSpawnerGameUnit(const ShipSpawnerGameUnit& other);
    ~ShipSpawnerGameUnit() override;

    // Injected again, it listens once.
    void Inject(kit::DiContainer& container);
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    void SetDespawner(engine::GameObject* despawner);
    engine::GameObject* Despawner() const { return _despawnerGo.Get(); }

    void HandleInitialSpawn();
    void OnMissionEnds();
    bool IsTheSpaceAvailableForSpawn() const;
    // The ship sent, or null (no kinds to draw from, or it could not be
    // built).
    CoreGameUnit* SpawnShip(const LevelSystem::TransformData& transformData);
    bool IsSpawning() const { return _isSpawning; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlaceDespawner();
    kit::Task<> SpawnLoop(kit::CancellationToken token);
    void StopLoop();
    bool HasPath() const;

    Settings _settings;
    engine::Ref<engine::GameObject> _despawnerGo;
    bool _isSpawning = false;
    engine::Transient<kit::CancellationTokenSource> _cts;
    engine::Transient<kit::Task<>> _spawnRoutine;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    kit::SignalBus* _signalBus = nullptr;
    LevelConfigLoader* _levelConfigLoader = nullptr;
    IUnitsContainer* _unitsContainer = nullptr;
};

} // namespace Game::Units
