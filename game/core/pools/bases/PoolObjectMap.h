#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kit/dotnet/Dictionary.h"

namespace PoolingSystem::source::Bases {

// Object addresses are aligned, so their low bits are all alike and would
// pile every key into a few buckets; mix them first.
struct PoolKeyHash {
    size_t operator()(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<size_t>(key);
    }
};

// An insertion-ordered map from an object's key to a value, as the pools keep
// their idle and busy objects: O(1) add, remove, first and last. Slots are
// linked in order and reused after removal, so a pool at its working size
// allocates nothing per hand-out.
template <class V> class PoolObjectMap {
public:
    size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    bool Contains(uint64_t key) const { return _index.ContainsKey(key); }
    void Reserve(size_t capacity) { _slots.reserve(capacity); }

    // The key must not be present.
    void PushBack(uint64_t key, V value) {
        int slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<int>(_slots.size());
            _slots.emplace_back();
        }
        Slot& s = _slots[static_cast<size_t>(slot)];
        s.key = key;
        s.value = std::move(value);
        s.prev = _tail;
        s.next = -1;
        if (_tail >= 0) {
            _slots[static_cast<size_t>(_tail)].next = slot;
        } else {
            _head = slot;
        }
        _tail = slot;
        _index.Add(key, slot);
        ++_count;
    }

    V* Find(uint64_t key) {
        const int* slot = _index.Find(key);
        return slot ? &_slots[static_cast<size_t>(*slot)].value : nullptr;
    }

    // Moves the value out into `out` when given; false when the key is absent.
    bool Remove(uint64_t key, V* out = nullptr) {
        const int* found = _index.Find(key);
        if (!found) {
            return false;
        }
        const int slot = *found;
        _index.Remove(key);
        Slot& s = _slots[static_cast<size_t>(slot)];
        if (s.prev >= 0) {
            _slots[static_cast<size_t>(s.prev)].next = s.next;
        } else {
            _head = s.next;
        }
        if (s.next >= 0) {
            _slots[static_cast<size_t>(s.next)].prev = s.prev;
        } else {
            _tail = s.prev;
        }
        if (out) {
            *out = std::move(s.value);
        }
        // Drop the reference now: a removed object must not be kept alive here.
        s.value = V{};
        _free.push_back(slot);
        --_count;
        return true;
    }

    uint64_t FrontKey() const { return _slots[static_cast<size_t>(_head)].key; }
    uint64_t BackKey() const { return _slots[static_cast<size_t>(_tail)].key; }
    const V& Front() const { return _slots[static_cast<size_t>(_head)].value; }
    const V& Back() const { return _slots[static_cast<size_t>(_tail)].value; }

    // Front to back.
    template <class F> void ForEach(F&& f) const {
        for (int slot = _head; slot >= 0; slot = _slots[static_cast<size_t>(slot)].next) {
            const Slot& s = _slots[static_cast<size_t>(slot)];
            f(s.key, s.value);
        }
    }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.Clear();
        _head = -1;
        _tail = -1;
        _count = 0;
    }

private:
    struct Slot {
        uint64_t key = 0;
        V value{};
        int prev = -1;
        int next = -1;
    };

    std::vector<Slot> _slots;
    std::vector<int> _free;
    kit::Dictionary<uint64_t, int, PoolKeyHash> _index;
    int _head = -1;
    int _tail = -1;
    size_t _count = 0;
};

} // namespace PoolingSystem::source::Bases
