/*
 * Holds a unit's identity, side and colliders, and tells listeners when the side changes or the
 * unit is destroyed. Template builders set the authored values first, without events; later
 * changes of side go through the setter that notifies. Whether the unit is damaging is worked out
 * on request from the shoot-back setting and a guns controller on the same object, and a yes is
 * remembered.
 */
#include "game/battle/units/world/CoreGameUnit.h"

#include <utility>

#include "engine/device/Application.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/world/IEnemyGunsController.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

CoreGameUnit::CoreGameUnit(const CoreGameUnit& other) = default;
CoreGameUnit::~CoreGameUnit() = default;

engine::Transform* CoreGameUnit::Transform() const {
    return transform();
}

engine::GameObject* CoreGameUnit::SceneObject() const {
    return gameObject();
}

// Refills one shared list, leaving out empty refs, so the next call on this unit overwrites what
// an earlier caller still holds by reference.
const std::vector<engine::Collider*>& CoreGameUnit::Colliders() const {
    _colliderView.clear();
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        if (collider) {
            _colliderView.push_back(collider.Get());
        }
    }
    return _colliderView;
}

void CoreGameUnit::SetColliders(std::vector<engine::Collider*> colliders) {
    _colliders.clear();
    for (engine::Collider* collider : colliders) {
        _colliders.emplace_back(collider);
    }
}

void CoreGameUnit::SetUnitBehaviour(UnitBehaviour behaviour) {
    if (behaviour == _unitBehaviour) {
        return;
    }
    const UnitBehaviour previous = _unitBehaviour;
    // Stored before the hook and the event, so both already read the new side from the unit.
    _unitBehaviour = behaviour;
    OnUnitBehaviourChanged();
    _onBehaviourTypeChanged->SafeInvoke(BehaviourTypeChange{this, previous});
}

void CoreGameUnit::OnDestroy() {
    UnitToEcs::OnDestroy();
    _onUnitDestroyed->SafeInvoke(this);
}

// Writes the side directly: neither the hook nor the change event runs.
void CoreGameUnit::SetAuthoredValues(::Game::UnitType type, UnitBehaviour behaviour, UnitNavigationSpace space,
                                     bool isLandingSpot) {
    _unitType = type;
    _unitBehaviour = behaviour;
    _navigationSpace = space;
    _isLandingSpot = isLandingSpot;
}

UnitProperties CoreGameUnit::GetProperties() {
    return UnitProperties{_unitType, _navigationSpace, _unitBehaviour, GetIfTheShipIsDamaging()};
}

bool CoreGameUnit::GetIfTheShipIsDamaging() {
    if (IsDamaging) {
        return true;
    }
    if (!IsShootBackFeatureActive()) {
        return false;
    }
    if (_gunsController) {
        IsDamaging = true;
        return true;
    }
    // A missing controller is not remembered, so one added later is found by the next call.
    _gunsController = gameObject()->GetComponent<IEnemyGunsController>();
    IsDamaging = static_cast<bool>(_gunsController);
    return IsDamaging;
}

bool CoreGameUnit::IsShootBackFeatureActive() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config) {
        return true;
    }
    // The order matters: the section is read only once the configuration has finished starting.
    return engine::Application::isPlaying() && config->InitFinished() &&
           config->Get<EnemyShootBackConfiguration>().IsActive;
}

} // namespace Game::Units
