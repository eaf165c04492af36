#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

class CoreGameUnit;
class UnitPrefabContainer;
class UnitsFactory;

// Turns a level file's units into live units, and sets the level-wide values
// the file carries: where the game logic stands, the ambient light and the
// skybox. The one way units enter a level, during play too.
class LevelConfigLoader final : public kit::IDisposable {
public:
    // The shipped unit-model table.
    LevelConfigLoader();
    explicit LevelConfigLoader(std::shared_ptr<UnitPrefabContainer> unitPrefabContainer);
    ~LevelConfigLoader() override;

    void Inject(kit::DiContainer& container);

    // Every unit of the level in list order, registered before the task
    // first waits, then the level's values. A skybox address that names no
    // registered material is one logged error and keeps the scene's sky.
    kit::Task<> SpawnUnitFromConfig(const LevelConfig& levelConfig, engine::Transform* gameLogicTransform);
    // Null when the unit could not be built (logged).
    CoreGameUnit* SpawnUnit(const LevelUnitConfig& unitConfig, float speedMul);
    // Enemy naval units get a torpedo sensor while the game runs and the
    // core configuration has sensors on.
    void TryAttachTorpedoSensor(CoreGameUnit& unit);

    void ReleaseManagedResources();
    void Dispose() override { ReleaseManagedResources(); }

    // What the current levels hold loaded (skybox handles).
    size_t ManagedResourceCount() const { return _managedResources.size(); }

private:
    UnitsFactory* _unitsFactory = nullptr;
    std::shared_ptr<UnitPrefabContainer> _unitPrefabContainer;
    std::vector<int> _managedResources;
    engine::Ref<engine::Material> _skyBoxInstance;
};

} // namespace Game::Units
