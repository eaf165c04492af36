#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kit::ecs {

class World;

// The entities that have every included component and none of the excluded
// ones. A world keeps one filter per mask, so every system that asks for the
// same mask walks the same list.
//
// Iteration order: the order in which entities entered the filter. Entities
// present when the filter was created come first, by ascending id. An entity
// that leaves and enters again (a component removed and added back, or a
// recycled id) moves to the end.
//
// Changing the world while iterating a filter is allowed:
// - an entity that leaves the filter (component added or removed, entity
//   deleted) before the loop reaches it is not visited;
// - an entity that enters the filter while a loop over it runs is not visited
//   by that loop (nor by a nested loop over the same filter); the first loop
//   to start after every running one has ended sees it;
// - each entity is visited at most once per loop, even if it leaves and
//   enters again inside it.
// Deleting the current entity is fine; its components are gone afterwards,
// so read what you need first. Breaking out of a loop ends it. The world must
// not be destroyed inside a loop over one of its filters.
class Filter {
public:
    struct Sentinel {};

    // Holds the filter's positions still for as long as it lives: entries that
    // leave become holes it skips, entries that join wait in a side list.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        explicit Iterator(Filter* filter)
            : _filter(filter), _at(filter->_dense.data()), _end(filter->_dense.data() + filter->_dense.size()) {
            ++_filter->_locks;
            Skip();
        }
        Iterator(const Iterator& other) : _filter(other._filter), _at(other._at), _end(other._end) {
            ++_filter->_locks;
        }
        Iterator& operator=(const Iterator& other) {
            if (this != &other) {
                ++other._filter->_locks;
                _filter->Unlock();
                _filter = other._filter;
                _at = other._at;
                _end = other._end;
            }
            return *this;
        }
        ~Iterator() { _filter->Unlock(); }

        int operator*() const { return *_at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        bool operator==(Sentinel) const { return _at == _end; }

    private:
        void Skip() {
            while (_at != _end && *_at < 0) {
                ++_at;
            }
        }
        Filter* _filter;
        const int* _at;
        const int* _end;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    Iterator begin() {
        if (_locks == 0 && _holes > 0) {
            Compact();
        }
        return Iterator(this);
    }
    Sentinel end() const { return {}; }

    int GetEntitiesCount() const { return _count; }
    World& GetWorld() const { return _world; }
    bool Contains(int entity) const {
        return static_cast<size_t>(entity) < _sparse.size() && _sparse[static_cast<size_t>(entity)] != 0;
    }
    // How many times an entity has left the filter (a deleted entity leaves
    // it too): while this stays the same, every entity seen in it is still
    // there, under the same generation.
    uint64_t RemovalCount() const { return _removals; }

private:
    friend class World;
    Filter(World& world, std::vector<int> include, std::vector<int> exclude);

    void AddEntity(int entity);
    void RemoveEntity(int entity);
    void Compact();
    void Unlock() {
        if (--_locks == 0 && !_pending.empty()) {
            MergePending();
        }
    }
    void MergePending();

    World& _world;
    std::vector<int> _include;
    std::vector<int> _exclude;
    std::vector<int> _dense;   // entity ids in order; -1 marks a hole left by a removal
    std::vector<int> _pending; // entries that joined during a loop, in order; -1 for a hole
    std::vector<int> _sparse;  // 1 + position in _dense, -(1 + position in _pending), 0 when absent
    int _count = 0;
    uint64_t _removals = 0;
    int _holes = 0;
    int _locks = 0;
};

} // namespace kit::ecs
