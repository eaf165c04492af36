#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backends/gameserver/GameServerRecords.h"
#include "backends/gameserver/ServerStatus.h"

namespace backends {

// A JSON document that does not have the shape a call needs.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON forms of the game-server records, shared by the server and its
// client so both sides read exactly what the other writes. They are the
// open game-server engine's REST forms (its gateway's JSON of the protocol
// messages): 64-bit numbers as decimal text, times as RFC 3339 text, storage
// values as JSON text, and members at their zero value may be left out, so
// readers take a missing member as its zero. Readers check every member's
// type (and integer range) and throw WireError naming the member; unknown
// members are ignored.
class GameServerWire {
public:
    using Json = nlohmann::json;

    static Json ToJson(const AuthSession& session);
    // Reads the session's claims from its tokens (without checking their
    // signatures, which only the server can): a token that is not a JSON Web
    // Token is a WireError.
    static AuthSession ReadSession(const Json& json);
    // A JSON Web Token's claims, unchecked; WireError when it is not one.
    static Json TokenClaims(const std::string& token);
    static Json ToJson(const ServerAccount& account);
    static ServerAccount ReadAccount(const Json& json);

    static Json ToJson(const StorageObjectId& id);
    static StorageObjectId ReadObjectId(const Json& json);
    static Json ToJson(const StorageObject& object);
    static StorageObject ReadObject(const Json& json);
    static Json ToJson(const StorageObjectWrite& write);
    // An unset version goes as none, "seen none" (empty) as "*".
    static StorageObjectWrite ReadWrite(const Json& json);
    static Json ToJson(const StorageObjectList& list);
    static StorageObjectList ReadObjectList(const Json& json);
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

    // An error answer as the engine's gateway gives it: the gRPC code and its
    // message (twice: "error" for older clients).
    static Json ErrorBody(ServerStatus status, const std::string& message);

    // Unix seconds as RFC 3339 UTC text and back (fractions of a second are
    // dropped); an empty or missing time reads as 0.
    static std::string TimeText(int64_t unixSeconds);
    // The stand-in's page cursors (opaque to clients): the offset of a page.
    static std::string OffsetCursor(int64_t offset);
    static std::optional<int64_t> ReadOffsetCursor(std::string_view cursor);
    static std::optional<int64_t> ParseTime(std::string_view text);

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
    // A 64-bit number as a JSON number or as decimal text, as the engine's
    // gateway writes them.
    static std::optional<int64_t> OptionalInt64(const Json& object, const char* name);
    static std::optional<int64_t> OptionalTime(const Json& object, const char* name);
    static bool Bool(const Json& object, const char* name, bool fallback);
    static const Json& Array(const Json& object, const char* name);

    // Lists of records, in order; defined for the record types above.
    template <class T> static Json ToJsonArray(const std::vector<T>& items);
    template <class T> static std::vector<T> ReadArray(const Json& array, T (*read)(const Json&));
    static void RequireObject(const Json& json, const char* what);
};

} // namespace backends
