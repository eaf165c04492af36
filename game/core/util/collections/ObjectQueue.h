#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/util/collections/ValuePresence.h"

namespace Game::Core {

// A fixed list with a cursor that walks forwards and backwards around it
// (the gun and ammunition switches). Every move goes through SetIndex, so
// OnCurrentObjectChanged runs once per move, after Cursor and CurrentObject
// are updated.
//
// The first move happens inside the constructor, where C++ still calls this
// class's (empty) hook, not a derived one: a derived queue that must react to
// the first object does so from its own constructor.
template <class T> class ObjectQueue {
public:
    explicit ObjectQueue(std::vector<T> objects)
        : ObjectList(std::move(objects)), _count(static_cast<int32_t>(ObjectList.size())) {
        if (_count > 0) {
            Next();
        }
    }
    virtual ~ObjectQueue() = default;
    ObjectQueue(const ObjectQueue&) = default;
    ObjectQueue& operator=(const ObjectQueue&) = default;

    // False for an empty (or disposed) queue and for a queue of one object
    // that is already on it.
    bool Next() {
        if (!CanMove()) {
            return false;
        }
        SetIndex((Cursor + 1) % _count);
        return true;
    }
    bool Previous() {
        if (!CanMove()) {
            return false;
        }
        SetIndex(Cursor <= 0 ? _count - 1 : Cursor - 1);
        return true;
    }
    // Moves to the target's first index; false when it is not in the list or
    // already current.
    bool Set(const T& target) {
        auto found = std::find(ObjectList.begin(), ObjectList.end(), target);
        if (found == ObjectList.end()) {
            return false;
        }
        const auto index = static_cast<int32_t>(found - ObjectList.begin());
        if (IsPresent(CurrentObject) && index == Cursor) {
            return false;
        }
        SetIndex(index);
        return true;
    }
    // An index outside the list throws std::out_of_range.
    void SetIndex(int32_t index) {
        CurrentObject = ObjectList.at(static_cast<size_t>(index));
        Cursor = index;
        OnCurrentObjectChanged();
    }
    // True when the index is inside the list and the element there is not empty.
    bool TryGetElementAt(int32_t index, T& element) const {
        if (index < 0 || index >= _count || static_cast<size_t>(index) >= ObjectList.size()) {
            return false;
        }
        element = ObjectList[static_cast<size_t>(index)];
        return IsPresent(element);
    }

    virtual void Dispose() {
        ObjectList.clear();
        CurrentObject = T{};
    }

    const std::vector<T>& Objects() const { return ObjectList; }
    const std::vector<T>& ListAsCollection() const { return ObjectList; }
    int32_t Count() const { return static_cast<int32_t>(ObjectList.size()); }
    auto begin() const { return ObjectList.begin(); }
    auto end() const { return ObjectList.end(); }
    // Copies the objects into `array` from `index` on; too little room throws
    // std::invalid_argument and copies nothing.
    void CopyTo(std::span<T> array, size_t index) const {
        if (index > array.size() || array.size() - index < ObjectList.size()) {
            throw std::invalid_argument("Destination array was not long enough.");
        }
        std::copy(ObjectList.begin(), ObjectList.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    bool IsSynchronized() const { return false; }
    const void* SyncRoot() const { return &ObjectList; }

    std::vector<T> ObjectList;
    int32_t Cursor = -1;
    T CurrentObject{};

protected:
    virtual void OnCurrentObjectChanged() {}

private:
    bool CanMove() const {
        if (ObjectList.empty()) {
            return false;
        }
        return !(_count == 1 && IsPresent(CurrentObject));
    }

    int32_t _count;
};

} // namespace Game::Core
