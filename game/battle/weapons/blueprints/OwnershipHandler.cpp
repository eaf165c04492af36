/*
 * Records who owns which blueprint object, fed by the spawned and despawned signals of a bus. A
 * spawn enters the object in its owner's list, the record table and the spawn time table; a
 * despawn takes it out again. Lookups climb from record to record until they meet an owner that
 * has no record itself. The record and time tables are keyed by the address OwnerRef::KeyOf gives,
 * so signals and queries have to agree on it. Each recorded change raises a version number, which
 * outdates the root owners remembered by earlier walks.
 */
#include "game/battle/weapons/blueprints/OwnershipHandler.h"

#include <algorithm>

#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

// Clearing keeps the vector's capacity, so a list that serves another owner need not allocate for
// its first objects.
void ClearList(const std::shared_ptr<std::vector<IBlueprintObject*>>& list) {
    list->clear();
}

// Stops at whichever ends first: five items into a buffer of two copy two and return 2, and an
// empty buffer returns 0.
template <class TSource, class TTarget> int CopyInto(const TSource& source, std::span<TTarget> buffer) {
    int copied = 0;
    for (const auto& item : source) {
        if (static_cast<size_t>(copied) >= buffer.size()) {
            break;
        }
        buffer[static_cast<size_t>(copied++)] = item;
    }
    return copied;
}

} // namespace

OwnershipHandler::OwnershipHandler(kit::DiContainer& container)
    : OwnershipHandler(&container.Resolve<kit::SignalBus>()) {}

OwnershipHandler::OwnershipHandler(kit::SignalBus* signalBus)
    : _signalBus(signalBus),
      _linkedListPool([] { return std::make_shared<ObjectList>(); }, &ClearList, {}, &ClearList, 0, 0) {
    if (_signalBus == nullptr) {
        return;
    }
    // The lambdas hold a bare `this`, so the subscriptions must not outlive the handler;
    // _disposables keeps them for Dispose to end.
    _disposables.Add(_signalBus->Subscribe<IBlueprintObjectSpawnedSignal>(
        [this](const IBlueprintObjectSpawnedSignal& signal) { OnSpawned(signal); }));
    _disposables.Add(_signalBus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
        [this](const IBlueprintObjectDeSpawnedSignal& signal) { OnDeSpawned(signal); }));
}

OwnershipHandler::~OwnershipHandler() = default;

void OwnershipHandler::Dispose() {
    _disposables.Clear();
}

void OwnershipHandler::OnSpawned(const IBlueprintObjectSpawnedSignal& signal) {
    const OwnerRef& owner = signal.Owner();
    IBlueprintObject* object = signal.BlueprintObject();
    // A signal turned away here leaves the flag and the version alone, so it does not shift the
    // front and back order of later spawns.
    if (owner.IsNone() || object == nullptr) {
        return;
    }
    // A new owner's slot starts as a null pointer and gets its list from the pool; a known owner's
    // slot already has one.
    ObjectListPtr& list = _ownerToObjectsDict.GetOrAdd(owner);
    if (!list) {
        list = _linkedListPool.GetObject();
    }
    if (_shouldAppend) {
        list->push_back(object);
    } else {
        list->insert(list->begin(), object);
    }
    // KeyOf gives one address for an object whichever of its interfaces points to it, so the
    // despawn finds the record made here.
    const void* key = OwnerRef::KeyOf(object).Address();
    _objectToOwnerDict.TryAdd(key, ObjectRecord{owner, object});
    // Without a running loop the object is still recorded, with spawn time 0.
    const kit::MainLoop* loop = kit::MainLoop::Current();
    _objectToSpawnDateDict.TryAdd(key, loop ? loop->GetTime().realtimeSinceStartup : 0.0);
    _shouldAppend = !_shouldAppend;
    ++_version;
}

void OwnershipHandler::OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal) {
    IBlueprintObject* object = signal.BlueprintObject();
    if (object == nullptr) {
        return;
    }
    const void* key = OwnerRef::KeyOf(object).Address();
    const ObjectRecord* record = _objectToOwnerDict.Find(key);
    if (record == nullptr) {
        return;
    }
    // The record goes last: until then its owner is the key of the list.
    if (ObjectListPtr* list = _ownerToObjectsDict.Find(record->owner)) {
        ObjectList& objects = **list;
        const auto at = std::find(objects.begin(), objects.end(), object);
        if (at != objects.end()) {
            objects.erase(at);
        }
        _objectToSpawnDateDict.Remove(key);
        if (objects.empty()) {
            // The list is handed back before the entry is removed, because `list` points into that
            // entry.
            _linkedListPool.ReleaseObject(*list);
            _ownerToObjectsDict.Remove(record->owner);
        }
    }
    // Objects owned by this one keep their records, so their chains now end at it.
    _objectToOwnerDict.Remove(key);
    ++_version;
}

// Null ends a walk. A named owner has no object address to look up, so it is the top of any chain
// that reaches it.
const OwnerRef* OwnershipHandler::FindOwner(const OwnerRef& object) const {
    if (object.IsNone() || object.IsNamed()) {
        return nullptr;
    }
    const ObjectRecord* record = _objectToOwnerDict.Find(object.Address());
    return record ? &record->owner : nullptr;
}

bool OwnershipHandler::TryGetOwner(const OwnerRef& object, OwnerRef& owner) const {
    const OwnerRef* found = FindOwner(object);
    owner = found ? *found : OwnerRef();
    return found != nullptr;
}

bool OwnershipHandler::IsOwnedBy(const OwnerRef& object, const OwnerRef& owner) const {
    // The walk starts at the direct owner, so an object is not found to own itself. A none owner
    // matches nothing, since OnSpawned records none.
    for (const OwnerRef* link = FindOwner(object); link != nullptr; link = FindOwner(*link)) {
        if (*link == owner) {
            return true;
        }
    }
    return false;
}

const OwnerRef* OwnershipHandler::FindRootOwner(const OwnerRef& object) const {
    if (object.IsNone() || object.IsNamed()) {
        return nullptr;
    }
    const ObjectRecord* record = _objectToOwnerDict.Find(object.Address());
    if (record == nullptr) {
        return nullptr;
    }
    // A cached root points into the records, which stay where they are until
    // the next change.
    if (record->rootVersion == _version) {
        return record->root;
    }
    // The direct owner is the first candidate, so a recorded object has a root even when its owner
    // has no record.
    const OwnerRef* root = &record->owner;
    for (const OwnerRef* next = FindOwner(*root); next != nullptr; next = FindOwner(*root)) {
        root = next;
    }
    record->root = root;
    record->rootVersion = _version;
    return root;
}

bool OwnershipHandler::TryGetRootOwner(const OwnerRef& object, OwnerRef& owner) const {
    const OwnerRef* root = FindRootOwner(object);
    owner = root ? *root : OwnerRef();
    return root != nullptr;
}

std::vector<OwnerRef> OwnershipHandler::ReturnOwners() const {
    std::vector<OwnerRef> owners;
    owners.reserve(_ownerToObjectsDict.Count());
    for (const auto& entry : _ownerToObjectsDict) {
        owners.push_back(entry.Key);
    }
    return owners;
}

std::vector<IBlueprintObject*> OwnershipHandler::ReturnActiveObjects() const {
    std::vector<IBlueprintObject*> objects;
    objects.reserve(_objectToOwnerDict.Count());
    for (const auto& entry : _objectToOwnerDict) {
        objects.push_back(entry.Value.object);
    }
    return objects;
}

std::vector<IBlueprintObject*> OwnershipHandler::ReturnObjectsOwnedBy(const OwnerRef& owner) const {
    const ObjectListPtr* list = _ownerToObjectsDict.Find(owner);
    // Returns a copy, so the caller may despawn objects while going through it.
    return list ? **list : std::vector<IBlueprintObject*>();
}

// Has its own loop because CopyInto would copy whole entries, and only the key is wanted here.
int OwnershipHandler::ReturnOwnersNonAlloc(std::span<OwnerRef> owners) const {
    int copied = 0;
    for (const auto& entry : _ownerToObjectsDict) {
        if (static_cast<size_t>(copied) >= owners.size()) {
            break;
        }
        owners[static_cast<size_t>(copied++)] = entry.Key;
    }
    return copied;
}

int OwnershipHandler::ReturnActiveObjectsNonAlloc(std::span<IBlueprintObject*> objectBuffer) const {
    int copied = 0;
    for (const auto& entry : _objectToOwnerDict) {
        if (static_cast<size_t>(copied) >= objectBuffer.size()) {
            break;
        }
        objectBuffer[static_cast<size_t>(copied++)] = entry.Value.object;
    }
    return copied;
}

int OwnershipHandler::ReturnObjectsOwnedByNonAlloc(const OwnerRef& owner,
                                                   std::span<IBlueprintObject*> objectBuffer) const {
    const ObjectListPtr* list = _ownerToObjectsDict.Find(owner);
    return list ? CopyInto(**list, objectBuffer) : 0;
}

bool OwnershipHandler::TryGetSpawnTime(const OwnerRef& object, double& spawnTime) const {
    // Reads the address only for references that are neither none nor named. Since 0 can be a real
    // spawn time, only the return value tells whether the object was recorded.
    const double* found = object.IsNone() || object.IsNamed() ? nullptr : _objectToSpawnDateDict.Find(object.Address());
    spawnTime = found ? *found : 0.0;
    return found != nullptr;
}

} // namespace Game::Weapons
