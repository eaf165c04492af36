#pragma once

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"

namespace Game::Units {

class IUnitsContainer;

// A trigger zone at the end of a route: a unit that reaches it leaves the
// level without counting as eliminated (no destruction signal, no
// statistics). Colliders of objects without a CoreGameUnit (a unit's child
// parts, projectiles) pass through.
class CoreGameUnitDespawner : public engine::MonoBehaviour, public engine::ITriggerHandler, public kit::IInjectable {
public:
    void Inject(kit::DiContainer& container) override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;

private:
    IUnitsContainer* _unitsContainer = nullptr;
};

} // namespace Game::Units
