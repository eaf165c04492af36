/*
 * Runs the static JSON readers and writers of GameServerWire directly, with no server or client
 * running. Table-driven cases feed in JSON text, or convert a record to JSON and back, and compare
 * the result or the WireError text. Tokens for the session cases are signed on the spot with
 * SignInToken, so the claims the reader should find are known. The tests share no state and may
 * run in any order.
 */
#include "backends/gameserver/GameServerWire.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

#include "backends/signin/SignInToken.h"

namespace backends::GameServerWire_test {
namespace {

using Json = nlohmann::json;

TEST(GameServerWire, ReadersCheckTypesAndRanges) {
    struct Case {
        std::string json;
        std::string error; // empty: reads
    };
    // 18446744073709551615 is 2^64-1: a whole number, but above the int64 maximum, so it must give
    // the range error and not the type error. The twenty-digit text takes the same path.
    const Case cases[] = {
        {R"({"leaderboard_id":"b","owner_id":"o","score":5,"rank":1})", ""},
        {R"({"leaderboard_id":"b","owner_id":"o","score":3.7,"rank":1})", "member \"score\" must be a whole number"},
        {R"({"leaderboard_id":"b","owner_id":"o","score":18446744073709551615,"rank":1})",
         "member \"score\" is out of range"},
        {R"({"leaderboard_id":"b","owner_id":7,"score":5,"rank":1})", "member \"owner_id\" must be text"},
        {R"({"leaderboard_id":"b","score":5,"rank":1})", "missing member \"owner_id\""},
        {R"([1])", "leaderboard record must be a JSON object"},
        // The engine's gateway writes 64-bit numbers as text.
        {R"({"leaderboard_id":"b","owner_id":"o","score":"-9000000000","rank":"1"})", ""},
        {R"({"leaderboard_id":"b","owner_id":"o","score":"5x","rank":"1"})", "member \"score\" must be a whole number"},
        {R"({"leaderboard_id":"b","owner_id":"o","score":"99999999999999999999"})", "member \"score\" is out of range"},
        {R"({"leaderboard_id":"b","owner_id":"o","update_time":"yesterday"})",
         "member \"update_time\" must be an RFC 3339 time"},
        // Zero values may be left out.
        {R"({"leaderboard_id":"b","owner_id":"o"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        try {
            GameServerWire::ReadRecord(Json::parse(c.json));
        } catch (const WireError& e) {
            // When the read succeeds, error stays empty, so one comparison covers both outcomes.
            // Another exception type, such as a JSON parse error, is not caught here and fails the
            // test.
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

TEST(GameServerWire, AnUnsetVersionAndAnEmptyOneStayApart) {
    // "Seen none" and "write whatever is there" mean different things to the
    // server: on the wire, "*" and no version.
    const std::pair<std::optional<std::string>, Json> cases[] = {
        {std::nullopt, Json()}, {std::string(), "*"}, {std::string("7"), "7"}};
    for (const auto& [version, wire] : cases) {
        StorageObjectWrite write{"PlayerData", "MetaData", "{}", version, StoragePermissionRead::PublicRead};
        const Json json = GameServerWire::ToJson(write);
        // The object is const, and reading an absent key from a const Json with [] is undefined,
        // so contains comes first. A null Json stands for "no version member".
        EXPECT_EQ(json.contains("version") ? json["version"] : Json(), wire);
        // Going through dump and parse makes the reader work from text, as the other side of a
        // connection would.
        auto back = GameServerWire::ReadWrite(Json::parse(json.dump()));
        EXPECT_EQ(back.version, version);
        EXPECT_EQ(back.permissionRead, StoragePermissionRead::PublicRead);
        StorageObjectDelete d{"PlayerData", "MetaData", version};
        EXPECT_EQ(GameServerWire::ReadDelete(GameServerWire::ToJson(d)).version, version);
    }
    // An empty version is the engine's "no condition".
    EXPECT_EQ(GameServerWire::ReadWrite(Json::parse(R"({"collection":"c","key":"k","value":"{}","version":""})")).version,
              std::nullopt);
    // Permissions a write leaves out are the owner's.
    auto plain = GameServerWire::ReadWrite(Json::parse(R"({"collection":"c","key":"k","value":"{}"})"));
    EXPECT_EQ(plain.permissionRead, StoragePermissionRead::OwnerRead);
    EXPECT_EQ(plain.permissionWrite, StoragePermissionWrite::OwnerWrite);
    EXPECT_THROW(
        GameServerWire::ReadWrite(Json::parse(R"({"collection":"c","key":"k","value":"v","permission_read":3})")),
        WireError);
}

TEST(GameServerWire, TimesAreRfc3339TextInUtc) {
    // 00:13:20+02:00 on the 15th is 22:13:20 UTC on the 14th, hence the same 1700000000. The case
    // of -1 shows why failure is nullopt: a negative number is a valid time. A text without a zone
    // is refused.
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2023-11-14T22:13:20Z", 1700000000},
        {"2023-11-14T22:13:20.123456Z", 1700000000},
        {"2023-11-15T00:13:20+02:00", 1700000000},
        {"2000-02-29T12:00:00Z", 951825600},
        {"1969-12-31T23:59:59Z", -1},
        {"2023-11-14 22:13:20Z", std::nullopt},
        {"2023-13-01T00:00:00Z", std::nullopt},
        {"2023-11-14T22:13:20", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GameServerWire::ParseTime(text), seconds);
    }
    // 4102444800 is the start of the year 2100, past the signed 32-bit range.
    for (int64_t seconds : {int64_t{0}, int64_t{1700000000}, int64_t{951825600}, int64_t{-1}, int64_t{4102444800}}) {
        EXPECT_EQ(GameServerWire::ParseTime(GameServerWire::TimeText(seconds)), seconds);
    }
    EXPECT_EQ(GameServerWire::TimeText(1700000000), "2023-11-14T22:13:20Z");
}

TEST(GameServerWire, ASessionIsReadFromItsTokensClaims) {
    // The two tokens are signed with different keys, and the reader is given neither: it takes the
    // claims as they stand.
    const std::string token = SignInToken::SignHs256(R"({"uid":"u-1","usn":"Captain","exp":1700000600})", "key");
    const std::string refresh = SignInToken::SignHs256(R"({"uid":"u-1","exp":1700090000})", "other");
    auto session = GameServerWire::ReadSession({{"token", token}, {"refresh_token", refresh}, {"created", true}});
    EXPECT_EQ(session.userId, "u-1");
    EXPECT_EQ(session.username, "Captain");
    EXPECT_EQ(session.expiresAt, 1700000600);
    EXPECT_EQ(session.refreshExpiresAt, 1700090000);
    EXPECT_TRUE(session.created);
    // Opaque tokens are what the engine's clients cannot read.
    EXPECT_THROW(GameServerWire::ReadSession({{"token", "0123456789abcdef"}}), WireError);
    // A well-formed token is not enough: this one carries a username but no user id and no expiry.
    EXPECT_THROW(GameServerWire::ReadSession({{"token", SignInToken::SignHs256(R"({"usn":"x"})", "k")}}), WireError);
}

} // namespace
} // namespace backends::GameServerWire_test
