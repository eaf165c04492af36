#include "backends/gameserver/GameServerWire.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace backends {
namespace {

using Json = nlohmann::json;

TEST(GameServerWire, ReadersCheckTypesAndRanges) {
    struct Case {
        std::string json;
        std::string error; // empty: reads
    };
    const Case cases[] = {
        {R"({"leaderboard_id":"b","owner_id":"o","score":5,"rank":1})", ""},
        {R"({"leaderboard_id":"b","owner_id":"o","score":3.7,"rank":1})", "member \"score\" must be a whole number"},
        {R"({"leaderboard_id":"b","owner_id":"o","score":18446744073709551615,"rank":1})",
         "member \"score\" is out of range"},
        {R"({"leaderboard_id":"b","owner_id":7,"score":5,"rank":1})", "member \"owner_id\" must be text"},
        {R"({"leaderboard_id":"b","score":5,"rank":1})", "missing member \"owner_id\""},
        {R"([1])", "leaderboard record must be a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        try {
            GameServerWire::ReadRecord(Json::parse(c.json));
        } catch (const WireError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

TEST(GameServerWire, AnUnsetVersionAndAnEmptyOneStayApart) {
    // "Seen none" and "write whatever is there" mean different things to the server.
    for (auto version :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("7")}) {
        StorageObjectWrite write{"PlayerData", "MetaData", "{}", version, StoragePermissionRead::PublicRead};
        auto back = GameServerWire::ReadWrite(Json::parse(GameServerWire::ToJson(write).dump()));
        EXPECT_EQ(back.version, version);
        EXPECT_EQ(back.permissionRead, StoragePermissionRead::PublicRead);
    }
    EXPECT_THROW(
        GameServerWire::ReadWrite(Json::parse(R"({"collection":"c","key":"k","value":"v","permission_read":0})")),
        WireError);
}

} // namespace
} // namespace backends
