/*
 * Translates the game server's messages between JSON and the C++ structs, in both directions.
 * Small typed getters check that a member is present and has the right type, and the Read
 * functions build whole structs from them, throwing WireError at the first bad member. The ToJson
 * functions write the matching shape and leave out several members when they are empty or zero,
 * which the readers turn back into empty or zero. Helpers for RFC 3339 times, page cursors and
 * token claims sit between the two layers. Nothing here keeps state between calls.
 */
#include "backends/gameserver/GameServerWire.h"

#include <cstdio>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "backends/signin/SignInToken.h"

namespace backends {

using Json = nlohmann::json;

// Runs first in the Read functions because find() on a non-object just returns end(): a list or a
// number would otherwise be reported as a missing member.
void GameServerWire::RequireObject(const Json& json, const char* what) {
    if (!json.is_object()) {
        throw WireError(std::string(what) + " must be a JSON object");
    }
}

// The reference points into `object` and lives only as long as it does. A null member counts as
// present here and fails the caller's type check instead.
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

// Absent and null both mean "no value", but a member of another type still throws through String,
// so a malformed message is not taken for a missing value.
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
    // True for signed and unsigned integers alike. A number written as 3.0, or one too large even
    // for uint64_t, is parsed as floating point and is refused here.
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

// The fallback covers absent and null only; 0, 1 or "true" throw rather than being converted.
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

// Takes a 64-bit number either as a JSON number or as decimal text, the form in which ToJson
// writes scores, ranks and rank counts.
std::optional<int64_t> GameServerWire::OptionalInt64(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        return Int(object, name);
    }
    const std::string text = it->get<std::string>();
    // Counts the characters after one optional minus: "-5" has size 2 and 1 digit, so the search
    // starts at index 1. A lone "-" leaves 0 digits. The check comes before stoll, which would
    // accept " 5" or "+5" and read "12a" as 12.
    const size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
    if (digits == 0 || text.find_first_not_of("0123456789", text.size() - digits) != std::string::npos) {
        throw WireError(std::string("member \"") + name + "\" must be a whole number");
    }
    try {
        // The text is known to be digits by now, so only the size can fail: "9223372036854775808"
        // is one past the largest value and ends as a WireError.
        return std::stoll(text);
    } catch (const std::out_of_range&) {
        throw WireError(std::string("member \"") + name + "\" is out of range");
    }
}

// Empty text is not treated as absent: ParseTime refuses it and this throws.
std::optional<int64_t> GameServerWire::OptionalTime(const Json& object, const char* name) {
    auto text = OptionalString(object, name);
    if (!text) {
        return std::nullopt;
    }
    auto time = ParseTime(*text);
    if (!time) {
        throw WireError(std::string("member \"") + name + "\" must be an RFC 3339 time");
    }
    return time;
}

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Counts years from March, so that January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Division truncates
    // toward zero, so negative years are shifted by 399 to round down: year -1 gives -400 / 400 =
    // -1.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, with March 1 as 0. (153 * month + 2) / 5 gives the days before
    // a month: April is month 1, and 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date y is 1969, era
    // 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with its results in the three reference parameters. It works for
// days before 1970 too, since the era is again rounded down.
void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For day 0, doe is 135080 and (135080 - 92 +
    // 3 - 0) / 365 = 369, which is year 1969 counted from March.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back: 0 to 9 become March to December, 10 and 11 become January
    // and February. For those two the next line adds the year that DaysFromCivil took away.
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

// The fallback depends on the message: ReadObject passes 0 and ReadWrite passes 1. The range is
// checked before the cast, so the enum holds only 0, 1 or 2.
StoragePermissionRead ReadPermission(const Json& json, int64_t fallback) {
    const int64_t value = GameServerWire::OptionalInt(json, "permission_read").value_or(fallback);
    if (value < 0 || value > 2) {
        throw WireError("member \"permission_read\" must be 0 (none), 1 (owner) or 2 (public)");
    }
    return static_cast<StoragePermissionRead>(value);
}

// Writing has no public level, so 2 is refused here although permission_read accepts it.
StoragePermissionWrite ReadWritePermission(const Json& json, int64_t fallback) {
    const int64_t value = GameServerWire::OptionalInt(json, "permission_write").value_or(fallback);
    if (value < 0 || value > 1) {
        throw WireError("member \"permission_write\" must be 0 (none) or 1 (owner)");
    }
    return static_cast<StoragePermissionWrite>(value);
}

// A conditional version on the wire: none, "*" (the object must not exist
// yet) or the version last seen.
std::optional<std::string> ReadVersionCondition(const Json& json) {
    auto version = GameServerWire::OptionalString(json, "version");
    // Empty text on the wire means no condition, whereas an empty string in the struct means "must
    // not exist yet". Passing the text through unchanged would turn the first into the second.
    if (!version || version->empty()) {
        return std::nullopt;
    }
    if (*version == "*") {
        return std::string();
    }
    return version;
}

// The inverse of ReadVersionCondition: nullopt writes no member, an empty string writes "*", and
// other text goes out as it is.
void PutVersionCondition(Json& json, const std::optional<std::string>& version) {
    if (version) {
        json["version"] = version->empty() ? std::string("*") : *version;
    }
}

// Zero stands for "not set" in the structs, so it is left out; the readers restore it with
// value_or(0).
void PutTime(Json& json, const char* name, int64_t unixSeconds) {
    if (unixSeconds != 0) {
        json[name] = GameServerWire::TimeText(unixSeconds);
    }
}

} // namespace

std::string GameServerWire::TimeText(int64_t unixSeconds) {
    // Rounds down for times before 1970, so that the rest of the day is never negative: -1 gives
    // day -1 and rest 86399, which prints as 1969-12-31T23:59:59Z. Plain division would give day 0
    // and rest -1.
    const int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : -((-unixSeconds + 86399) / 86400);
    const int64_t rest = unixSeconds - days * 86400;
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[128]; // room for any int64 fields, so the formatter never truncates
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

// Returns seconds since 1970 in UTC, or nullopt when the text does not fit the form exactly,
// including when anything follows the zone.
std::optional<int64_t> GameServerWire::ParseTime(std::string_view text) {
    // "YYYY-MM-DDTHH:MM:SS", an optional fraction, then "Z" or "+HH:MM" / "-HH:MM".
    auto number = [&](size_t at, size_t length) -> std::optional<int64_t> {
        if (at + length > text.size()) {
            return std::nullopt;
        }
        int64_t value = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // 19 characters of date and time plus at least one for the zone make 20. The size test must
    // stay first, because the tests after it index up to position 16.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2),
         sec = number(17, 2);
    // Second 60 is let through for leap seconds and counts as the start of the next minute:
    // 23:59:60 gives the same value as 00:00:00 on the next day.
    if (!y || !mo || !d || !h || !mi || !sec || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 || *mi > 59 ||
        *sec > 60) {
        return std::nullopt;
    }
    size_t at = 19;
    // The fraction is checked and dropped, not rounded, so "05.999Z" and "05Z" give the same
    // second. A dot without digits is refused.
    if (at < text.size() && text[at] == '.') {
        ++at;
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        if (at == first) {
            return std::nullopt;
        }
    }
    int64_t offset = 0;
    // Requiring the zone to end exactly at the end of the text refuses trailing characters and
    // also keeps text[at] in bounds: with no zone left, neither length matches and the result is
    // nullopt.
    if (at + 1 == text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        offset = 0;
    } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-') && text[at + 3] == ':') {
        auto oh = number(at + 1, 2), om = number(at + 4, 2);
        if (!oh || !om || *oh > 23 || *om > 59) {
            return std::nullopt;
        }
        offset = (*oh * 3600 + *om * 60) * (text[at] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // The text shows local time, so the offset is subtracted to get UTC: 12:00:00+02:00 has offset
    // 7200 and becomes 10:00:00.
    return DaysFromCivil(*y, *mo, *d) * 86400 + *h * 3600 + *mi * 60 + *sec - offset;
}

// A page cursor that carries a list offset: 100 becomes the text "o100" in URL-safe Base64.
std::string GameServerWire::OffsetCursor(int64_t offset) {
    return SignInToken::Base64UrlEncode("o" + std::to_string(offset));
}

std::optional<int64_t> GameServerWire::ReadOffsetCursor(std::string_view cursor) {
    auto text = SignInToken::Base64UrlDecode(cursor);
    // Allows "o" and one to nine digits, so stoll below cannot overflow and a sign is refused.
    // OffsetCursor and this function therefore round-trip for 0 to 999999999; other cursors read
    // as nullopt.
    if (!text || text->size() < 2 || text->size() > 10 || (*text)[0] != 'o' ||
        text->find_first_not_of("0123456789", 1) != std::string::npos) {
        return std::nullopt;
    }
    return std::stoll(text->substr(1));
}

// The message is sent under both "message" and "error", and the status as its number.
Json GameServerWire::ErrorBody(ServerStatus status, const std::string& message) {
    return {{"code", static_cast<int>(status)}, {"message", message}, {"error", message}};
}

// Returns the middle part of a token of the form header.payload.signature; the other two parts are
// not looked at.
Json GameServerWire::TokenClaims(const std::string& token) {
    const size_t first = token.find('.');
    const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    // Exactly two dots are required: "a.b" and "a.b.c.d" throw. For "a.b.c" the dots are at 1 and
    // 3, so the substr below starts at 2 with length 1 and takes "b".
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) {
        throw WireError("the session token is not a JSON Web Token");
    }
    auto payload = SignInToken::Base64UrlDecode(std::string_view(token).substr(first + 1, second - first - 1));
    // Parsing with exceptions off yields a discarded value on bad JSON, and a failed decode yields
    // null. Neither is an object, so both end in the one WireError below.
    Json claims = payload ? Json::parse(*payload, nullptr, false) : Json();
    if (!claims.is_object()) {
        throw WireError("the session token's claims are not a JSON object");
    }
    return claims;
}

// The user id, the username and the expiry times are not written as members: ReadSession takes
// them from the claims inside the tokens.
Json GameServerWire::ToJson(const AuthSession& session) {
    return {{"created", session.created}, {"token", session.token}, {"refresh_token", session.refreshToken}};
}

AuthSession GameServerWire::ReadSession(const Json& json) {
    RequireObject(json, "session");
    AuthSession session;
    session.token = String(json, "token");
    session.refreshToken = OptionalString(json, "refresh_token").value_or("");
    session.created = Bool(json, "created", false);
    const Json claims = TokenClaims(session.token);
    // The uid claim is required, while a missing username or expiry becomes empty or 0.
    session.userId = String(claims, "uid");
    session.username = OptionalString(claims, "usn").value_or("");
    session.expiresAt = OptionalInt(claims, "exp").value_or(0);
    // An empty refresh token must skip the decoding, because TokenClaims throws on text without
    // dots.
    if (!session.refreshToken.empty()) {
        session.refreshExpiresAt = OptionalInt(TokenClaims(session.refreshToken), "exp").value_or(0);
    }
    return session;
}

Json GameServerWire::ToJson(const ServerAccount& account) {
    Json user = {{"id", account.userId}, {"username", account.username}};
    PutTime(user, "create_time", account.createTime);
    PutTime(user, "update_time", account.createTime);
    // Pairs each wire name with a pointer to the account's own string, so that one loop leaves out
    // the ids that are empty. The first pair spells out the type for the whole list.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"apple_id", &account.appleId},
                                      {"google_id", &account.googleId},
                                      {"facebook_id", &account.facebookId}}) {
        if (!value->empty()) {
            user[name] = *value;
        }
    }
    Json devices = Json::array();
    for (const auto& id : account.deviceIds) {
        devices.push_back({{"id", id}});
    }
    Json json = {{"user", user}, {"devices", devices}, {"wallet", "{}"}};
    if (!account.email.empty()) {
        json["email"] = account.email;
    }
    if (!account.customId.empty()) {
        json["custom_id"] = account.customId;
    }
    return json;
}

// Only the user object and its id are required. The provider ids sit inside "user", while the
// email, custom id and devices sit beside it.
ServerAccount GameServerWire::ReadAccount(const Json& json) {
    RequireObject(json, "account");
    const Json& user = Member(json, "user");
    RequireObject(user, "account user");
    ServerAccount account;
    account.userId = String(user, "id");
    account.username = OptionalString(user, "username").value_or("");
    account.createTime = OptionalTime(user, "create_time").value_or(0);
    account.appleId = OptionalString(user, "apple_id").value_or("");
    account.googleId = OptionalString(user, "google_id").value_or("");
    account.facebookId = OptionalString(user, "facebook_id").value_or("");
    auto devices = json.find("devices");
    // Missing or null devices leave the list empty; a value of another type throws in Array.
    if (devices != json.end() && !devices->is_null()) {
        for (const auto& device : Array(json, "devices")) {
            RequireObject(device, "account device");
            account.deviceIds.push_back(String(device, "id"));
        }
    }
    account.email = OptionalString(json, "email").value_or("");
    account.customId = OptionalString(json, "custom_id").value_or("");
    return account;
}

// An empty user id is left out rather than sent as empty text, and ReadObjectId turns its absence
// back into an empty string.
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
    // The value goes out as one text member even when it holds JSON itself; it is neither parsed
    // nor nested here.
    Json json = {{"collection", object.collection},
                 {"key", object.key},
                 {"user_id", object.userId},
                 {"value", object.value},
                 {"version", object.version},
                 {"permission_read", static_cast<int>(object.permissionRead)},
                 {"permission_write", static_cast<int>(object.permissionWrite)}};
    PutTime(json, "create_time", object.createTime);
    PutTime(json, "update_time", object.updateTime);
    return json;
}

// Only the collection and key are required; other members that are absent become empty, zero or
// the permission fallback.
StorageObject GameServerWire::ReadObject(const Json& json) {
    RequireObject(json, "storage object");
    StorageObject object;
    object.collection = String(json, "collection");
    object.key = String(json, "key");
    object.userId = OptionalString(json, "user_id").value_or("");
    object.value = OptionalString(json, "value").value_or("");
    object.version = OptionalString(json, "version").value_or("");
    // An answer leaves a zero permission out.
    object.permissionRead = ReadPermission(json, 0);
    object.permissionWrite = ReadWritePermission(json, 0);
    object.createTime = OptionalTime(json, "create_time").value_or(0);
    object.updateTime = OptionalTime(json, "update_time").value_or(0);
    return object;
}

Json GameServerWire::ToJson(const StorageObjectWrite& write) {
    Json json = {{"collection", write.collection},
                 {"key", write.key},
                 {"value", write.value},
                 {"permission_read", static_cast<int>(write.permissionRead)},
                 {"permission_write", static_cast<int>(write.permissionWrite)}};
    PutVersionCondition(json, write.version);
    return json;
}

StorageObjectWrite GameServerWire::ReadWrite(const Json& json) {
    RequireObject(json, "storage write");
    StorageObjectWrite write;
    write.collection = String(json, "collection");
    write.key = String(json, "key");
    // Required here, unlike in ReadObject: a write without a value throws instead of storing empty
    // text.
    write.value = String(json, "value");
    write.version = ReadVersionCondition(json);
    // A write that names no permissions gets the owner's, as the engine gives.
    write.permissionRead = ReadPermission(json, 1);
    write.permissionWrite = ReadWritePermission(json, 1);
    return write;
}

Json GameServerWire::ToJson(const StorageObjectAck& ack) {
    Json json = {{"collection", ack.collection}, {"key", ack.key}, {"user_id", ack.userId}, {"version", ack.version}};
    PutTime(json, "create_time", ack.createTime);
    PutTime(json, "update_time", ack.updateTime);
    return json;
}

StorageObjectAck GameServerWire::ReadAck(const Json& json) {
    RequireObject(json, "storage acknowledgement");
    // Filled by position, so the order must follow the fields of StorageObjectAck. The version is
    // required, since a later conditional write has to name it.
    return {String(json, "collection"),
            String(json, "key"),
            OptionalString(json, "user_id").value_or(""),
            String(json, "version"),
            OptionalTime(json, "create_time").value_or(0),
            OptionalTime(json, "update_time").value_or(0)};
}

Json GameServerWire::ToJson(const StorageObjectDelete& d) {
    Json json = {{"collection", d.collection}, {"key", d.key}};
    PutVersionCondition(json, d.version);
    return json;
}

StorageObjectDelete GameServerWire::ReadDelete(const Json& json) {
    RequireObject(json, "storage delete");
    // By position again: collection, key, then the version condition, which follows the same "*"
    // rule as a write.
    return {String(json, "collection"), String(json, "key"), ReadVersionCondition(json)};
}

Json GameServerWire::ToJson(const StorageObjectList& list) {
    Json json = {{"objects", ToJsonArray(list.objects)}};
    if (!list.cursor.empty()) {
        json["cursor"] = list.cursor;
    }
    return json;
}

StorageObjectList GameServerWire::ReadObjectList(const Json& json) {
    RequireObject(json, "storage page");
    StorageObjectList list;
    // contains() must come before the [] lookup, because on a const object [] needs the key to
    // exist. An absent or null list gives an empty page.
    if (json.contains("objects") && !json["objects"].is_null()) {
        // One malformed object makes the whole page throw; no partial list is returned.
        list.objects = ReadArray(Array(json, "objects"), &ReadObject);
    }
    list.cursor = OptionalString(json, "cursor").value_or("");
    return list;
}

Json GameServerWire::ToJson(const LeaderboardRecord& record) {
    // Score and rank go out as text, so that readers which hold JSON numbers as doubles do not
    // round values above 2^53. num_score stays a plain number.
    Json json = {{"leaderboard_id", record.leaderboardId},
                 {"owner_id", record.ownerId},
                 {"username", record.username},
                 {"score", std::to_string(record.score)},
                 {"subscore", "0"},
                 {"num_score", record.numScore},
                 {"max_num_score", 1000000},
                 {"metadata", "{}"},
                 {"rank", std::to_string(record.rank)}};
    PutTime(json, "create_time", record.createTime);
    PutTime(json, "update_time", record.updateTime);
    return json;
}

// The board and owner ids are required and the rest falls back to zero or empty. Score and rank
// may come as text or number, but num_score given as text throws.
LeaderboardRecord GameServerWire::ReadRecord(const Json& json) {
    RequireObject(json, "leaderboard record");
    LeaderboardRecord record;
    record.leaderboardId = String(json, "leaderboard_id");
    record.ownerId = String(json, "owner_id");
    record.score = OptionalInt64(json, "score").value_or(0);
    record.rank = OptionalInt64(json, "rank").value_or(0);
    record.updateTime = OptionalTime(json, "update_time").value_or(0);
    record.username = OptionalString(json, "username").value_or("");
    record.createTime = OptionalTime(json, "create_time").value_or(0);
    record.numScore = OptionalInt(json, "num_score").value_or(0);
    return record;
}

// Both record lists are written even when empty, while a cursor appears only when there is one.
Json GameServerWire::ToJson(const LeaderboardRecordList& list) {
    Json json = {{"records", ToJsonArray(list.records)},
                 {"owner_records", ToJsonArray(list.ownerRecords)},
                 {"rank_count", std::to_string(list.rankCount)}};
    if (!list.nextCursor.empty()) {
        json["next_cursor"] = list.nextCursor;
    }
    if (!list.prevCursor.empty()) {
        json["prev_cursor"] = list.prevCursor;
    }
    return json;
}

LeaderboardRecordList GameServerWire::ReadRecordList(const Json& json) {
    RequireObject(json, "leaderboard page");
    LeaderboardRecordList list;
    // Ties each member name to the vector it fills, so both lists get the same handling of absent
    // and null.
    for (auto [member, target] : {std::pair<const char*, std::vector<LeaderboardRecord>*>{"records", &list.records},
                                  {"owner_records", &list.ownerRecords}}) {
        if (json.contains(member) && !json[member].is_null()) {
            *target = ReadArray(Array(json, member), &ReadRecord);
        }
    }
    list.nextCursor = OptionalString(json, "next_cursor").value_or("");
    list.prevCursor = OptionalString(json, "prev_cursor").value_or("");
    list.rankCount = OptionalInt64(json, "rank_count").value_or(0);
    return list;
}

// Every value other than IOS yields "ANDROID", so a new platform needs its own case here as well
// as in ParsePlatform.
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
    // Reached only by a value outside the three enumerators, such as one cast from a number.
    // Without a default case, compilers can warn when a new action lacks its name.
    return "NONE";
}

// Compares against ActionName, so the spelling lives in one place and must match exactly, capitals
// included. A new action must be added to this loop's list too, or its name will not parse.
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
    // An unknown name gives nullopt, which becomes a WireError below instead of a default
    // platform; "ios" in small letters is refused as well.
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
    // Filled by position with the URL before the action, the reverse of the order in ToJson. A
    // missing URL becomes empty whatever the action is.
    return {OptionalString(json, "update_url").value_or(""), *action};
}

// Picks the ToJson overload for T. Starting from Json::array() makes an empty vector come out as
// [] where a default Json would be null.
template <class T> GameServerWire::Json GameServerWire::ToJsonArray(const std::vector<T>& items) {
    Json array = Json::array();
    for (const T& item : items) {
        array.push_back(ToJson(item));
    }
    return array;
}

// Keeps the order of the items and lets the first error from `read` pass through. The caller must
// have checked that this is a list, as Array() does, because iterating an object would walk its
// member values.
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
// The template bodies are visible only in this source file, so another file can link against these
// two functions only for the types listed here. A new list element type needs its own line.
PK_WIRE_LIST(StorageObjectId)
PK_WIRE_LIST(StorageObject)
PK_WIRE_LIST(StorageObjectWrite)
PK_WIRE_LIST(StorageObjectAck)
PK_WIRE_LIST(StorageObjectDelete)
PK_WIRE_LIST(LeaderboardRecord)
#undef PK_WIRE_LIST

} // namespace backends
