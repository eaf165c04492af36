#pragma once

#include <map>

#include "game/battle/units/types/IUnitPrefabContainer.h"

namespace Game::Units::testing {

// A small unit-model table for tests that read levels: a few ships, a plane,
// a mountain and a port; any other type gets the fallback model's properties,
// as the real table answers. Counts the questions it was asked.
class TestUnitPrefabContainer final : public IUnitPrefabContainer {
public:
    TestUnitPrefabContainer() {
        Add(UnitType::Tanker, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, false);
        Add(UnitType::Destroyer, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, true);
        Add(UnitType::Destroyer3_shootBack, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, true);
        Add(UnitType::DestroyerArtilleryBoss, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, true);
        Add(UnitType::Hospital, UnitNavigationSpace::Naval, UnitBehaviour::Friendly, false);
        Add(UnitType::Plane1, UnitNavigationSpace::Aerial, UnitBehaviour::Enemy, false);
        Add(UnitType::Mountain, UnitNavigationSpace::Static, UnitBehaviour::Neutral, false);
        Add(UnitType::LandingPort1, UnitNavigationSpace::Static, UnitBehaviour::Neutral, false);
        // The other types the shipped levels place, as the shipped table has them.
        for (UnitType ship : {UnitType::Bulker, UnitType::Bulker2, UnitType::Bulker4_boxes, UnitType::Tanker2,
                              UnitType::Transport, UnitType::TankerCargo, UnitType::Destroyer3_ram}) {
            Add(ship, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, false);
        }
        Add(UnitType::PlaneParatrooper, UnitNavigationSpace::Aerial, UnitBehaviour::Enemy, false);
        for (UnitType diver : {UnitType::Submarine, UnitType::SubmarineDive}) {
            Add(diver, UnitNavigationSpace::Naval, UnitBehaviour::Enemy, false);
        }
        for (UnitType target : {UnitType::NavalMine, UnitType::PortA, UnitType::Iceberg}) {
            Add(target, UnitNavigationSpace::Static, UnitBehaviour::Enemy, false);
        }
        for (UnitType scenery : {UnitType::Mountain2, UnitType::ShipUnitSpawner}) {
            Add(scenery, UnitNavigationSpace::Static, UnitBehaviour::Neutral, false);
        }
    }

    UnitProperties GetUnitProperties(UnitType type) override {
        ++Questions;
        const auto found = _models.find(type);
        return found != _models.end() ? found->second : Fallback;
    }

    UnitProperties Fallback{UnitType::None, UnitNavigationSpace::Naval, UnitBehaviour::Neutral, false};
    int Questions = 0;

private:
    void Add(UnitType type, UnitNavigationSpace space, UnitBehaviour behaviour, bool damaging) {
        _models[type] = UnitProperties{type, space, behaviour, damaging};
    }

    std::map<UnitType, UnitProperties> _models;
};

} // namespace Game::Units::testing
