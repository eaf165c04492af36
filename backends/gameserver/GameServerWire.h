#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backends/gameserver/GameServerRecords.h"

namespace backends {

// A JSON document that does not have the shape a call needs.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON forms of the game-server records, shared by the server and its
// client so both sides read exactly what the other writes. Readers check
// every member's type (and integer range) and throw WireError naming the
// member; unknown members are ignored.
class GameServerWire {
public:
    using Json = nlohmann::json;

    static Json ToJson(const AuthSession& session);
    static AuthSession ReadSession(const Json& json);
    static Json ToJson(const ServerAccount& account);
    static ServerAccount ReadAccount(const Json& json);

    static Json ToJson(const StorageObjectId& id);
    static StorageObjectId ReadObjectId(const Json& json);
    static Json ToJson(const StorageObject& object);
    static StorageObject ReadObject(const Json& json);
    static Json ToJson(const StorageObjectWrite& write);
    static StorageObjectWrite ReadWrite(const Json& json);
    static Json ToJson(const StorageObjectAck& ack);
    static StorageObjectAck ReadAck(const Json& json);
    static Json ToJson(const StorageObjectDelete& d);
    static StorageObjectDelete ReadDelete(const Json& json);

    static Json ToJson(const LeaderboardRecord& record);
    static LeaderboardRecord ReadRecord(const Json& json);
    static Json ToJson(const LeaderboardRecordList& list);
    static LeaderboardRecordList ReadRecordList(const Json& json);

    static Json ToJson(const UpdateCheckRequest& request);
    static UpdateCheckRequest ReadUpdateCheckRequest(const Json& json);
    static Json ToJson(const UpdateCheckResponse& response);
    static UpdateCheckResponse ReadUpdateCheckResponse(const Json& json);

    static std::string_view PlatformName(UpdateCheckPlatform platform);
    static std::optional<UpdateCheckPlatform> ParsePlatform(std::string_view name);
    static std::string_view ActionName(UpdateCheckAction action);
    static std::optional<UpdateCheckAction> ParseAction(std::string_view name);

    // Checked member readers.
    static const Json& Member(const Json& object, const char* name);
    static std::string String(const Json& object, const char* name);
    static std::optional<std::string> OptionalString(const Json& object, const char* name);
    static int64_t Int(const Json& object, const char* name);
    static std::optional<int64_t> OptionalInt(const Json& object, const char* name);
    static bool Bool(const Json& object, const char* name, bool fallback);
    static const Json& Array(const Json& object, const char* name);

    // Lists of records, in order; defined for the record types above.
    template <class T> static Json ToJsonArray(const std::vector<T>& items);
    template <class T> static std::vector<T> ReadArray(const Json& array, T (*read)(const Json&));
    static void RequireObject(const Json& json, const char* what);
};

} // namespace backends
