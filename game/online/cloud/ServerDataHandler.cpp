/*
 * Moves player data between the game's containers and ServerStorage, as JSON under one key per
 * container. PopulateAsync reads the saved copies into the containers, and SaveAsync serialises
 * the dirty ones and writes them out. The two share a set of kept-out keys: a copy that could not
 * be read or applied is barred from later saves, so that start values do not overwrite real
 * progress. Initialize must come before loading or saving, which otherwise fail with "Not
 * initialized".
 */
#include "game/online/cloud/ServerDataHandler.h"

#include <exception>
#include <stdexcept>

#include "game/data/player/DataContainer.h"
#include "game/data/player/RemoteDataConflictException.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/ServerStorage.h"
#include "game/online/server/TimeoutSource.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Online {

namespace {

MergeMode ModeFor(Data::ConflictResolutionType resolution) {
    switch (resolution) {
    case Data::ConflictResolutionType::Local:
        return MergeMode::Local;
    case Data::ConflictResolutionType::Remote:
        return MergeMode::Remote;
    // Exception maps to None just as None does. The difference is made by the callers, which turn
    // a version mismatch into RemoteDataConflictException for that setting alone.
    case Data::ConflictResolutionType::None:
    case Data::ConflictResolutionType::Exception:
        break;
    }
    return MergeMode::None;
}

Data::DataContainer* FindByKey(const std::vector<Data::DataContainer*>& containers, const std::string& key) {
    for (Data::DataContainer* container : containers) {
        // Null entries are skipped and the first match wins, so two containers with the same key
        // would both resolve to the earlier one.
        if (container && ServerDataHandler::KeyOf(*container) == key) {
            return container;
        }
    }
    return nullptr;
}

} // namespace

ServerDataHandler::ServerDataHandler() = default;
ServerDataHandler::~ServerDataHandler() = default;

void ServerDataHandler::Initialize(ServerSession& session) {
    _storage = std::make_unique<ServerStorage>(session, this);
    // A failed device write may be reported with no list of containers at hand, so the keys are
    // looked up in _saved, which SaveAsync fills. Those are plain pointers: a container passed to
    // SaveAsync has to stay alive for as long as such reports can come.
    _storage->SetDeviceWriteFailureHandler([this](const std::vector<std::string>& keys) {
        std::vector<Data::DataContainer*> containers;
        for (const std::string& key : keys) {
            const auto it = _saved.find(key);
            if (it != _saved.end()) {
                containers.push_back(it->second);
            }
        }
        KeepMarked(containers, keys);
    });
}

void ServerDataHandler::CheckInitialized() const {
    if (!_storage) {
        throw std::logic_error("Not initialized");
    }
}

void ServerDataHandler::KeepOut(const std::string& key, const std::string& why) {
    // The insert succeeds only the first time, so a key that fails again is not logged twice.
    if (_keptOut.insert(key).second) {
        kit::Log::Error(key + ": " + why + "; it keeps its start values and is left out of saves until the next start");
    }
}

// Reports a bad document or a failed read by returning false and never by a std::exception, so one
// broken object does not stop the loop over the others.
bool ServerDataHandler::Apply(Data::DataContainer& container, const std::string& key, const std::string& json) {
    try {
        const kit::JsonDocument document = kit::JsonDocument::Parse(json);
        if (!document.Ok()) {
            kit::Log::Error(key + ": Json parse error: " + document.Error().ToString());
            return false;
        }
        kit::JsonReadOptions options;
        options.source = key;
        // A list or map in the stored JSON replaces what the container was
        // built with.
        options.replaceMaps = true;
        kit::Json::Populate(document.Root(), container, options);
        return true;
    } catch (const std::exception& e) {
        kit::Log::Error(key + ": Json parse error: " + e.what());
        return false;
    }
}

kit::Task<> ServerDataHandler::PopulateAsync(std::vector<Data::DataContainer*> containers,
                                             Data::ConflictResolutionType resolution, bool forceSync) {
    CheckInitialized();
    std::vector<StorageReadRequest> requests;
    for (Data::DataContainer* container : containers) {
        const std::string key = container ? KeyOf(*container) : std::string();
        // Null containers and those without a key are left out of the request.
        if (!key.empty()) {
            requests.push_back({key, container->SyncWithRemote()});
        }
    }
    TimeoutSource timeout(TimeoutSeconds);
    auto read = _storage->Read(requests, forceSync, ModeFor(resolution), timeout.Token());
    const StorageResult result = co_await read;
    // Thrown before the loop below, so on a conflict no container has been changed.
    if (result.IsVersionMismatch() && resolution == Data::ConflictResolutionType::Exception) {
        throw Data::RemoteDataConflictException();
    }
    // A failed read leaves the containers as they are and marks no key as loaded or kept out.
    if (!result.IsReadSuccess()) {
        co_return;
    }
    for (const StorageValue& object : result.objects) {
        Data::DataContainer* container = FindByKey(containers, object.key);
        if (!container) {
            continue;
        }
        // Tested before the empty value. An unreadable copy that carries no value would otherwise
        // pass for one never saved, and the next save could replace it with start values.
        if (object.unreadable) {
            KeepOut(object.key, "its saved copy could not be read");
            continue;
        }
        // Nothing has been saved under this key: the container keeps its start values and, unlike
        // the kept-out ones, can still be saved.
        if (!object.value || object.value->empty()) {
            continue;
        }
        if (!Apply(*container, object.key, *object.value)) {
            KeepOut(object.key, "its saved copy could not be applied");
            continue;
        }
        _loaded.insert(object.key);
        // A stale copy is applied and counts as loaded, but its key is barred from saves. KeepOut
        // is not used because its message speaks of start values, while here the older copy is in
        // play.
        if (object.stale && _keptOut.insert(object.key).second) {
            kit::Log::Error(object.key + ": its device copy is older than its last save (that write failed) and the "
                                         "game server could not be asked for the newer one; the older copy is played "
                                         "and left out of saves until the next start");
        }
    }
}

void ServerDataHandler::ApplyAdopted(const std::vector<Data::DataContainer*>& containers,
                                     const std::vector<StorageValue>& adopted) {
    for (const StorageValue& object : adopted) {
        Data::DataContainer* container = FindByKey(containers, object.key);
        if (container && object.value && !object.value->empty()) {
            kit::Log::Info(object.key + ": took the newer copy from the server");
            // The adopted copy replaces the container's contents; if that fails, the key is kept
            // out so that the next save does not write over the newer server copy.
            if (!Apply(*container, object.key, *object.value)) {
                KeepOut(object.key, "the server's newer copy could not be applied");
            }
        }
    }
}

void ServerDataHandler::KeepMarked(const std::vector<Data::DataContainer*>& containers,
                                   const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        Data::DataContainer* container = FindByKey(containers, key);
        if (!container) {
            continue;
        }
        kit::Log::Error(key + ": the device copy could not be written; it stays marked for the next save");
        // A change made while the save was on its way: DataManager keeps the
        // container dirty past this save's OnAfterSave.
        container->SetDirty();
    }
}

kit::Task<bool> ServerDataHandler::SaveAsync(std::vector<Data::DataContainer*> containers,
                                             Data::ConflictResolutionType resolution, bool forceSync, bool localOnly) {
    CheckInitialized();
    std::vector<StorageWriteRequest> requests;
    for (Data::DataContainer* container : containers) {
        // Only dirty containers are written. A kept-out one is passed over below even when dirty,
        // and stays dirty as far as this method goes.
        if (!container || !container->IsDirty()) {
            continue;
        }
        const std::string key = KeyOf(*container);
        if (key.empty() || _keptOut.contains(key)) {
            continue;
        }
        // The JSON is taken before the wait, so a change made while the write is running is not
        // part of this save.
        requests.push_back(
            {key, container->SyncWithRemote(), kit::Json::Serialize(*container), container->IsPublicRead()});
        _saved[key] = container;
    }
    TimeoutSource timeout(TimeoutSeconds);
    auto write = _storage->Write(requests, forceSync, localOnly, ModeFor(resolution), timeout.Token());
    const StorageResult result = co_await write;
    // Adopted copies and failed device writes are dealt with before the conflict can throw. If one
    // key failed on the device and another mismatched, the first is still marked dirty before the
    // exception leaves.
    ApplyAdopted(containers, result.adopted);
    KeepMarked(containers, result.notOnDevice);
    if (result.IsVersionMismatch() && resolution == Data::ConflictResolutionType::Exception) {
        throw Data::RemoteDataConflictException();
    }
    // True needs both a successful write and the remote flag: a write that succeeded with remote
    // false gives false, so false alone does not mean that the data was lost.
    co_return result.IsWriteSuccess() && result.remote;
}

kit::Task<std::optional<std::string>> ServerDataHandler::ReadFromCloudText(std::string key,
                                                                           backends::GameServerClient* client) {
    if (!_storage) {
        // Unlike loading and saving, this gives an empty result before Initialize instead of
        // throwing.
        co_return std::nullopt;
    }
    auto read = _storage->ReadCloud(key, client);
    std::optional<std::string> text = co_await read;
    co_return text;
}

void ServerDataHandler::DeleteLocalData() {
    if (_storage) {
        // Clears the stored copy only; the containers in memory and the kept-out keys are not
        // touched here.
        _storage->DeleteLocalCopy();
    }
}

std::string ServerDataHandler::Merge(const std::string& type, const std::string& localData,
                                     const std::string& remoteData) {
    static_cast<void>(type);
    static_cast<void>(localData);
    static_cast<void>(remoteData);
    throw std::logic_error("The method or operation is not implemented.");
}

std::vector<std::string> ServerDataHandler::UnsentProgress() {
    // Before Initialize there is no storage to ask, and the list is empty.
    return _storage ? _storage->UnsyncedKeys() : std::vector<std::string>{};
}

} // namespace Game::Online
