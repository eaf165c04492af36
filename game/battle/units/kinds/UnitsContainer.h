#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Units {

// The registry of the mission scene: one per mission container, reused for
// every level and chunk. Holds references only; the scene owns the units.
class UnitsContainer final : public IUnitsContainer {
public:
    UnitsContainer();
    ~UnitsContainer() override;
    UnitsContainer(const UnitsContainer&) = delete;
    UnitsContainer& operator=(const UnitsContainer&) = delete;

    const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyShipCount() const override { return _totalEnemyShipCount; }
    const kit::IReadOnlyReactiveProperty<int32_t>& TotalEnemyPlaneCount() const override {
        return _totalEnemyPlaneCount;
    }
    const kit::IReadOnlyReactiveProperty<int32_t>& TotalFriendlyUnitCount() const override {
        return _totalFriendlyUnitCount;
    }
    int TotalEnemyShips() const override { return _totalEnemyShipCount.Value(); }
    int TotalEnemyPlanes() const override { return _totalEnemyPlaneCount.Value(); }
    int TotalFriendlyUnits() const override { return _totalFriendlyUnitCount.Value(); }
    int TotalEnemies() const override { return TotalEnemyShips() + TotalEnemyPlanes(); }
    int TotalUnits() const override { return TotalUnitCount(); }
    int TotalUnitCount() const { return TotalEnemyShips() + TotalEnemyPlanes() + TotalFriendlyUnits(); }

    const UnitList& EnemyShips() const override { return _enemyShips.Items(); }
    const UnitList& EnemyPlanes() const override { return _enemyPlanes.Items(); }
    const UnitList& AllEnemyUnits() const override { return _enemyUnits.Items(); }
    const UnitList& AllUnits() const override { return _allUnits.Items(); }
    const UnitList& AllSpawnedUnits() const override { return _allSpawnedUnits.Items(); }
    const UnitList& FriendlyShips() const override { return _friendlyShips.Items(); }

    void AddUnit(CoreGameUnit* unit) override { UpdateContainer(unit, true, true); }
    void RemoveUnit(CoreGameUnit* unit) override { UpdateContainer(unit, false, true); }
    void RemoveAllUnits() override;

    UnitList ReturnUnits(const Predicate& predicate = {}) const override;
    int ReturnUnitsNonAlloc(std::span<CoreGameUnit*> buffer, const Predicate& predicate = {}) const override;
    bool HasUnits(std::span<const ::Game::UnitType> unitTypes) const override;
    std::string GetNavalEnemiesNames() const override;
    // The enemy units of the type, as the set holds them when enumerated.
    UnitList GetUnitsOfType(::Game::UnitType unitType) const;

    Core::ObservableEvent<CoreGameUnit*>& OnUnitSpawned() override { return _onUnitSpawned; }
    Core::ObservableEvent<CoreGameUnit*>& OnUnitDeSpawned() override { return _onUnitDeSpawned; }

    // Puts the unit into (or takes it out of) the sets of a behaviour, its
    // current one unless told; a fresh spawn raises the event.
    void UpdateContainer(CoreGameUnit* unit, bool addUnit, bool isFreshSpawn);
    void UpdateContainer(CoreGameUnit* unit, UnitBehaviour behaviour, bool addUnit, bool isFreshSpawn);

private:
    // A set that keeps the order its members came in.
    class OrderedSet {
    public:
        explicit OrderedSet(size_t capacity) { _items.reserve(capacity); }
        bool Add(CoreGameUnit* unit);
        bool Remove(CoreGameUnit* unit);
        bool Contains(const CoreGameUnit* unit) const;
        void Clear() { _items.clear(); }
        int Count() const { return static_cast<int>(_items.size()); }
        const UnitList& Items() const { return _items; }

    private:
        UnitList _items;
    };

    void OnUnitBehaviourChanged(CoreGameUnit* unit, UnitBehaviour previous);
    // A unit whose object the engine destroys leaves every set, the spawned
    // ones included: nothing may read it afterwards (a unit can now go in the
    // middle of a level, and the level's teardown walks the spawned set).
    void OnUnitDestroyed(CoreGameUnit* unit);
    void Subscribe(CoreGameUnit* unit);
    void Unsubscribe(CoreGameUnit* unit);
    void UnhookAll();

    OrderedSet _friendlyShips{4};
    OrderedSet _enemyShips{16};
    OrderedSet _enemyPlanes{8};
    OrderedSet _enemyUnits{32};
    OrderedSet _allUnits{32};
    OrderedSet _allSpawnedUnits{32};
    std::vector<std::string> _enemyShipsUniqueTypes;
    kit::IntReactiveProperty _totalEnemyShipCount;
    kit::IntReactiveProperty _totalEnemyPlaneCount;
    kit::IntReactiveProperty _totalFriendlyUnitCount;
    Core::ObservableEvent<CoreGameUnit*> _onUnitSpawned;
    Core::ObservableEvent<CoreGameUnit*> _onUnitDeSpawned;
    // One behaviour-change and one destruction handler per unit, kept to take
    // them off again; the ref tells a unit that is gone (its events went with
    // it).
    // The destruction handler stays after a removal: a removed unit is
    // still in the spawned set until its object goes.
    struct Subscription {
        engine::Ref<CoreGameUnit> unit;
        Core::ObservableEvent<BehaviourTypeChange>::Handler handler;
        Core::ObservableEvent<CoreGameUnit*>::Handler destroyed;
        bool behaviourHooked = false;
    };
    std::map<CoreGameUnit*, Subscription> _behaviourHandlers;
};

} // namespace Game::Units
