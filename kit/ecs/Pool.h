#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kit::ecs {

class World;
class Filter;

// Entity ids a world hands out, at most. A battle uses a few hundred; the
// bound lets every pool index its pages through a fixed table.
inline constexpr int kMaxEntities = 1 << 20;

// What every component pool shares: which entities have the component, and
// the filters that must hear when that changes. Has() is answered here
// without a virtual call, since systems ask it in their inner loops.
class PoolBase {
public:
    virtual ~PoolBase();
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    bool Has(int entity) const {
        return static_cast<size_t>(entity) < _flags.size() && _flags[static_cast<size_t>(entity)] != 0;
    }
    // Removes the component; nothing happens when the entity does not have it.
    void Del(int entity);

    int GetId() const { return _id; }
    World& GetWorld() const { return _world; }
    // Entities that have the component.
    int GetCount() const { return _count; }
    const std::string& GetTypeName() const { return _typeName; }

protected:
    PoolBase(World& world, int id, const std::type_info& type);

    enum class AddCheck { Proceed, Existing, Refused };
    AddCheck BeginAdd(int entity);
    void EndAdd(int entity);
    void ReportMissing(int entity) const;

    virtual void EnsureSlot(int entity) = 0;
    virtual void ResetSlot(int entity) = 0;

private:
    friend class World;

    World& _world;
    int _id;
    std::string _typeName;
    std::vector<uint8_t> _flags;
    int _count = 0;
    std::vector<Filter*> _includedBy;
    std::vector<Filter*> _excludedBy;
};

// The components of one type in one world. Add, Get and Del work on entity
// ids and hand out references, so systems change components in place.
//
// Components live in pages of 1024 indexed by entity id, found through a fixed
// page table: a reference stays valid until the component is deleted (adding
// other components never moves it), and a deleted component is reset to T{}
// at once, releasing what it held.
//
// Misuse never corrupts another entity: Add on a dead entity logs one error
// and returns a scratch value that belongs to no entity; Add of a component
// the entity already has logs and returns the existing one.
//
// Get is the systems' inner loop, so it checks only where that costs nothing
// a battle frame pays for: a debug build (the one tests run) logs a missing
// component and returns the scratch value; an optimised build (NDEBUG)
// trusts the caller, who found the entity through a filter that includes the
// pool or asked Has() first, and reads the slot straight from its page. A
// slot written by such a stray Get in an optimised build is reset when the
// component is next added, so the mistake never reaches a later component.
template <typename T>
class Pool final : public PoolBase {
public:
    T& Add(int entity) {
        switch (BeginAdd(entity)) {
        case AddCheck::Refused:
            return Scratch();
        case AddCheck::Existing:
            return Slot(entity);
        case AddCheck::Proceed:
            break;
        }
        EnsureSlot(entity);
#ifdef NDEBUG
        Slot(entity) = T{};
#endif
        EndAdd(entity);
        return Slot(entity);
    }

    T& Get(int entity) {
#ifdef NDEBUG
        return Slot(entity);
#else
        if (Has(entity)) [[likely]] {
            return Slot(entity);
        }
        return Missing(entity);
#endif
    }

private:
    friend class World;
    static constexpr int kPageBits = 10;
    static constexpr int kPageSize = 1 << kPageBits;
    static constexpr int kPageCount = kMaxEntities / kPageSize;

    Pool(World& world, int id) : PoolBase(world, id, typeid(T)) {}

    T& Slot(int entity) {
        return _pageTable[static_cast<size_t>(entity) >> kPageBits][static_cast<size_t>(entity) & (kPageSize - 1)];
    }
    T& Scratch() {
        _scratch = T{};
        return _scratch;
    }
    // Out of line and cold, so the loop around a Get stays tight.
    [[gnu::noinline, gnu::cold]] T& Missing(int entity) {
        ReportMissing(entity);
        return Scratch();
    }
    void EnsureSlot(int entity) override {
        T*& page = _pageTable[static_cast<size_t>(entity) >> kPageBits];
        if (page == nullptr) {
            _pages.push_back(std::make_unique<T[]>(kPageSize));
            page = _pages.back().get();
        }
    }
    void ResetSlot(int entity) override { Slot(entity) = T{}; }

    T* _pageTable[kPageCount] = {};
    std::vector<std::unique_ptr<T[]>> _pages;
    T _scratch{};
};

} // namespace kit::ecs
