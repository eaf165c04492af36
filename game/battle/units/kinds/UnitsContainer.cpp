/*
 * Keeps the register of units in a level, sorted into sets by behaviour and navigation space, with
 * observable counts beside them. Adding and removing both run through UpdateContainer, which
 * changes the sets, publishes the counts, manages the event handlers and, for real spawns and
 * despawns, tells listeners. The container also listens to each unit: a behaviour change moves it
 * between sets, and its destruction clears what is left of it. The sets hold plain pointers, so
 * those destruction handlers are what keeps dead units out of them.
 */
#include "game/battle/units/kinds/UnitsContainer.h"

#include <algorithm>

#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

// A vector with a linear search, so iteration follows the order of adding and a second add of the
// same unit changes nothing.
bool UnitsContainer::OrderedSet::Add(CoreGameUnit* unit) {
    if (Contains(unit)) {
        return false;
    }
    _items.push_back(unit);
    return true;
}

bool UnitsContainer::OrderedSet::Remove(CoreGameUnit* unit) {
    const auto found = std::find(_items.begin(), _items.end(), unit);
    if (found == _items.end()) {
        return false;
    }
    _items.erase(found);
    return true;
}

bool UnitsContainer::OrderedSet::Contains(const CoreGameUnit* unit) const {
    return std::find(_items.begin(), _items.end(), unit) != _items.end();
}

UnitsContainer::UnitsContainer() {
    _enemyShipsUniqueTypes.reserve(8);
}

UnitsContainer::~UnitsContainer() {
    // Units can outlive the mission container by a frame; their events must
    // not call into a registry that is gone.
    UnhookAll();
}

void UnitsContainer::UnhookAll() {
    // The map's key is a raw pointer that may have outlived its unit, so the ref inside the
    // subscription is tested and used instead.
    for (auto& [unit, subscription] : _behaviourHandlers) {
        if (!subscription.unit) {
            continue;
        }
        // The behaviour handler may already be off after a removal, while the destruction handler
        // stays on until the entry goes.
        if (subscription.behaviourHooked) {
            subscription.unit->OnBehaviourTypeChanged() -= subscription.handler;
        }
        subscription.unit->OnUnitDestroyed() -= subscription.destroyed;
    }
    _behaviourHandlers.clear();
}

void UnitsContainer::UpdateContainer(CoreGameUnit* unit, bool addUnit, bool isFreshSpawn) {
    UpdateContainer(unit, unit->GetUnitBehaviour(), addUnit, isFreshSpawn);
}

// The behaviour is passed in because a removal after a change must search the sets of the old
// behaviour, which the unit no longer reports.
void UnitsContainer::UpdateContainer(CoreGameUnit* unit, UnitBehaviour behaviour, bool addUnit, bool isFreshSpawn) {
    const auto change = [addUnit, unit](OrderedSet& set) {
        if (addUnit) {
            set.Add(unit);
        } else {
            set.Remove(unit);
        }
    };
    if (behaviour == UnitBehaviour::Enemy) {
        switch (unit->NavigationSpace()) {
        case UnitNavigationSpace::Aerial:
            change(_enemyPlanes);
            change(_enemyUnits);
            // Published once both enemy sets are up to date, but before _allUnits changes further
            // down.
            _totalEnemyPlaneCount.SetValueAndForceNotify(_enemyPlanes.Count());
            break;
        case UnitNavigationSpace::Naval: {
            change(_enemyShips);
            change(_enemyUnits);
            // Names are only added: a type stays listed after its last ship is gone, until
            // RemoveAllUnits clears the list.
            if (addUnit) {
                std::string name = kit::EnumOf<::Game::UnitType>().ToText(
                    static_cast<uint64_t>(static_cast<int64_t>(unit->UnitType())));
                if (std::find(_enemyShipsUniqueTypes.begin(), _enemyShipsUniqueTypes.end(), name) ==
                    _enemyShipsUniqueTypes.end()) {
                    _enemyShipsUniqueTypes.push_back(std::move(name));
                }
            }
            _totalEnemyShipCount.SetValueAndForceNotify(_enemyShips.Count());
            break;
        }
        case UnitNavigationSpace::Static:
        case UnitNavigationSpace::Dynamic:
            // These units count as enemies but have no set or observable count of their own.
            change(_enemyUnits);
            break;
        }
    } else if (behaviour == UnitBehaviour::Friendly) {
        // Friendly units go into this one set whatever their navigation space. A behaviour that is
        // neither Enemy nor Friendly reaches only the overall sets below.
        change(_friendlyShips);
        _totalFriendlyUnitCount.SetValueAndForceNotify(_friendlyShips.Count());
    }

    if (addUnit) {
        _allUnits.Add(unit);
        _allSpawnedUnits.Add(unit);
        // The registry hears a unit's behaviour changes before anyone who
        // starts listening when it is told of the unit: the game controller
        // counts a charmed ship once the ship has left the enemy sets.
        Subscribe(unit);
        if (isFreshSpawn) {
            _onUnitSpawned.SafeInvoke(unit);
        }
    } else {
        // The unit stays in _allSpawnedUnits after a removal; it leaves that set when it is
        // destroyed or when everything is removed.
        _allUnits.Remove(unit);
        if (isFreshSpawn) {
            _onUnitDeSpawned.SafeInvoke(unit);
        }
        Unsubscribe(unit);
    }
}

// Handles three cases: a unit already known gets its behaviour handler back if a removal took it
// off, a leftover entry of a dead unit is replaced, and a new unit gets both handlers.
void UnitsContainer::Subscribe(CoreGameUnit* unit) {
    const auto existing = _behaviourHandlers.find(unit);
    if (existing != _behaviourHandlers.end()) {
        Subscription& subscription = existing->second;
        if (subscription.unit) {
            // Added twice: one handler is enough, or a behaviour change
            // would move the unit twice.
            if (!subscription.behaviourHooked) {
                unit->OnBehaviourTypeChanged() += subscription.handler;
                subscription.behaviourHooked = true;
            }
            return;
        }
        // The ref is empty, so the entry belongs to an earlier unit at the same address, and its
        // handlers are of no use to this one.
        _behaviourHandlers.erase(existing);
    }
    Core::ObservableEvent<BehaviourTypeChange>::Handler handler = [this](const BehaviourTypeChange& change) {
        OnUnitBehaviourChanged(change.Unit, change.Previous);
    };
    Core::ObservableEvent<CoreGameUnit*>::Handler destroyed = [this](CoreGameUnit* const& gone) {
        OnUnitDestroyed(gone);
    };
    // The event gets a copy and the map keeps the original, because taking a handler off later
    // needs the same handler again.
    unit->OnBehaviourTypeChanged() += handler;
    unit->OnUnitDestroyed() += destroyed;
    _behaviourHandlers.emplace(
        unit, Subscription{engine::Ref<CoreGameUnit>(unit), std::move(handler), std::move(destroyed), true});
}

// Only the behaviour handler comes off. The entry and the destruction handler stay, since the unit
// is still in _allSpawnedUnits and must be cleared from there when it dies.
void UnitsContainer::Unsubscribe(CoreGameUnit* unit) {
    const auto existing = _behaviourHandlers.find(unit);
    if (existing == _behaviourHandlers.end()) {
        return;
    }
    Subscription& subscription = existing->second;
    if (subscription.unit && subscription.behaviourHooked) {
        unit->OnBehaviourTypeChanged() -= subscription.handler;
    }
    subscription.behaviourHooked = false;
}

void UnitsContainer::OnUnitDestroyed(CoreGameUnit* unit) {
    // A unit that was removed earlier skips this, so its counts are not published a second time.
    if (_allUnits.Contains(unit)) {
        // Still registered: it leaves as a removal does, counts told, but
        // without the despawn event (nobody took it out).
        UpdateContainer(unit, false, false);
    }
    _allSpawnedUnits.Remove(unit);
    // Looked up after the removal above, which switches the behaviour handler off but leaves the
    // entry in the map.
    const auto existing = _behaviourHandlers.find(unit);
    if (existing != _behaviourHandlers.end()) {
        // Inside the unit's own event: the delivery runs on a copy of its
        // handlers, so taking ours off here is safe.
        unit->OnUnitDestroyed() -= existing->second.destroyed;
        _behaviourHandlers.erase(existing);
    }
}

// Takes the unit out under its old behaviour and adds it under the current one. With 3 enemy ships
// and 1 friendly, charming one publishes 2 enemy ships, then 2 friendly units. Both calls pass
// false for a fresh spawn, so no spawn or despawn event is raised. The first call takes the
// behaviour handler off and the second puts it back.
void UnitsContainer::OnUnitBehaviourChanged(CoreGameUnit* unit, UnitBehaviour previous) {
    UpdateContainer(unit, previous, false, false);
    UpdateContainer(unit, true, false);
}

// Clears everything without despawn events for the single units; listeners learn of it through the
// counts alone.
void UnitsContainer::RemoveAllUnits() {
    _friendlyShips.Clear();
    _enemyShips.Clear();
    _enemyPlanes.Clear();
    _enemyUnits.Clear();
    _allUnits.Clear();
    _allSpawnedUnits.Clear();
    _enemyShipsUniqueTypes.clear();
    _totalEnemyShipCount.SetValue(0);
    _totalEnemyPlaneCount.SetValue(0);
    _totalFriendlyUnitCount.SetValue(0);
    // The units are being destroyed with the level; their events go with
    // them, so only the bookkeeping of live ones is taken off.
    UnhookAll();
}

IUnitsContainer::UnitList UnitsContainer::ReturnUnits(const Predicate& predicate) const {
    UnitList units;
    // Reserves for the case that every unit matches, so the list does not grow while it is filled.
    units.reserve(static_cast<size_t>(std::max(0, TotalUnits())));
    for (CoreGameUnit* unit : _allUnits.Items()) {
        // An empty predicate accepts every unit; testing it first also avoids calling an empty
        // function, which would throw.
        if (!predicate || predicate(unit)) {
            units.push_back(unit);
        }
    }
    return units;
}

// Fills the caller's buffer and returns how many slots were written; slots past that keep their
// old content. With 4 slots and 10 matching units, the first 4 in order of adding are written and
// 4 is returned.
int UnitsContainer::ReturnUnitsNonAlloc(std::span<CoreGameUnit*> buffer, const Predicate& predicate) const {
    if (buffer.empty()) {
        return 0;
    }
    const size_t cap = std::min(buffer.size(), static_cast<size_t>(std::max(0, TotalUnits())));
    size_t written = 0;
    for (CoreGameUnit* unit : _allUnits.Items()) {
        if (written >= cap) {
            break;
        }
        if (!predicate || predicate(unit)) {
            buffer[written++] = unit;
        }
    }
    return static_cast<int>(written);
}

// Looks at enemy units only, so a friendly unit of a listed type does not count; an empty list of
// types gives false.
bool UnitsContainer::HasUnits(std::span<const ::Game::UnitType> unitTypes) const {
    return std::any_of(_enemyUnits.Items().begin(), _enemyUnits.Items().end(), [unitTypes](CoreGameUnit* unit) {
        return std::find(unitTypes.begin(), unitTypes.end(), unit->UnitType()) != unitTypes.end();
    });
}

std::string UnitsContainer::GetNavalEnemiesNames() const {
    std::string names;
    for (const std::string& name : _enemyShipsUniqueTypes) {
        // The comma goes in front of every name but the first, so two types give "A,B" with none
        // at the end.
        if (!names.empty()) {
            names += ",";
        }
        names += name;
    }
    return names;
}

// Searches enemy units only and returns them in the order they were added; the list is empty when
// none match.
IUnitsContainer::UnitList UnitsContainer::GetUnitsOfType(::Game::UnitType unitType) const {
    UnitList units;
    for (CoreGameUnit* unit : _enemyUnits.Items()) {
        if (unit->UnitType() == unitType) {
            units.push_back(unit);
        }
    }
    return units;
}

} // namespace Game::Units
