#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/player/ICloudDataHandler.h"
#include "game/online/server/IStorageMergeHook.h"

namespace Game::Online {

class ServerSession;
class ServerStorage;
struct StorageValue;

// The player's data containers on the game server and on the device: one
// storage object per container (key = its class name, value = its JSON), the
// device copy for every container, the server copy for those that sync. Holds
// only the policy; ServerStorage does the storing.
//
// Beyond a plain load and save, it keeps a container out of every save of the
// run when its stored copy exists but could not be applied (a damaged device
// copy the server could not replace, or JSON that does not parse): writing
// the container's start values would replace the player's real state. Its
// copies stay as they are, for the next start or a fixed build to read.
//
// A container whose device copy could not be written is marked again
// (SetDirty, when the disk's answer comes back), so the next save writes it
// again even when the server took it.
class ServerDataHandler final : public ICloudDataHandler, public IStorageMergeHook {
public:
    static constexpr double TimeoutSeconds = 5.0;

    ServerDataHandler();
    ~ServerDataHandler() override;
    ServerDataHandler(const ServerDataHandler&) = delete;
    ServerDataHandler& operator=(const ServerDataHandler&) = delete;

    void Initialize(ServerSession& session);
    bool IsInitialized() const { return _storage != nullptr; }
    // Throws "Not initialized" before Initialize.
    void CheckInitialized() const;

    kit::Task<> PopulateAsync(std::vector<Data::DataContainer*> containers, Data::ConflictResolutionType resolution,
                              bool forceSync) override;
    kit::Task<bool> SaveAsync(std::vector<Data::DataContainer*> containers, Data::ConflictResolutionType resolution,
                              bool forceSync, bool localOnly) override;
    kit::Task<std::optional<std::string>> ReadFromCloudText(std::string key,
                                                            backends::GameServerClient* client) override;
    void DeleteLocalData() override;
    // Not supported: throws.
    std::string Merge(const std::string& type, const std::string& localData, const std::string& remoteData) override;
    std::vector<std::string> UnsentProgress() override;

    // Keys kept out of saves this run.
    const std::set<std::string>& KeptOutOfSaves() const { return _keptOut; }
    bool IsKeptOutOfSaves(const std::string& key) const override { return _keptOut.contains(key); }
    bool WasLoadedFromStoredCopy(const std::string& key) const override { return _loaded.contains(key); }
    ServerStorage* Storage() const { return _storage.get(); }

    // The storage key of a container is ICloudDataHandler::KeyOf.

private:
    bool Apply(Data::DataContainer& container, const std::string& key, const std::string& json);
    void ApplyAdopted(const std::vector<Data::DataContainer*>& containers, const std::vector<StorageValue>& adopted);
    void KeepOut(const std::string& key, const std::string& why);
    void KeepMarked(const std::vector<Data::DataContainer*>& containers, const std::vector<std::string>& keys);

    std::unique_ptr<ServerStorage> _storage;
    std::set<std::string> _keptOut;
    std::set<std::string> _loaded;
    // The containers saves were asked for, by key, for the disk's late answers.
    std::map<std::string, Data::DataContainer*> _saved;
};

} // namespace Game::Online
