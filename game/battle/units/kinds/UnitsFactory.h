#pragma once

#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Units {

class CoreGameUnit;
class UnitsContainer;

// Builds one unit of a level from its model and registers it. The copy is
// switched off while it takes the level's values (speed, route, placement)
// and on again, so the work its components do when enabled, and its first
// frame, see them.
class UnitsFactory {
public:
    UnitsFactory() = default;
    // The mission container: models are injected from it, and the unit goes
    // into its registry. Either may be absent.
    void Inject(kit::DiContainer& container);

    // Null, with one logged error, for no model or a model without a CoreGameUnit.
    CoreGameUnit* Create(const engine::GameObject* model, const LevelUnitConfig& unitConfig, float speedMul);

private:
    kit::DiContainer* _container = nullptr;
    UnitsContainer* _unitContainer = nullptr;
};

} // namespace Game::Units
