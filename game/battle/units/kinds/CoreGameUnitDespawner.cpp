/*
 * Takes a unit that enters the trigger out of the units container, if there is one, and then
 * destroys its object.
 */
#include "game/battle/units/kinds/CoreGameUnitDespawner.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game::Units {

void CoreGameUnitDespawner::Inject(kit::DiContainer& container) {
    _unitsContainer = container.TryResolve<IUnitsContainer>();
}

// A fallback for a despawner that has no container yet: it injects itself from the mission
// context, if that exists.
void CoreGameUnitDespawner::Start() {
    if (!_unitsContainer && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void CoreGameUnitDespawner::OnTriggerEnter(engine::Collider* other) {
    auto* unit = other ? other->gameObject()->GetComponent<CoreGameUnit>() : nullptr;
    if (!unit) {
        return;
    }
    // The container lets go of the unit before its object is destroyed.
    if (_unitsContainer) {
        _unitsContainer->RemoveUnit(unit);
    }
    engine::Object::Destroy(unit->gameObject());
}

} // namespace Game::Units
