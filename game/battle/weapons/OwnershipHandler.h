#pragma once

#include <unordered_map>

#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"

namespace Game::Weapons {

// Who asked for each live blueprint object, from its spawned signal to its
// despawned one, so that a projectile leads to its ammunition, its gun and
// whoever carries the gun. Owners and objects are compared by identity: a
// blueprint object is known by the address of its IBlueprintObject, so an
// owner that is one is given that way too.
//
// Only the owner records and the chain walk, so far: the owner lists, spawn
// times and typed walks come with the blueprints.
class OwnershipHandler final : public kit::IDisposable {
public:
    // Without a bus it records nothing.
    explicit OwnershipHandler(kit::SignalBus* signalBus);
    // With the container's bus, where it has one.
    explicit OwnershipHandler(kit::DiContainer& container);
    ~OwnershipHandler() override;
    OwnershipHandler(const OwnershipHandler&) = delete;
    OwnershipHandler& operator=(const OwnershipHandler&) = delete;

    // The direct owner; false for none or an object without a record.
    bool TryGetOwner(const void* object, const void*& owner) const;
    // `owner` is anywhere up the object's chain of owners.
    bool IsOwnedBy(const void* object, const void* owner) const;
    int ActiveObjectCount() const { return static_cast<int>(_objectToOwnerDict.size()); }

    void Dispose() override;

private:
    kit::CompositeDisposable _disposables;
    std::unordered_map<const void*, const void*> _objectToOwnerDict;
};

} // namespace Game::Weapons
