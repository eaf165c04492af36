#pragma once

#include <memory>
#include <vector>

#include "kit/ecs/Filter.h"
#include "kit/ecs/Group.h"
#include "kit/ecs/Pool.h"

namespace kit::ecs {

class World;

// An entity id together with the generation it had when it was packed. Hold
// this, not the bare id, for anything that may outlive the entity: ids are
// recycled, and only the generation tells a new entity from the one that was
// deleted. A default PackedEntity names nothing.
struct PackedEntity {
    int Id = 0;
    int Gen = 0;

    // The id, when the entity is still the one that was packed.
    bool Unpack(const World& world, int& entity) const;
    bool operator==(const PackedEntity&) const = default;
};

namespace detail {
int NextComponentTypeId();
template <typename T>
int ComponentTypeId() {
    static const int id = NextComponentTypeId();
    return id;
}
} // namespace detail

// Builds a filter's mask: world.Filter<A>().Inc<B>().Exc<C>().End().
class FilterMask {
public:
    template <typename T>
    FilterMask& Inc();
    template <typename T>
    FilterMask& Exc();
    // The world's filter for this mask, created on first request.
    ecs::Filter& End();

private:
    friend class World;
    explicit FilterMask(World& world) : _world(&world) {}

    World* _world;
    std::vector<int> _include;
    std::vector<int> _exclude;
};

// One battle's entities and components. Entities are ints; each id carries a
// generation that grows when the entity is deleted, so a stale PackedEntity
// fails to unpack instead of naming whoever got the recycled id. Deleted ids
// are reused newest first.
//
// An entity lives until DelEntity (or the world's end), also when it has no
// components left; such an entity matches no filter. A world holds at most
// kMaxEntities ids; past that NewEntity logs an error and returns -1, an id
// that every operation refuses.
//
// Misuse logs one error and changes nothing: deleting a dead entity, packing a
// dead entity (the result names nothing), a filter mask that includes and
// excludes the same component (the filter stays empty).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    int NewEntity();
    void DelEntity(int entity);
    bool IsEntityAlive(int entity) const {
        return static_cast<size_t>(entity) < _entities.size() && _entities[static_cast<size_t>(entity)].Alive;
    }
    // The entity's current generation; 0 for an id never handed out.
    int GetEntityGen(int entity) const;
    int GetComponentsCount(int entity) const;
    int GetEntitiesCount() const { return _aliveCount; }

    PackedEntity PackEntity(int entity) const;

    template <typename T>
    Pool<T>& GetPool() {
        const size_t type = static_cast<size_t>(detail::ComponentTypeId<T>());
        if (type < _poolByType.size() && _poolByType[type] >= 0) {
            return static_cast<Pool<T>&>(*_pools[static_cast<size_t>(_poolByType[type])]);
        }
        auto* pool = new Pool<T>(*this, static_cast<int>(_pools.size()));
        RegisterPool(type, std::unique_ptr<PoolBase>(pool));
        return *pool;
    }

    template <typename T>
    FilterMask Filter() {
        FilterMask mask(*this);
        mask.Inc<T>();
        return mask;
    }

    // The world's group of these component types, made on first request.
    template <typename... Ts>
    ecs::Group<Ts...>& GetGroup() {
        const int key = detail::ComponentTypeId<ecs::Group<Ts...>>();
        for (const GroupEntry& entry : _groups) {
            if (entry.Key == key) {
                return static_cast<ecs::Group<Ts...>&>(*entry.Group);
            }
        }
        auto* group = new ecs::Group<Ts...>();
        _groups.push_back(GroupEntry{key, std::unique_ptr<GroupBase>(group)});
        return *group;
    }

    int GetPoolsCount() const { return static_cast<int>(_pools.size()); }
    int GetFiltersCount() const { return static_cast<int>(_filters.size()); }

private:
    friend class PoolBase;
    friend class FilterMask;
    friend class Systems;

    struct EntityData {
        int Gen = 0;
        int Components = 0;
        bool Alive = false;
    };

    void RegisterPool(size_t type, std::unique_ptr<PoolBase> pool);
    ecs::Filter& GetFilter(std::vector<int> include, std::vector<int> exclude);
    bool Matches(const ecs::Filter& filter, int entity) const;
    void OnAdded(PoolBase& pool, int entity);
    void OnRemoved(PoolBase& pool, int entity);
    std::weak_ptr<const int> LifeToken() const { return _life; }

    std::vector<EntityData> _entities;
    std::vector<int> _recycled;
    int _aliveCount = 0;
    std::vector<std::unique_ptr<PoolBase>> _pools;
    std::vector<int> _poolByType;
    std::vector<std::unique_ptr<ecs::Filter>> _filters;
    struct GroupEntry {
        int Key;
        std::unique_ptr<GroupBase> Group;
    };
    std::vector<GroupEntry> _groups;
    std::shared_ptr<const int> _life;
};

inline bool PackedEntity::Unpack(const World& world, int& entity) const {
    if (Gen == 0 || !world.IsEntityAlive(Id) || world.GetEntityGen(Id) != Gen) {
        return false;
    }
    entity = Id;
    return true;
}

template <typename T>
FilterMask& FilterMask::Inc() {
    _include.push_back(_world->GetPool<T>().GetId());
    return *this;
}

template <typename T>
FilterMask& FilterMask::Exc() {
    _exclude.push_back(_world->GetPool<T>().GetId());
    return *this;
}

} // namespace kit::ecs
