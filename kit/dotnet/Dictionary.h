#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kit {

// A hash map that iterates like the runtime's Dictionary, because game code
// walks maps whose order is observable (a path search takes the first of
// equal entries in iteration order; analytics texts list a map in order).
//
// Entries live in a slot array. A new entry takes the most recently freed
// slot when there is one, otherwise the slot after the highest one used;
// iteration visits occupied slots in ascending order. So with no removals the
// order is insertion order, and after a removal the next insertion fills the
// hole: add a, b, c, remove b, add d iterates a, d, c. Clear() forgets the
// freed slots as well.
//
// While iterating, Remove (of the current entry or any other) is allowed and a
// removed entry is not visited; an insertion ends the iteration with
// std::logic_error at the next step, as the runtime's enumerator does.
// Pointers and references to values stay valid until the next insertion; a
// removed entry is cleared at once (its key and value release what they hold),
// so copy what you need from an entry before removing it.
template <typename TKey, typename TValue, typename THash = std::hash<TKey>, typename TEqual = std::equal_to<TKey>>
class Dictionary {
public:
    struct Entry {
        TKey Key;
        TValue Value;
    };

private:
    struct Slot {
        int32_t next = -1;    // chain within a bucket; kFree marks a free slot
        int32_t nextFree = -1; // free-list link while free
        uint32_t hash = 0;
        Entry entry;
    };
    static constexpr int32_t kFree = -2;

public:
    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;

    public:
        using Reference = std::conditional_t<Const, const Entry&, Entry&>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Entry*, Entry*>;
        using reference = Reference;

        Iterator(Owner* owner, int32_t index) : _owner(owner), _index(index), _version(owner->_version) { Skip(); }
        Reference operator*() const { return _owner->_slots[static_cast<size_t>(_index)].entry; }
        auto* operator->() const { return &_owner->_slots[static_cast<size_t>(_index)].entry; }
        Iterator& operator++() {
            if (_version != _owner->_version) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute.");
            }
            ++_index;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void Skip() {
            while (_index < _owner->_count && _owner->_slots[static_cast<size_t>(_index)].next == kFree) {
                ++_index;
            }
        }
        Owner* _owner;
        int32_t _index;
        uint64_t _version;
    };

    Dictionary() = default;
    explicit Dictionary(size_t capacity) { _slots.reserve(capacity); }

    size_t Count() const { return static_cast<size_t>(_count - _freeCount); }
    bool Empty() const { return Count() == 0; }

    // Adds a new key; an existing key is an error, as in the runtime.
    void Add(const TKey& key, TValue value) {
        if (!TryAdd(key, std::move(value))) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }
    bool TryAdd(const TKey& key, TValue value) {
        const uint32_t hash = Hash(key);
        if (FindSlot(key, hash) >= 0) {
            return false;
        }
        Insert(key, hash, std::move(value));
        return true;
    }
    // The indexer's setter: adds or replaces.
    void Set(const TKey& key, TValue value) {
        const uint32_t hash = Hash(key);
        const int32_t slot = FindSlot(key, hash);
        if (slot >= 0) {
            _slots[static_cast<size_t>(slot)].entry.Value = std::move(value);
            return;
        }
        Insert(key, hash, std::move(value));
    }
    // The value of the key, added with a default value when missing.
    TValue& GetOrAdd(const TKey& key) {
        const uint32_t hash = Hash(key);
        int32_t slot = FindSlot(key, hash);
        if (slot < 0) {
            slot = Insert(key, hash, TValue{});
        }
        return _slots[static_cast<size_t>(slot)].entry.Value;
    }

    TValue* Find(const TKey& key) {
        const int32_t slot = FindSlot(key, Hash(key));
        return slot >= 0 ? &_slots[static_cast<size_t>(slot)].entry.Value : nullptr;
    }
    const TValue* Find(const TKey& key) const {
        const int32_t slot = FindSlot(key, Hash(key));
        return slot >= 0 ? &_slots[static_cast<size_t>(slot)].entry.Value : nullptr;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found == nullptr) {
            return false;
        }
        value = *found;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return FindSlot(key, Hash(key)) >= 0; }
    // The indexer's getter: a missing key is an error, as in the runtime.
    TValue& At(const TKey& key) {
        TValue* found = Find(key);
        if (found == nullptr) {
            throw std::out_of_range("The given key was not present in the dictionary.");
        }
        return *found;
    }
    const TValue& At(const TKey& key) const { return const_cast<Dictionary*>(this)->At(key); }

    bool Remove(const TKey& key) {
        if (_buckets.empty()) {
            return false;
        }
        const uint32_t hash = Hash(key);
        int32_t* link = &_buckets[BucketOf(hash)];
        while (*link >= 0) {
            Slot& slot = _slots[static_cast<size_t>(*link)];
            if (slot.hash == hash && _equal(slot.entry.Key, key)) {
                const int32_t index = *link;
                *link = slot.next;
                slot.next = kFree;
                slot.nextFree = _freeList;
                slot.entry = Entry{TKey{}, TValue{}};
                _freeList = index;
                ++_freeCount;
                return true;
            }
            link = &slot.next;
        }
        return false;
    }

    void Clear() {
        _slots.clear();
        std::fill(_buckets.begin(), _buckets.end(), -1);
        _count = 0;
        _freeList = -1;
        _freeCount = 0;
        ++_version;
    }

    Iterator<false> begin() { return Iterator<false>(this, 0); }
    Iterator<false> end() { return Iterator<false>(this, _count); }
    Iterator<true> begin() const { return Iterator<true>(this, 0); }
    Iterator<true> end() const { return Iterator<true>(this, _count); }

private:
    uint32_t Hash(const TKey& key) const { return static_cast<uint32_t>(_hash(key)); }
    // A 32-bit division: the hash is 32 bits and so is any bucket count, and
    // a look-up costs about one division less than the 64-bit one. The hash is
    // stirred first: the bucket count is a power of two, and keys whose low
    // bits repeat (heap addresses are multiples of 16) would otherwise share a
    // sixteenth of the buckets in chains sixteen long.
    size_t BucketOf(uint32_t hash) const {
        hash ^= hash >> 16;
        hash *= 0x45d9f3bu;
        hash ^= hash >> 16;
        return hash % static_cast<uint32_t>(_buckets.size());
    }

    int32_t FindSlot(const TKey& key, uint32_t hash) const {
        if (_buckets.empty()) {
            return -1;
        }
        for (int32_t i = _buckets[BucketOf(hash)]; i >= 0; i = _slots[static_cast<size_t>(i)].next) {
            const Slot& slot = _slots[static_cast<size_t>(i)];
            if (slot.hash == hash && _equal(slot.entry.Key, key)) {
                return i;
            }
        }
        return -1;
    }

    int32_t Insert(const TKey& key, uint32_t hash, TValue value) {
        int32_t index;
        if (_freeCount > 0) {
            index = _freeList;
            _freeList = _slots[static_cast<size_t>(index)].nextFree;
            --_freeCount;
        } else {
            if (static_cast<size_t>(_count) >= _buckets.size()) {
                Rehash(static_cast<size_t>(_count) * 2);
            }
            index = _count++;
            _slots.emplace_back();
        }
        Slot& slot = _slots[static_cast<size_t>(index)];
        slot.hash = hash;
        slot.entry = Entry{key, std::move(value)};
        const size_t bucket = BucketOf(hash);
        slot.next = _buckets[bucket];
        _buckets[bucket] = index;
        ++_version;
        return index;
    }

    // Buckets only speed up look-ups; the slot order, which is what callers
    // see, does not depend on them.
    void Rehash(size_t size) {
        _buckets.assign(size < 8 ? 8 : size, -1);
        for (int32_t i = 0; i < _count; ++i) {
            Slot& slot = _slots[static_cast<size_t>(i)];
            if (slot.next == kFree) {
                continue;
            }
            const size_t bucket = BucketOf(slot.hash);
            slot.next = _buckets[bucket];
            _buckets[bucket] = i;
        }
    }

    std::vector<Slot> _slots;
    std::vector<int32_t> _buckets;
    int32_t _count = 0;
    int32_t _freeList = -1;
    int32_t _freeCount = 0;
    uint64_t _version = 0;
    THash _hash;
    TEqual _equal;
};

} // namespace kit
