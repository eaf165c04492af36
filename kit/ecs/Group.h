#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kit::ecs {

class World;

// What a world knows of every group: how to take a deleted entity out.
class GroupBase {
public:
    virtual ~GroupBase() = default;
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;

protected:
    GroupBase() = default;
    // The world's entity is gone; its members go with it.
    virtual void OnEntityDeleted(int entity) = 0;
    static void ReportRefused(const std::string& what);

private:
    friend class World;
};

// Components that are always walked together, kept side by side: the members
// of a group are packed into one array per component type, in the same order,
// so a loop over them reads plain arrays (the layout an owning group of an
// entity-component library gives its types). Get one with
// world.GetGroup<Position, Velocity>(); the world holds one per list of types.
//
// A group is the storage of its components: they live here, not in the
// world's pools, and filters do not see them. Deleting the entity removes its
// members. References into a group hold until the next Add or Del on it (a
// removal moves the last member into the gap, an addition may grow the
// arrays); hold the entity id, not a reference, across those.
//
// Each walks the members in packed order, one walk at a time (a walk inside
// a walk of the same group is refused with a logged error). During a walk:
// adding members is refused (logged, nothing changes); a member removed
// (Del, or its entity deleted) before the walk reaches it is not visited, and
// one removed after its visit leaves when the walk ends. Changing the
// components themselves is always fine.
template <typename... Ts>
class Group final : public GroupBase {
    static_assert(sizeof...(Ts) >= 1, "a group packs at least one component type");

public:
    // Adds every component of the group, default-constructed; an entity that
    // is a member already keeps its components.
    void Add(int entity) {
        if (_walking || entity < 0) {
            ReportRefused(_walking ? "cannot add entity " + std::to_string(entity) + " to a group while it is walked"
                                   : "cannot add entity " + std::to_string(entity) + " to a group");
            return;
        }
        if (Has(entity)) {
            return;
        }
        const auto id = static_cast<size_t>(entity);
        if (id >= _sparse.size()) {
            _sparse.resize(id + 1, kAbsent);
        }
        _sparse[id] = _entities.size();
        _entities.push_back(entity);
        std::apply([](auto&... arrays) { (arrays.emplace_back(), ...); }, _arrays);
    }

    // Room for `count` members, so that filling a group moves no component.
    void Reserve(size_t count) {
        _entities.reserve(count);
        std::apply([count](auto&... arrays) { (arrays.reserve(count), ...); }, _arrays);
    }

    // Removes the entity's members; nothing happens for a non-member.
    void Del(int entity) {
        if (!Has(entity)) {
            return;
        }
        const size_t at = _sparse[static_cast<size_t>(entity)];
        _sparse[static_cast<size_t>(entity)] = kAbsent;
        if (!_walking) {
            RemoveAt(at);
            return;
        }
        // Not yet visited: swapped behind the walk's end, which moves in.
        if (at > *_walkAt && at < *_walkEnd) {
            const size_t last = --*_walkEnd;
            if (at != last) {
                SwapAt(at, last);
            }
            _entities[last] = -1;
        } else {
            _entities[at] = -1;
        }
        ++_leaving;
    }

    bool Has(int entity) const {
        return entity >= 0 && static_cast<size_t>(entity) < _sparse.size() &&
               _sparse[static_cast<size_t>(entity)] != kAbsent;
    }
    // The member's component; the entity must be a member (ask Has first).
    template <typename T>
    T& Get(int entity) {
        return std::get<std::vector<T>>(_arrays)[_sparse[static_cast<size_t>(entity)]];
    }

    int GetCount() const { return static_cast<int>(_entities.size()) - _leaving; }
    // The members in packed order, and each type's components in the same
    // order (outside a walk; inside one, leaving members read -1).
    std::span<const int> Entities() const { return _entities; }
    template <typename T>
    std::span<T> Components() {
        return std::get<std::vector<T>>(_arrays);
    }

    // fn(entity, Ts&...) for every member, in packed order.
    template <typename Fn>
    void Each(Fn&& fn) {
        if (_walking) {
            ReportRefused("cannot walk a group inside a walk of it");
            return;
        }
        _walking = true;
        struct End {
            Group& group;
            ~End() { group.EndWalk(); }
        } finish{*this};
        // The position and the end live in this frame, so the loop keeps
        // them in registers; a removal reaches them through the pointers.
        size_t i = 0;
        size_t end = _entities.size();
        _walkAt = &i;
        _walkEnd = &end;
        const int* entities = _entities.data();
        auto columns = std::apply([](auto&... arrays) { return std::make_tuple(arrays.data()...); }, _arrays);
        for (; i < end; ++i) {
            std::apply([&fn, entities, i](auto*... column) { fn(entities[i], column[i]...); }, columns);
        }
    }

private:
    friend class World;
    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    Group() = default;
    void OnEntityDeleted(int entity) override { Del(entity); }

    void SwapAt(size_t a, size_t b) {
        std::swap(_entities[a], _entities[b]);
        if (_entities[a] >= 0) {
            _sparse[static_cast<size_t>(_entities[a])] = a;
        }
        if (_entities[b] >= 0) {
            _sparse[static_cast<size_t>(_entities[b])] = b;
        }
        std::apply([a, b](auto&... arrays) { (std::swap(arrays[a], arrays[b]), ...); }, _arrays);
    }
    void RemoveAt(size_t at) {
        const size_t last = _entities.size() - 1;
        if (at != last) {
            _entities[at] = _entities[last];
            _sparse[static_cast<size_t>(_entities[at])] = at;
            std::apply([at, last](auto&... arrays) { ((arrays[at] = std::move(arrays[last])), ...); }, _arrays);
        }
        _entities.pop_back();
        std::apply([](auto&... arrays) { (arrays.pop_back(), ...); }, _arrays);
    }
    void EndWalk() {
        _walking = false;
        _walkAt = nullptr;
        _walkEnd = nullptr;
        size_t i = 0;
        while (_leaving > 0 && i < _entities.size()) {
            if (_entities[i] >= 0) {
                ++i;
                continue;
            }
            // What moves in from the end may be leaving too: look again.
            const size_t last = _entities.size() - 1;
            if (i != last) {
                _entities[i] = _entities[last];
                if (_entities[i] >= 0) {
                    _sparse[static_cast<size_t>(_entities[i])] = i;
                }
                std::apply([i, last](auto&... arrays) { ((arrays[i] = std::move(arrays[last])), ...); }, _arrays);
            }
            _entities.pop_back();
            std::apply([](auto&... arrays) { (arrays.pop_back(), ...); }, _arrays);
            --_leaving;
        }
    }

    std::vector<int> _entities; // -1 for a member leaving when the walk ends
    std::vector<size_t> _sparse;
    std::tuple<std::vector<Ts>...> _arrays;
    bool _walking = false;
    size_t* _walkAt = nullptr;  // the running walk's position and end
    size_t* _walkEnd = nullptr;
    int _leaving = 0;
};

} // namespace kit::ecs
