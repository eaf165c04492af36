#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Units::testing {

// A unit object of the running engine with the given authored values.
inline CoreGameUnit* MakeUnit(::Game::UnitType type, UnitBehaviour behaviour, UnitNavigationSpace space,
                              const std::string& name = "Unit") {
    auto* unit = engine::GameObject::Create(name)->AddComponent<CoreGameUnit>();
    unit->SetAuthoredValues(type, behaviour, space, false);
    return unit;
}

} // namespace Game::Units::testing
