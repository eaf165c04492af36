#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipGameUnit.h"

namespace Game::Weapons::Testing {

// A ship as the weapons see it: a hull carrying its ship unit and its ship
// component, both switched off (no level runs around them), at the origin.
// The caller places it, gives it a collider and a layer.
inline Units::Ship* MakeTestShip(const std::string& name, int baseHealth, int health,
                                 Units::UnitBehaviour behaviour = Units::UnitBehaviour::Enemy) {
    engine::GameObject* hull = engine::GameObject::Create(name);
    auto* unit = hull->AddComponent<Units::ShipGameUnit>();
    unit->SetEnabled(false);
    unit->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour, Units::UnitNavigationSpace::Naval, false);
    auto* ship = hull->AddComponent<Units::Ship>();
    ship->SetEnabled(false);
    ship->SetBaseHealthPoints(baseHealth);
    ship->SetCurrentHealthPoints(health);
    return ship;
}

} // namespace Game::Weapons::Testing
