#include "backends/gameserver/GameServerWire.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace backends {

using Json = nlohmann::json;

void GameServerWire::RequireObject(const Json& json, const char* what) {
    if (!json.is_object()) {
        throw WireError(std::string(what) + " must be a JSON object");
    }
}

const Json& GameServerWire::Member(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) {
        throw WireError(std::string("missing member \"") + name + "\"");
    }
    return *it;
}

std::string GameServerWire::String(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_string()) {
        throw WireError(std::string("member \"") + name + "\" must be text");
    }
    return value.get<std::string>();
}

std::optional<std::string> GameServerWire::OptionalString(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return String(object, name);
}

int64_t GameServerWire::Int(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    // The JSON library would turn 3.7 into 3 and wrap large unsigned numbers.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
        throw WireError(std::string("member \"") + name + "\" is out of range");
    }
    if (!value.is_number_integer()) {
        throw WireError(std::string("member \"") + name + "\" must be a whole number");
    }
    return value.get<int64_t>();
}

std::optional<int64_t> GameServerWire::OptionalInt(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return Int(object, name);
}

bool GameServerWire::Bool(const Json& object, const char* name, bool fallback) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        throw WireError(std::string("member \"") + name + "\" must be true or false");
    }
    return it->get<bool>();
}

const Json& GameServerWire::Array(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_array()) {
        throw WireError(std::string("member \"") + name + "\" must be a list");
    }
    return value;
}

namespace {

StoragePermissionRead ReadPermission(const Json& json) {
    auto value = GameServerWire::OptionalInt(json, "permission_read");
    if (!value) {
        return StoragePermissionRead::OwnerRead;
    }
    if (*value != 1 && *value != 2) {
        throw WireError("member \"permission_read\" must be 1 (owner) or 2 (public)");
    }
    return static_cast<StoragePermissionRead>(*value);
}

std::vector<std::string> Strings(const Json& object, const char* name) {
    std::vector<std::string> out;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return out;
    }
    for (const auto& item : GameServerWire::Array(object, name)) {
        if (!item.is_string()) {
            throw WireError(std::string("member \"") + name + "\" must be a list of text");
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace

Json GameServerWire::ToJson(const AuthSession& session) {
    return {{"token", session.token}, {"user_id", session.userId}, {"created", session.created}};
}

AuthSession GameServerWire::ReadSession(const Json& json) {
    RequireObject(json, "session");
    return {String(json, "token"), String(json, "user_id"), Bool(json, "created", false)};
}

Json GameServerWire::ToJson(const ServerAccount& account) {
    return {{"user_id", account.userId},   {"create_time", account.createTime}, {"devices", account.deviceIds},
            {"apple_id", account.appleId}, {"google_id", account.googleId},     {"facebook_id", account.facebookId},
            {"email", account.email}};
}

ServerAccount GameServerWire::ReadAccount(const Json& json) {
    RequireObject(json, "account");
    ServerAccount account;
    account.userId = String(json, "user_id");
    account.createTime = OptionalInt(json, "create_time").value_or(0);
    account.deviceIds = Strings(json, "devices");
    account.appleId = OptionalString(json, "apple_id").value_or("");
    account.googleId = OptionalString(json, "google_id").value_or("");
    account.facebookId = OptionalString(json, "facebook_id").value_or("");
    account.email = OptionalString(json, "email").value_or("");
    return account;
}

Json GameServerWire::ToJson(const StorageObjectId& id) {
    Json json = {{"collection", id.collection}, {"key", id.key}};
    if (!id.userId.empty()) {
        json["user_id"] = id.userId;
    }
    return json;
}

StorageObjectId GameServerWire::ReadObjectId(const Json& json) {
    RequireObject(json, "object id");
    return {String(json, "collection"), String(json, "key"), OptionalString(json, "user_id").value_or("")};
}

Json GameServerWire::ToJson(const StorageObject& object) {
    return {{"collection", object.collection},  {"key", object.key},
            {"user_id", object.userId},         {"value", object.value},
            {"version", object.version},        {"permission_read", static_cast<int>(object.permissionRead)},
            {"create_time", object.createTime}, {"update_time", object.updateTime}};
}

StorageObject GameServerWire::ReadObject(const Json& json) {
    RequireObject(json, "storage object");
    StorageObject object;
    object.collection = String(json, "collection");
    object.key = String(json, "key");
    object.userId = String(json, "user_id");
    object.value = String(json, "value");
    object.version = String(json, "version");
    object.permissionRead = ReadPermission(json);
    object.createTime = OptionalInt(json, "create_time").value_or(0);
    object.updateTime = OptionalInt(json, "update_time").value_or(0);
    return object;
}

Json GameServerWire::ToJson(const StorageObjectWrite& write) {
    Json json = {{"collection", write.collection},
                 {"key", write.key},
                 {"value", write.value},
                 {"permission_read", static_cast<int>(write.permissionRead)}};
    if (write.version) {
        json["version"] = *write.version;
    }
    return json;
}

StorageObjectWrite GameServerWire::ReadWrite(const Json& json) {
    RequireObject(json, "storage write");
    StorageObjectWrite write;
    write.collection = String(json, "collection");
    write.key = String(json, "key");
    write.value = String(json, "value");
    write.version = OptionalString(json, "version");
    write.permissionRead = ReadPermission(json);
    return write;
}

Json GameServerWire::ToJson(const StorageObjectAck& ack) {
    return {{"collection", ack.collection}, {"key", ack.key}, {"user_id", ack.userId}, {"version", ack.version}};
}

StorageObjectAck GameServerWire::ReadAck(const Json& json) {
    RequireObject(json, "storage acknowledgement");
    return {String(json, "collection"), String(json, "key"), String(json, "user_id"), String(json, "version")};
}

Json GameServerWire::ToJson(const StorageObjectDelete& d) {
    Json json = {{"collection", d.collection}, {"key", d.key}};
    if (d.version) {
        json["version"] = *d.version;
    }
    return json;
}

StorageObjectDelete GameServerWire::ReadDelete(const Json& json) {
    RequireObject(json, "storage delete");
    return {String(json, "collection"), String(json, "key"), OptionalString(json, "version")};
}

Json GameServerWire::ToJson(const LeaderboardRecord& record) {
    return {{"leaderboard_id", record.leaderboardId},
            {"owner_id", record.ownerId},
            {"score", record.score},
            {"rank", record.rank},
            {"update_time", record.updateTime}};
}

LeaderboardRecord GameServerWire::ReadRecord(const Json& json) {
    RequireObject(json, "leaderboard record");
    return {String(json, "leaderboard_id"), String(json, "owner_id"), Int(json, "score"), Int(json, "rank"),
            OptionalInt(json, "update_time").value_or(0)};
}

Json GameServerWire::ToJson(const LeaderboardRecordList& list) {
    return {{"records", ToJsonArray(list.records)}, {"owner_records", ToJsonArray(list.ownerRecords)}};
}

LeaderboardRecordList GameServerWire::ReadRecordList(const Json& json) {
    RequireObject(json, "leaderboard page");
    LeaderboardRecordList list;
    list.records = ReadArray(Array(json, "records"), &ReadRecord);
    list.ownerRecords = ReadArray(Array(json, "owner_records"), &ReadRecord);
    return list;
}

std::string_view GameServerWire::PlatformName(UpdateCheckPlatform platform) {
    return platform == UpdateCheckPlatform::IOS ? "IOS" : "ANDROID";
}

std::optional<UpdateCheckPlatform> GameServerWire::ParsePlatform(std::string_view name) {
    if (name == "ANDROID") {
        return UpdateCheckPlatform::ANDROID;
    }
    if (name == "IOS") {
        return UpdateCheckPlatform::IOS;
    }
    return std::nullopt;
}

std::string_view GameServerWire::ActionName(UpdateCheckAction action) {
    switch (action) {
    case UpdateCheckAction::FORCE:
        return "FORCE";
    case UpdateCheckAction::RECOMMEND:
        return "RECOMMEND";
    case UpdateCheckAction::NONE:
        return "NONE";
    }
    return "NONE";
}

std::optional<UpdateCheckAction> GameServerWire::ParseAction(std::string_view name) {
    for (auto action : {UpdateCheckAction::FORCE, UpdateCheckAction::RECOMMEND, UpdateCheckAction::NONE}) {
        if (ActionName(action) == name) {
            return action;
        }
    }
    return std::nullopt;
}

Json GameServerWire::ToJson(const UpdateCheckRequest& request) {
    return {{"platform", std::string(PlatformName(request.Platform))}, {"current_version", request.CurrentVersion}};
}

UpdateCheckRequest GameServerWire::ReadUpdateCheckRequest(const Json& json) {
    RequireObject(json, "update check");
    auto platform = ParsePlatform(String(json, "platform"));
    if (!platform) {
        throw WireError("member \"platform\" must be \"ANDROID\" or \"IOS\"");
    }
    return {*platform, String(json, "current_version")};
}

Json GameServerWire::ToJson(const UpdateCheckResponse& response) {
    return {{"action", std::string(ActionName(response.Action))}, {"update_url", response.UpdateUrl}};
}

UpdateCheckResponse GameServerWire::ReadUpdateCheckResponse(const Json& json) {
    RequireObject(json, "update check answer");
    auto action = ParseAction(String(json, "action"));
    if (!action) {
        throw WireError("member \"action\" must be FORCE, RECOMMEND or NONE");
    }
    return {OptionalString(json, "update_url").value_or(""), *action};
}

template <class T> GameServerWire::Json GameServerWire::ToJsonArray(const std::vector<T>& items) {
    Json array = Json::array();
    for (const T& item : items) {
        array.push_back(ToJson(item));
    }
    return array;
}

template <class T> std::vector<T> GameServerWire::ReadArray(const Json& array, T (*read)(const Json&)) {
    std::vector<T> out;
    for (const auto& item : array) {
        out.push_back(read(item));
    }
    return out;
}

// Defined here, not in the header, so that the header needs only the JSON
// forward declarations.
#define PK_WIRE_LIST(T)                                                                                                \
    template GameServerWire::Json GameServerWire::ToJsonArray<T>(const std::vector<T>&);                               \
    template std::vector<T> GameServerWire::ReadArray<T>(const Json&, T (*)(const Json&));
PK_WIRE_LIST(StorageObjectId)
PK_WIRE_LIST(StorageObject)
PK_WIRE_LIST(StorageObjectWrite)
PK_WIRE_LIST(StorageObjectAck)
PK_WIRE_LIST(StorageObjectDelete)
PK_WIRE_LIST(LeaderboardRecord)
#undef PK_WIRE_LIST

} // namespace backends
