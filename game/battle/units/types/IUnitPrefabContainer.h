#pragma once

#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/types/UnitProperties.h"

namespace Game::Units {

// The unit-model table as the level reader sees it: the properties of the
// model that stands for a unit type (the fallback model's for a type without
// one). The table builds its property cache on the first question, hence
// not const.
class IUnitPrefabContainer {
public:
    virtual ~IUnitPrefabContainer() = default;
    virtual UnitProperties GetUnitProperties(::Game::UnitType type) = 0;

protected:
    IUnitPrefabContainer() = default;
    IUnitPrefabContainer(const IUnitPrefabContainer&) = default;
    IUnitPrefabContainer& operator=(const IUnitPrefabContainer&) = default;
};

} // namespace Game::Units
