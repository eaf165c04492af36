/*
 * Runs an obstacle's demolition once, whichever way it begins. With a destruction body, Demolish
 * hands over to it and its Demolished event leads back to RunDemolition; without one,
 * RunDemolition is called directly. A body demolished by something else ends in the same place
 * through the subscription made in Awake.
 */
#include "game/battle/units/kinds/DestructibleObstacleGameUnit.h"

#include "engine/destruction/DestructibleBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Units {

DestructibleObstacleGameUnit::DestructibleObstacleGameUnit(const DestructibleObstacleGameUnit& other) = default;
DestructibleObstacleGameUnit::~DestructibleObstacleGameUnit() = default;

// The interface hands out a mutable unit from a const method, hence the cast.
Units::CoreGameUnit* DestructibleObstacleGameUnit::CoreGameUnit() const {
    return const_cast<DestructibleObstacleGameUnit*>(this);
}

void DestructibleObstacleGameUnit::Awake() {
    ObstacleGameUnit::Awake();
    _destructibleBody = GetComponent<engine::DestructibleBody>();
    if (_destructibleBody) {
        *_demolition = _destructibleBody->Demolished().Subscribe([this](engine::DestructibleBody&) { RunDemolition(); });
    }
}

void DestructibleObstacleGameUnit::Demolish(engine::Vector3 contactPoint) {
    if (_demolished) {
        return;
    }
    if (_destructibleBody) {
        _destructibleBody->Demolish(contactPoint);
        return;
    }
    // A unit put together without the kit's body still breaks.
    RunDemolition();
}

void DestructibleObstacleGameUnit::Demolish() {
    Demolish(transform()->position());
}

void DestructibleObstacleGameUnit::RunDemolition() {
    if (_demolished) {
        return;
    }
    // Set before OnDemolished, so a Demolish call made from inside it returns at once.
    _demolished = true;
    OnDemolished();
}

} // namespace Game::Units
