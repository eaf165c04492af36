/*
 * Keeps entities as slots in one vector, where the index is the id, and keeps filters in step with
 * the components those entities have. Deleting an entity empties its pools, tells the groups, then
 * raises the generation and frees the id. A new filter is filled by one scan; after that OnAdded
 * and OnRemoved update just the filters listed on the changed pool. Filters look pools up by
 * index, so a pool's id must equal its place in _pools.
 */
#include "kit/ecs/World.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>

#include "kit/core/Log.h"

namespace kit::ecs {

// Ids are shared by the whole process, not kept per world; the atomic counter keeps them distinct
// when several threads ask at once.
int detail::NextComponentTypeId() {
    static std::atomic<int> next{0};
    return next++;
}

// Only the token's lifetime matters, not its value: weak pointers from LifeToken expire with the
// world.
World::World() : _life(std::make_shared<const int>(0)) {}

World::~World() = default;

int World::NewEntity() {
    int entity;
    if (!_recycled.empty()) {
        entity = _recycled.back();
        _recycled.pop_back();
    } else {
        // Reached only when no id waits for reuse, so a full world can still create an entity
        // after a deletion.
        if (_entities.size() >= static_cast<size_t>(kMaxEntities)) {
            Log::Error("ECS: a world holds at most " + std::to_string(kMaxEntities) + " entities; none created");
            return -1;
        }
        entity = static_cast<int>(_entities.size());
        // A new slot starts at generation 1, because 0 marks a handle that names nothing.
        _entities.push_back(EntityData{1, 0, false});
    }
    EntityData& data = _entities[static_cast<size_t>(entity)];
    data.Alive = true;
    data.Components = 0;
    ++_aliveCount;
    return entity;
}

void World::DelEntity(int entity) {
    if (!IsEntityAlive(entity)) {
        Log::Error("ECS: cannot delete entity " + std::to_string(entity) + ", it is not alive");
        return;
    }
    EntityData& data = _entities[static_cast<size_t>(entity)];
    // Dead first, so that removing its components one by one never makes it
    // match an excluding filter on the way out.
    data.Alive = false;
    // OnRemoved lowers the count, so the loop ends at the last component: with components in pools
    // 0 and 3 of 10, pools 4 to 9 are not visited.
    for (auto& pool : _pools) {
        if (data.Components == 0) {
            break;
        }
        pool->Del(entity);
    }
    for (GroupEntry& entry : _groups) {
        entry.Group->OnEntityDeleted(entity);
    }
    // Wraps to 1, skipping 0, which Unpack always refuses; the test also avoids signed overflow.
    data.Gen = data.Gen == std::numeric_limits<int>::max() ? 1 : data.Gen + 1;
    _recycled.push_back(entity);
    --_aliveCount;
}

int World::GetEntityGen(int entity) const {
    // A negative id becomes a huge size_t in the cast and fails the same range check.
    return static_cast<size_t>(entity) < _entities.size() ? _entities[static_cast<size_t>(entity)].Gen : 0;
}

int World::GetComponentsCount(int entity) const {
    return IsEntityAlive(entity) ? _entities[static_cast<size_t>(entity)].Components : 0;
}

PackedEntity World::PackEntity(int entity) const {
    if (!IsEntityAlive(entity)) {
        Log::Error("ECS: cannot pack entity " + std::to_string(entity) + ", it is not alive");
        return PackedEntity{entity, 0};
    }
    return PackedEntity{entity, _entities[static_cast<size_t>(entity)].Gen};
}

void World::RegisterPool(size_t type, std::unique_ptr<PoolBase> pool) {
    // Type ids may skip numbers in this world, so gaps hold -1. A first pool of type 5 makes a
    // table of six entries, with 0 in the last.
    if (type >= _poolByType.size()) {
        _poolByType.resize(type + 1, -1);
    }
    _poolByType[type] = static_cast<int>(_pools.size());
    _pools.push_back(std::move(pool));
}

ecs::Filter& World::GetFilter(std::vector<int> include, std::vector<int> exclude) {
    auto normalise = [](std::vector<int>& ids) {
        std::sort(ids.begin(), ids.end());
        const bool duplicates = std::adjacent_find(ids.begin(), ids.end()) != ids.end();
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return duplicates;
    };
    // Sorted, unique lists let masks naming the same components in another order share a filter.
    // The single | makes both calls run; || could leave exclude unsorted.
    const bool duplicates = normalise(include) | normalise(exclude);
    for (auto& filter : _filters) {
        if (filter->_include == include && filter->_exclude == exclude) {
            return *filter;
        }
    }
    // Comes after the lookup, so asking again for the same contradictory mask logs nothing more.
    std::vector<int> overlap;
    std::set_intersection(include.begin(), include.end(), exclude.begin(), exclude.end(), std::back_inserter(overlap));
    if (duplicates || !overlap.empty()) {
        std::string names;
        for (int id : overlap) {
            names += (names.empty() ? "" : ", ") + _pools[static_cast<size_t>(id)]->GetTypeName();
        }
        Log::Error(overlap.empty() ? std::string("ECS: filter mask names a component twice")
                                   : "ECS: filter mask both includes and excludes " + names + "; it matches nothing");
    }

    auto created = std::unique_ptr<ecs::Filter>(new ecs::Filter(*this, std::move(include), std::move(exclude)));
    ecs::Filter& filter = *created;
    _filters.push_back(std::move(created));
    for (int id : filter._include) {
        _pools[static_cast<size_t>(id)]->_includedBy.push_back(&filter);
    }
    for (int id : filter._exclude) {
        _pools[static_cast<size_t>(id)]->_excludedBy.push_back(&filter);
    }
    // Entities made before the filter are picked up here, since their earlier additions could not
    // reach it.
    if (!filter._include.empty()) {
        for (size_t entity = 0; entity < _entities.size(); ++entity) {
            if (Matches(filter, static_cast<int>(entity))) {
                filter.AddEntity(static_cast<int>(entity));
            }
        }
    }
    return filter;
}

bool World::Matches(const ecs::Filter& filter, int entity) const {
    if (!IsEntityAlive(entity) || filter._include.empty()) {
        return false;
    }
    for (int id : filter._include) {
        if (!_pools[static_cast<size_t>(id)]->Has(entity)) {
            return false;
        }
    }
    for (int id : filter._exclude) {
        if (_pools[static_cast<size_t>(id)]->Has(entity)) {
            return false;
        }
    }
    return true;
}

// The pool must already report the entity as present, because Matches asks it again. Gaining a
// component can only bring the entity into including filters and out of excluding ones.
void World::OnAdded(PoolBase& pool, int entity) {
    ++_entities[static_cast<size_t>(entity)].Components;
    for (ecs::Filter* filter : pool._includedBy) {
        if (Matches(*filter, entity)) {
            filter->AddEntity(entity);
        }
    }
    for (ecs::Filter* filter : pool._excludedBy) {
        filter->RemoveEntity(entity);
    }
}

// The mirror of OnAdded: the pool must already report the component gone. Removing B from an
// entity with A and B adds it to a filter for A without B.
void World::OnRemoved(PoolBase& pool, int entity) {
    --_entities[static_cast<size_t>(entity)].Components;
    for (ecs::Filter* filter : pool._includedBy) {
        filter->RemoveEntity(entity);
    }
    for (ecs::Filter* filter : pool._excludedBy) {
        if (Matches(*filter, entity)) {
            filter->AddEntity(entity);
        }
    }
}

ecs::Filter& FilterMask::End() {
    // Both lists are moved out, so a mask is good for one End call.
    return _world->GetFilter(std::move(_include), std::move(_exclude));
}

} // namespace kit::ecs
