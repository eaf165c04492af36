#pragma once

namespace engine {
class GameObject;
}

namespace Game::Units {

struct UnitModelData;

// The template builders of the static and special unit kinds, rows of
// UnitModelKinds: "Mountain", "NavalMine", "Port", "Iceberg", "ShipSpawner"
// and "Submarine" (a ship that dives). Each lays its kind's parts out as
// children of the root and fills them from the model file. An obstacle's
// blocker is the model's first box collider: a model without one is one
// logged error and builds a unit that blocks nothing.
class SpecialUnitKinds {
public:
    static void BuildMountain(engine::GameObject& root, const UnitModelData& data);
    static void BuildNavalMine(engine::GameObject& root, const UnitModelData& data);
    static void BuildPort(engine::GameObject& root, const UnitModelData& data);
    static void BuildIceberg(engine::GameObject& root, const UnitModelData& data);
    static void BuildShipSpawner(engine::GameObject& root, const UnitModelData& data);
    static void BuildSubmarine(engine::GameObject& root, const UnitModelData& data);
};

} // namespace Game::Units
