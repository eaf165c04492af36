#pragma once

#include <cstdint>

#include "kit/di/DiFwd.h"
#include "kit/reflect/ReflectFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {

class DataManager;
class PrefsDataMigrator;
class SqlDataMigrator;

// One part of the player's saved state (the currencies, the progress, one
// event's state...). Each derived container describes itself to the type
// registry with DataContainer as its base and lists its saved members there
// under their JSON names; everything else is run-time state. The cloud data
// store keeps it as one JSON object under the container's class name (without
// namespace), so two containers must never share a class name.
//
// Dirty rules: a new container is dirty; mutators call SetDirty; only dirty
// containers are written; a container clears the flag in OnAfterSave only
// when the write reached the game server, and one that does not override
// OnAfterSave stays dirty and is written at every save.
//
// A save is on its way for a while, and the game goes on meanwhile. Every
// SetDirty (and SetIsDirty(true)) counts a change; DataManager compares the
// count around a write and marks a container that changed during it dirty
// again after OnAfterSave, so that change goes with the next save. Overrides
// of SetDirty and SetIsDirty call the base for that reason.
class DataContainer {
public:
    virtual ~DataContainer() = default;

    // Keeps the signal bus of the container that built it; the DataManager
    // that takes the container gives itself through UseServices. An override
    // calls this one.
    virtual void Inject(kit::DiContainer& container);
    // A null argument keeps what the container already has.
    void UseServices(DataManager* manager, kit::SignalBus* signalBus);

    // False keeps the container on the device only.
    virtual bool SyncWithRemote() const { return true; }
    // Other players may read its server object.
    virtual bool IsPublicRead() const { return false; }
    virtual bool IsDirty() const { return _isDirty; }
    virtual void SetIsDirty(bool value);

    // Carry the container's entries of the two older storage generations over.
    virtual void PrefsDataMigrate(PrefsDataMigrator& migrator);
    virtual void SqlDataMigrate(SqlDataMigrator& migrator);

    // Once per start, after loading and migration.
    virtual void OnLoaded() {}
    virtual void OnBeforeSave() {}
    // After every save that returned a result.
    virtual void OnAfterSave(bool cloudWriteSuccess);
    virtual void SetDirty();

    // How many changes were marked so far; only differences mean anything.
    uint64_t ChangeCount() const { return _changeCount; }

    static void Describe(kit::TypeBuilder<DataContainer>& t);

protected:
    DataContainer() = default;
    DataContainer(const DataContainer&) = default;
    DataContainer& operator=(const DataContainer&) = default;

    // Null for a container built without them.
    DataManager* Manager() const { return _manager; }
    kit::SignalBus* Bus() const { return _signalBus; }

private:
    bool _isDirty = true;
    uint64_t _changeCount = 0;
    DataManager* _manager = nullptr;
    kit::SignalBus* _signalBus = nullptr;
};

} // namespace Game::Data
