// kit::Json held to the serializer the game's saved files come from (Json.NET,
// default settings, compact): for each record text of
// tools/dotnet-reference/json-records.txt the answers hold what that
// serializer wrote after reading it, and what it wrote after reading its own
// text back. kit reading the same text must write the same text, and kit
// reading the serializer's text must end where the serializer does, so each
// side reads what the other wrote to the same values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/Json.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reflect/TypeOf.h"
#include "kit/json/testing/RuntimeAnswers.h"

namespace JsonNetReference {

enum class Rank { None = 0, Ensign = 1, Captain = 2, Admiral = 3 };
void Describe(kit::EnumBuilder<Rank>& e) {
    e.Name("JsonNetReference.Rank")
        .Values({{Rank::None, "None"}, {Rank::Ensign, "Ensign"}, {Rank::Captain, "Captain"}, {Rank::Admiral, "Admiral"}});
}

enum class Perks : uint32_t { None = 0, Sonar = 1, Armor = 2, Radar = 4 };
void Describe(kit::EnumBuilder<Perks>& e) {
    e.Name("JsonNetReference.Perks")
        .Flags()
        .Values({{Perks::None, "None"}, {Perks::Sonar, "Sonar"}, {Perks::Armor, "Armor"}, {Perks::Radar, "Radar"}});
}

struct CrewMember {
    std::string name;
    int32_t level = 0;
    static void Describe(kit::TypeBuilder<CrewMember>& t) {
        t.Name("JsonNetReference.CrewMember");
        t.Json("name", &CrewMember::name);
        t.Json("level", &CrewMember::level);
    }
};

// The same record as SaveRecord in RuntimeReference.cs, member for member.
struct SaveRecord {
    bool flag = false;
    int32_t count = 0;
    int64_t total = 0;
    uint64_t big = 0;
    uint8_t small = 0;
    int16_t shortValue = 0;
    float ratio = 0;
    double precise = 0;
    Rank rank = Rank::None;
    Rank rankNumber = Rank::None;
    Perks perks = Perks::None;
    kit::DateTime stamp;
    kit::TimeSpan cooldown;
    kit::LongReactiveProperty upgradePoints;
    kit::Dictionary<Rank, int32_t> byRank;
    kit::Dictionary<std::string, double> byName;
    kit::Dictionary<int32_t, std::string> byId;
    std::vector<int32_t> counts;
    std::vector<float> ratios;
    std::vector<double> values;
    std::vector<std::string> names;
    std::vector<CrewMember> crew;
    std::vector<kit::DateTime> stamps;
    std::string text;
    std::unique_ptr<CrewMember> captain;
    std::optional<int32_t> bonus;
    std::optional<int32_t> omitNull;
    int32_t omitDefault = 0;

    static void Describe(kit::TypeBuilder<SaveRecord>& t) {
        t.Name("JsonNetReference.SaveRecord");
        t.Json("flag", &SaveRecord::flag);
        t.Json("count", &SaveRecord::count);
        t.Json("total", &SaveRecord::total);
        t.Json("big", &SaveRecord::big);
        t.Json("small", &SaveRecord::small);
        t.Json("shortValue", &SaveRecord::shortValue);
        t.Json("ratio", &SaveRecord::ratio);
        t.Json("precise", &SaveRecord::precise);
        t.Json("rank", &SaveRecord::rank);
        t.Json("rankNumber", &SaveRecord::rankNumber).EnumAsNumber();
        t.Json("perks", &SaveRecord::perks);
        t.Json("stamp", &SaveRecord::stamp);
        t.Json("cooldown", &SaveRecord::cooldown);
        t.Json("upgrade_points", &SaveRecord::upgradePoints);
        t.Json("byRank", &SaveRecord::byRank);
        t.Json("byName", &SaveRecord::byName);
        t.Json("byId", &SaveRecord::byId);
        t.Json("counts", &SaveRecord::counts);
        t.Json("ratios", &SaveRecord::ratios);
        t.Json("values", &SaveRecord::values);
        t.Json("names", &SaveRecord::names);
        t.Json("crew", &SaveRecord::crew);
        t.Json("stamps", &SaveRecord::stamps);
        t.Json("text", &SaveRecord::text);
        t.Json("captain", &SaveRecord::captain);
        t.Json("bonus", &SaveRecord::bonus);
        t.Json("omitNull", &SaveRecord::omitNull).OmitNull();
        t.Json("omitDefault", &SaveRecord::omitDefault).OmitDefault();
    }
};

} // namespace JsonNetReference

namespace kit::JsonNetReference_test {
namespace {

using JsonNetReference::SaveRecord;
using testing::RuntimeAnswers;

// Reads a text into a fresh record and writes it back; a refused value shows
// in the result.
std::string ReadAndWrite(const std::string& text) {
    SaveRecord record;
    LogCapture log;
    const JsonResult result = Json::Populate(text, record, {"reference record"});
    if (!result.Ok()) {
        return "!refused: " + result.FirstError();
    }
    return Json::Serialize(record);
}

class JsonNetReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _offset = DateTime::LocalUtcOffset();
        for (const auto& meta : RuntimeAnswers::Get().Of("meta")) {
            if (meta.Input(0) == "local-utc-offset") {
                DateTime::SetLocalUtcOffset(TimeSpan(std::stoll(meta.Answer())));
            }
        }
    }
    void TearDown() override { DateTime::SetLocalUtcOffset(_offset); }

private:
    TimeSpan _offset;
};

TEST_F(JsonNetReferenceTest, KitWritesWhatTheSerializerWritesAndReadsWhatItWrote) {
    const auto& lines = RuntimeAnswers::Get().Of("json");
    ASSERT_FALSE(lines.empty()) << "no JSON answers in tools/dotnet-reference/answers.jsonl";
    for (const auto& line : lines) {
        ASSERT_EQ(line.fields.size(), 5u) << "line " << line.number;
        ASSERT_EQ(line.Input(0), "SaveRecord");
        const std::string& input = line.Input(1);
        const std::string& written = line.Input(2);
        const std::string& writtenAgain = line.Answer();
        EXPECT_EQ(ReadAndWrite(input), written) << "line " << line.number << ": the same record, written\n  from " << input;
        EXPECT_EQ(ReadAndWrite(written), writtenAgain)
            << "line " << line.number << ": the serializer's text, read back and written";
    }
}

// The runtime cannot always read back its own text: 0.84551240822557006 is
// written "0.84551240822557", and that text reads as the next double down.
// kit keeps this (a saved value changes the same way on either side), and the
// answers must show it, or the case no longer tests anything.
TEST_F(JsonNetReferenceTest, TheRuntimesOwnRoundTripFaultIsKept) {
    bool seen = false;
    for (const auto& line : RuntimeAnswers::Get().Of("json")) {
        if (line.Input(2) != line.Answer()) {
            seen = true;
            EXPECT_NE(line.Input(2).find("0.84551240822557,"), std::string::npos) << "line " << line.number;
            EXPECT_NE(line.Answer().find("0.84551240822556994"), std::string::npos) << "line " << line.number;
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace kit::JsonNetReference_test
