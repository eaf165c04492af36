#include "kit/ecs/Filter.h"

#include <utility>

namespace kit::ecs {

namespace {
// Below this many holes a removal outside a loop leaves its hole for the next
// loop to squeeze out; above it, and past half the list, it compacts at once.
constexpr int kCompactThreshold = 64;
} // namespace

Filter::Filter(World& world, std::vector<int> include, std::vector<int> exclude)
    : _world(world), _include(std::move(include)), _exclude(std::move(exclude)) {}

void Filter::AddEntity(int entity) {
    if (Contains(entity)) {
        return;
    }
    const size_t index = static_cast<size_t>(entity);
    if (index >= _sparse.size()) {
        _sparse.resize(index + 1, 0);
    }
    if (_locks > 0) {
        // Appending to _dense could move it under a running loop.
        _pending.push_back(entity);
        _sparse[index] = -static_cast<int>(_pending.size());
    } else {
        _dense.push_back(entity);
        _sparse[index] = static_cast<int>(_dense.size());
    }
    ++_count;
}

void Filter::RemoveEntity(int entity) {
    if (!Contains(entity)) {
        return;
    }
    const int position = _sparse[static_cast<size_t>(entity)];
    _sparse[static_cast<size_t>(entity)] = 0;
    --_count;
    ++_removals;
    if (position < 0) {
        _pending[static_cast<size_t>(-position - 1)] = -1;
        return;
    }
    const size_t slot = static_cast<size_t>(position - 1);
    if (_locks == 0 && slot + 1 == _dense.size()) {
        _dense.pop_back();
        return;
    }
    // Inside a loop the positions must not move; a hole keeps them and is skipped.
    _dense[slot] = -1;
    ++_holes;
    if (_locks == 0 && _holes > kCompactThreshold && static_cast<size_t>(_holes) * 2 > _dense.size()) {
        Compact();
    }
}

void Filter::MergePending() {
    for (int entity : _pending) {
        if (entity >= 0) {
            _dense.push_back(entity);
            _sparse[static_cast<size_t>(entity)] = static_cast<int>(_dense.size());
        }
    }
    _pending.clear();
}

void Filter::Compact() {
    size_t write = 0;
    for (size_t read = 0; read < _dense.size(); ++read) {
        const int entity = _dense[read];
        if (entity < 0) {
            continue;
        }
        _dense[write] = entity;
        _sparse[static_cast<size_t>(entity)] = static_cast<int>(write + 1);
        ++write;
    }
    _dense.resize(write);
    _holes = 0;
}

} // namespace kit::ecs
