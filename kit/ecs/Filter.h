#pragma once

#include <cstddef>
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
// - an entity that enters the filter during the loop is not visited in that
//   loop, it is in the next one;
// - each entity is visited at most once per loop, even if it leaves and
//   enters again inside it.
// Deleting the current entity is fine; its components are gone afterwards,
// so read what you need first. Nested loops over one filter follow the same
// rules. The world must not be destroyed inside a loop over one of its
// filters.
class Filter {
public:
    struct Sentinel {};

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        explicit Iterator(Filter* filter);
        Iterator(const Iterator& other);
        Iterator& operator=(const Iterator& other);
        ~Iterator();

        int operator*() const { return _filter->_dense[_index]; }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        bool operator==(Sentinel) const { return _index >= _end; }

    private:
        void Skip() {
            while (_index < _end && _filter->_dense[_index] < 0) {
                ++_index;
            }
        }
        Filter* _filter;
        size_t _index = 0;
        size_t _end = 0;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    Iterator begin();
    Sentinel end() const { return {}; }

    int GetEntitiesCount() const { return _count; }
    World& GetWorld() const { return _world; }
    bool Contains(int entity) const {
        return static_cast<size_t>(entity) < _sparse.size() && _sparse[static_cast<size_t>(entity)] != 0;
    }

private:
    friend class World;
    Filter(World& world, std::vector<int> include, std::vector<int> exclude);

    void AddEntity(int entity);
    void RemoveEntity(int entity);
    void Compact();

    World& _world;
    std::vector<int> _include;
    std::vector<int> _exclude;
    std::vector<int> _dense;  // entity ids in order; -1 marks a hole left by a removal
    std::vector<int> _sparse; // 1 + position in _dense, 0 when absent
    int _count = 0;
    int _holes = 0;
    int _locks = 0;
};

} // namespace kit::ecs
