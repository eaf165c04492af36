#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player/ConflictResolutionType.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"
#include "kit/tasks/Task.h"

namespace backends {
class GameServerClient;
}

namespace Game::Data {
class DataContainer;
}

namespace Game::Online {

namespace detail {
template <class T>
concept HasStorageKey = requires {
    T::StorageKey;
};
} // namespace detail

// The storage key of a class: its own StorageKey when it reads another
// class's object (PublicProfile reads "MetaData"), else its name.
template <class T> std::string StorageKeyOf() {
    if constexpr (detail::HasStorageKey<T>) {
        return T::StorageKey;
    } else {
        return kit::TypeOf<T>().Name();
    }
}

// The player's saved state in the cloud: how DataManager loads every
// container at start, saves the dirty ones, reads the server's copy of one
// object when a save conflicts, and wipes the device copy.
class ICloudDataHandler {
public:
    virtual ~ICloudDataHandler() = default;

    // Fills the containers from the stored state, in place.
    virtual kit::Task<> PopulateAsync(std::vector<Data::DataContainer*> containers,
                                      Data::ConflictResolutionType resolution, bool forceSync) = 0;
    // Writes the dirty containers; true only when they reached the server.
    // Throws Data::RemoteDataConflictException on a conflict under Exception.
    virtual kit::Task<bool> SaveAsync(std::vector<Data::DataContainer*> containers,
                                      Data::ConflictResolutionType resolution, bool forceSync, bool localOnly) = 0;
    // The JSON of the signed-in user's object `key`, straight from the server
    // through `client` (the handler's own session when null); nothing on any
    // failure.
    virtual kit::Task<std::optional<std::string>> ReadFromCloudText(std::string key,
                                                                    backends::GameServerClient* client) = 0;
    virtual void DeleteLocalData() = 0;
    virtual std::string Merge(const std::string& type, const std::string& localData, const std::string& remoteData) = 0;
    // Containers whose device copy holds progress the server has not
    // confirmed yet (by key): what wiping the device copy would lose.
    virtual std::vector<std::string> UnsentProgress() = 0;
    // What the last PopulateAsync found of the object `key`: a stored copy
    // that could not be read (so the object is kept out of saves this run),
    // or one that filled the container. A handler that does not tell answers
    // false to both.
    virtual bool IsKeptOutOfSaves(const std::string& key) const {
        static_cast<void>(key);
        return false;
    }
    virtual bool WasLoadedFromStoredCopy(const std::string& key) const {
        static_cast<void>(key);
        return false;
    }

    // The storage key of a container, by which the two questions above are
    // asked: its run-time class's name; empty (after a logged error) for a
    // class the type registry does not know.
    static std::string KeyOf(Data::DataContainer& container);

    // A new T read from the server, or null.
    template <class T> kit::Task<std::shared_ptr<T>> ReadFromCloud() { return ReadFromCloudWithClient<T>(nullptr); }
    template <class T> kit::Task<std::shared_ptr<T>> ReadFromCloudWithClient(backends::GameServerClient* client) {
        auto read = ReadFromCloudText(StorageKeyOf<T>(), client);
        std::optional<std::string> text = co_await read;
        if (!text) {
            co_return nullptr;
        }
        auto value = std::make_shared<T>();
        const kit::JsonResult result = kit::Json::Populate(*text, *value, {StorageKeyOf<T>()});
        if (!result.Parsed()) {
            co_return nullptr;
        }
        co_return value;
    }

protected:
    ICloudDataHandler() = default;
    ICloudDataHandler(const ICloudDataHandler&) = default;
    ICloudDataHandler& operator=(const ICloudDataHandler&) = default;
};

} // namespace Game::Online
