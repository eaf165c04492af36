#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/pools/bases/PoolBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

// Who asked for every live blueprint object: a projectile is owned by its
// Ammo, the Ammo by the gun that fired it, the gun by whoever spawned it, so
// any system can walk from a projectile up to the vehicle or unit behind it.
// Records run from an object's spawned signal to its despawned signal; an
// owner is listed while it owns at least one recorded object. Chains have no
// cycles (nothing is spawned for an object it owns).
//
// An owner's objects alternate between the two ends of its list: one flag,
// shared by all owners, flips on every recorded spawn, so five spawns in a
// row (flag false at first) list as the fifth, third, first, second, fourth.
//
// Spawn times are seconds of the engine's monotonic clock (the loop's real
// time), which the precision-zone mechanic compares with death times of the
// same clock; the calendar clock could step back and make a reused instance
// look older than a death.
class OwnershipHandler final : public kit::IDisposable {
public:
    explicit OwnershipHandler(kit::DiContainer& container);
    // Without a bus the handler keeps no records and listens to nothing.
    explicit OwnershipHandler(kit::SignalBus* signalBus);
    ~OwnershipHandler() override;
    OwnershipHandler(const OwnershipHandler&) = delete;
    OwnershipHandler& operator=(const OwnershipHandler&) = delete;

    // The direct owner; false (and none) for none or an unrecorded object.
    bool TryGetOwner(const OwnerRef& object, OwnerRef& owner) const;
    // Whether `owner` is anywhere up the object's chain, the direct owner
    // included.
    bool IsOwnedBy(const OwnerRef& object, const OwnerRef& owner) const;
    // The top of the chain; false when the object has no owner.
    bool TryGetRootOwner(const OwnerRef& object, OwnerRef& owner) const;
    // The nearest owner up the chain that is a live engine object of class
    // T, the direct owner first.
    template <class T> bool TryGetOwnerOfType(const OwnerRef& object, T*& owner) const {
        owner = nullptr;
        for (const OwnerRef* link = FindOwner(object); link != nullptr; link = FindOwner(*link)) {
            if (T* typed = link->template As<T>()) {
                owner = typed;
                return true;
            }
        }
        return false;
    }
    // The root owner as kept in the records (valid until the next record
    // changes), or null: the stat system's read, which copies nothing.
    const OwnerRef* FindRootOwner(const OwnerRef& object) const;

    std::vector<OwnerRef> ReturnOwners() const;
    std::vector<IBlueprintObject*> ReturnActiveObjects() const;
    // In list order; empty for an owner without objects.
    std::vector<IBlueprintObject*> ReturnObjectsOwnedBy(const OwnerRef& owner) const;
    // The same sequences into the caller's buffer, from its first slot until
    // the sequence ends or the buffer is full; how many were copied. Slots
    // behind them keep what they held.
    int ReturnOwnersNonAlloc(std::span<OwnerRef> owners) const;
    int ReturnActiveObjectsNonAlloc(std::span<IBlueprintObject*> objectBuffer) const;
    int ReturnObjectsOwnedByNonAlloc(const OwnerRef& owner, std::span<IBlueprintObject*> objectBuffer) const;

    // When the object was recorded, in seconds of the engine's real time.
    bool TryGetSpawnTime(const OwnerRef& object, double& spawnTime) const;

    int ActiveOwnerCount() const { return static_cast<int>(_ownerToObjectsDict.Count()); }
    int ActiveObjectCount() const { return static_cast<int>(_objectToOwnerDict.Count()); }

    // Ends both subscriptions; the records stay readable.
    void Dispose() override;

private:
    using ObjectList = std::vector<IBlueprintObject*>;
    using ObjectListPtr = std::shared_ptr<ObjectList>;
    struct ObjectRecord {
        OwnerRef owner;
        IBlueprintObject* object = nullptr;
        // The root owner found by the last walk, while no record changed
        // since (_version): stats are read far more often than objects come
        // and go.
        mutable const OwnerRef* root = nullptr;
        mutable uint64_t rootVersion = 0;
    };

    void OnSpawned(const IBlueprintObjectSpawnedSignal& signal);
    void OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal);
    const OwnerRef* FindOwner(const OwnerRef& object) const;

    kit::SignalBus* _signalBus = nullptr;
    kit::CompositeDisposable _disposables;
    kit::Dictionary<OwnerRef, ObjectListPtr, OwnerRefHash> _ownerToObjectsDict{32};
    kit::Dictionary<const void*, ObjectRecord, AddressHash> _objectToOwnerDict{1024};
    kit::Dictionary<const void*, double, AddressHash> _objectToSpawnDateDict{1024};
    PoolingSystem::source::Bases::PoolBase<ObjectListPtr> _linkedListPool;
    bool _shouldAppend = false;
    // Grows with every change of the records; starts above every cached walk.
    uint64_t _version = 1;
};

} // namespace Game::Weapons
