/*
 * Keeps a map from each spawned blueprint object to its owner, fed by two bus subscriptions: a
 * spawn adds a record and a despawn erases it. TryGetOwner looks up one link, and IsOwnedBy
 * repeats that lookup to climb the chain. Dispose releases the subscriptions but leaves the map as
 * it stands.
 */
#include "game/battle/weapons/OwnershipHandler.h"

#include "game/battle/weapons/types/BlueprintSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

OwnershipHandler::OwnershipHandler(kit::SignalBus* signalBus) {
    if (!signalBus) {
        return;
    }
    _objectToOwnerDict.reserve(1024);
    _disposables.Add(signalBus->Subscribe<IBlueprintObjectSpawnedSignal>([this](const IBlueprintObjectSpawnedSignal& s) {
        if (s.Owner() && s.BlueprintObject()) {
            // The first owner stays.
            _objectToOwnerDict.emplace(static_cast<const void*>(s.BlueprintObject()), s.Owner());
        }
    }));
    _disposables.Add(
        signalBus->Subscribe<IBlueprintObjectDeSpawnedSignal>([this](const IBlueprintObjectDeSpawnedSignal& s) {
            // Only this object's record goes; things it owned keep theirs, so their chain then
            // ends at this address.
            _objectToOwnerDict.erase(static_cast<const void*>(s.BlueprintObject()));
        }));
}

OwnershipHandler::OwnershipHandler(kit::DiContainer& container)
    : OwnershipHandler(container.TryResolve<kit::SignalBus>()) {}

OwnershipHandler::~OwnershipHandler() = default;

bool OwnershipHandler::TryGetOwner(const void* object, const void*& owner) const {
    owner = nullptr;
    if (!object) {
        return false;
    }
    const auto found = _objectToOwnerDict.find(object);
    if (found == _objectToOwnerDict.end()) {
        return false;
    }
    owner = found->second;
    return true;
}

// The first comparison is with the direct owner, so an object without records is not its own
// owner. For projectile, ammunition, gun, player, the player matches on the third step.
bool OwnershipHandler::IsOwnedBy(const void* object, const void* owner) const {
    const void* current = nullptr;
    // The chains have no cycles (nothing is spawned for an object it owns);
    // the bound only guards a broken record against a hang.
    for (size_t steps = 0; TryGetOwner(object, current) && steps <= _objectToOwnerDict.size(); ++steps) {
        if (current == owner) {
            return true;
        }
        object = current;
    }
    return false;
}

void OwnershipHandler::Dispose() { _disposables.Dispose(); }

} // namespace Game::Weapons
