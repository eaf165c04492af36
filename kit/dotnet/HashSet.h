#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

#include "kit/dotnet/Dictionary.h"

namespace kit {

// A set with the runtime's HashSet iteration order: the slot order of
// Dictionary (insertion order until something is removed; a removed slot is
// refilled by the next insertion), except that a set emptied by removals
// starts again from its first slot. Same rules for changes during iteration.
template <typename T, typename THash = std::hash<T>, typename TEqual = std::equal_to<T>>
class HashSet {
    struct Nothing {};
    using Map = Dictionary<T, Nothing, THash, TEqual>;

public:
    template <typename MapIterator>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        explicit Iterator(MapIterator inner) : _inner(inner) {}
        const T& operator*() const { return (*_inner).Key; }
        Iterator& operator++() {
            ++_inner;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _inner == other._inner; }

    private:
        MapIterator _inner;
    };

    HashSet() = default;
    explicit HashSet(size_t capacity) : _map(capacity) {}

    size_t Count() const { return _map.Count(); }
    bool Empty() const { return _map.Empty(); }
    // False when the item was already there.
    bool Add(const T& item) {
        // Unlike the dictionary, the runtime's set forgets its freed slots
        // once its last item is removed, so adding after emptying it starts
        // again at the first slot (add a, b, c, remove all, add d, e, f
        // iterates d, e, f). Forgetting them here, at the next insertion,
        // gives the same order without disturbing an iteration that removes.
        if (_map.Empty()) {
            _map.Clear();
        }
        return _map.TryAdd(item, Nothing{});
    }
    bool Contains(const T& item) const { return _map.ContainsKey(item); }
    bool Remove(const T& item) { return _map.Remove(item); }
    void Clear() { _map.Clear(); }

    auto begin() const { return Iterator<decltype(std::declval<const Map&>().begin())>(_map.begin()); }
    auto end() const { return Iterator<decltype(std::declval<const Map&>().end())>(_map.end()); }

private:
    Map _map;
};

} // namespace kit
