#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/battle/flow/types/UnitType.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Units {

class CoreGameUnit;

// The live units of the level being played, by side and by how they move.
// Counts take enemy ships, enemy planes and friendly units only: neutral
// units and the enemy's static and dynamic ones (icebergs, mines, ports,
// paratroopers) are in AllUnits and AllEnemyUnits but in no count.
class IUnitsContainer {
public:
    using UnitList = std::vector<CoreGameUnit*>;
    using Predicate = std::function<bool(CoreGameUnit*)>;

    virtual ~IUnitsContainer() = default;

    // Observers are told of every update, changed or not.
    virtual const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyShipCount() const = 0;
    virtual const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyPlaneCount() const = 0;
    virtual const kit::IReadOnlyReactiveProperty<int32_t>& TotalFriendlyUnitCount() const = 0;
    virtual int TotalEnemyShips() const = 0;
    virtual int TotalEnemyPlanes() const = 0;
    virtual int TotalFriendlyUnits() const = 0;
    virtual int TotalEnemies() const = 0;
    virtual int TotalUnits() const = 0;

    // Live views in the order the units came.
    virtual const UnitList& EnemyShips() const = 0;
    virtual const UnitList& EnemyPlanes() const = 0;
    virtual const UnitList& AllEnemyUnits() const = 0;
    virtual const UnitList& AllUnits() const = 0;
    // Every unit since the last RemoveAllUnits, removed ones included; a
    // reader skips entries whose object is gone.
    virtual const UnitList& AllSpawnedUnits() const = 0;
    virtual const UnitList& FriendlyShips() const = 0;

    virtual void AddUnit(CoreGameUnit* unit) = 0;
    virtual void RemoveUnit(CoreGameUnit* unit) = 0;
    virtual void RemoveAllUnits() = 0;

    // The units of AllUnits that pass (all without a predicate).
    virtual UnitList ReturnUnits(const Predicate& predicate = {}) const = 0;
    // Writes at most min(buffer size, TotalUnits) of them; returns how many.
    virtual int ReturnUnitsNonAlloc(std::span<CoreGameUnit*> buffer, const Predicate& predicate = {}) const = 0;
    virtual bool HasUnits(std::span<const ::Game::UnitType> unitTypes) const = 0;
    // The enemy naval types seen since the last RemoveAllUnits, "Destroyer,Tanker".
    virtual std::string GetNavalEnemiesNames() const = 0;

    virtual Core::ObservableEvent<CoreGameUnit*>& OnUnitSpawned() = 0;
    virtual Core::ObservableEvent<CoreGameUnit*>& OnUnitDeSpawned() = 0;

protected:
    IUnitsContainer() = default;
    IUnitsContainer(const IUnitsContainer&) = default;
    IUnitsContainer& operator=(const IUnitsContainer&) = default;
};

} // namespace Game::Units
