#pragma once

namespace kit {
template <class T> class TypeBuilder;
} // namespace kit

namespace Game::Data {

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
class DataContainer {
public:
    virtual ~DataContainer() = default;

    // False keeps the container on the device only.
    virtual bool SyncWithRemote() const { return true; }
    // Other players may read its server object.
    virtual bool IsPublicRead() const { return false; }
    virtual bool IsDirty() const { return _isDirty; }
    virtual void SetIsDirty(bool value) { _isDirty = value; }

    // Carry the container's entries of the two older storage generations over.
    virtual void PrefsDataMigrate(PrefsDataMigrator& migrator);
    virtual void SqlDataMigrate(SqlDataMigrator& migrator);

    // Once per start, after loading and migration.
    virtual void OnLoaded() {}
    virtual void OnBeforeSave() {}
    // After every save that returned a result.
    virtual void OnAfterSave(bool cloudWriteSuccess);
    virtual void SetDirty() { SetIsDirty(true); }

    static void Describe(kit::TypeBuilder<DataContainer>& t);

protected:
    DataContainer() = default;
    DataContainer(const DataContainer&) = default;
    DataContainer& operator=(const DataContainer&) = default;

private:
    bool _isDirty = true;
};

} // namespace Game::Data
