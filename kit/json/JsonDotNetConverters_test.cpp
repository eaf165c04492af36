/*
 * Exercises the date and duration converters through the public Json calls, first on bare values
 * and then as members of a described struct. It pins the exact text written, the value read back,
 * what a bad date does to the target and the log, and how a dictionary member merges or is
 * replaced.
 */
#include "kit/json/JsonDotNetConverters.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::DotNetTest {

struct PortState {
    kit::DateTime lastVisited;
    kit::DateTime firstOpen;
    kit::TimeSpan cooldown;
    kit::Dictionary<std::string, int> order;
    static void Describe(kit::TypeBuilder<PortState>& t) {
        t.Name("Game.DotNetTest.PortState");
        t.Json("last_ports_visited_time", &PortState::lastVisited);
        // Left at its default by the tests that write a PortState, so first_open does not appear
        // in the expected text.
        t.Json("first_open", &PortState::firstOpen).OmitDefault();
        t.Json("cooldown", &PortState::cooldown);
        t.Json("order", &PortState::order);
    }
};

} // namespace Game::DotNetTest

namespace kit::JsonDotNetConverters_test {
namespace {

using Game::DotNetTest::PortState;

TEST(JsonDotNetConverters, DatesKeepTheirKindAndDurationsTheirConstantForm) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 1, 10, 20, 30, DateTimeKind::Utc), "\"2024-03-01T10:20:30Z\""},
        {DateTime(2024, 3, 1, 10, 20, 30, 250, DateTimeKind::Utc), "\"2024-03-01T10:20:30.25Z\""},
        {DateTime(2024, 3, 1, 10, 20, 30, DateTimeKind::Unspecified), "\"2024-03-01T10:20:30\""},
        {DateTime(), "\"0001-01-01T00:00:00\""},
    };
    for (const auto& c : cases) {
        DateTime value = c.value;
        std::string text = Json::Serialize(value);
        EXPECT_EQ(text, c.text);
        // Starts from a tick count and a kind that no case uses, so a read that left either one
        // untouched would fail the checks below.
        DateTime back(5, DateTimeKind::Local);
        ASSERT_TRUE(Json::Populate(text, back).Ok()) << text;
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << text;
    }
    TimeSpan span(1, 2, 3, 4, 500);
    // A duration keeps all seven fraction digits, where a date would shorten the same half second
    // to .5.
    EXPECT_EQ(Json::Serialize(span), "\"1.02:03:04.5000000\"");
    TimeSpan backSpan;
    ASSERT_TRUE(Json::Populate("\"-00:00:30\"", backSpan).Ok());
    EXPECT_EQ(backSpan, TimeSpan::FromSeconds(-30));
}

TEST(JsonDotNetConverters, BadTextIsOneErrorAndTheValueStays) {
    // Covers a wrong JSON type, null and a well-formed text for a day that does not exist (30
    // February), besides plain nonsense.
    const char* bad[] = {"\"yesterday\"", "12", "null", "\"2024-02-30T00:00:00Z\""};
    for (const char* text : bad) {
        // Made anew for each text, so the count of one below belongs to this read.
        LogCapture log;
        PortState state;
        state.lastVisited = DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        std::string json = std::string(R"({"last_ports_visited_time":)") + text + "}";
        auto result = Json::Populate(json, state);
        EXPECT_EQ(result.ErrorCount(), 1u) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
        EXPECT_EQ(state.lastVisited, DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)) << text;
    }
}

TEST(JsonDotNetConverters, RuntimeDictionariesKeepTheTextsOrder) {
    PortState state;
    state.lastVisited = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    state.cooldown = TimeSpan::FromMinutes(90);
    state.order.Set("zulu", 1);
    state.order.Set("alpha", 2);
    EXPECT_EQ(Json::Serialize(state),
              R"({"last_ports_visited_time":"2024-01-02T03:04:05Z","cooldown":"01:30:00","order":{"zulu":1,"alpha":2}})");

    PortState back;
    // Populating merges by default: kept holds its first place although the text names it last,
    // its value goes from 0 to 5, and the new keys follow in the text's order.
    back.order.Set("kept", 0);
    ASSERT_TRUE(Json::Populate(R"({"order":{"mike":3,"bravo":4,"kept":5}})", back).Ok());
    std::string keys;
    for (const auto& entry : back.order) {
        keys += entry.Key + "=" + std::to_string(entry.Value) + " ";
    }
    EXPECT_EQ(keys, "kept=5 mike=3 bravo=4 ");
    JsonReadOptions replace;
    // With replaceMaps the entries already in the map go first, so kept, absent from this text, is
    // gone and two entries remain.
    replace.replaceMaps = true;
    ASSERT_TRUE(Json::Populate(R"({"order":{"mike":3,"bravo":4}})", back, replace).Ok());
    EXPECT_EQ(back.order.Count(), 2u);
    EXPECT_EQ(back.order.Find("kept"), nullptr);
}

} // namespace
} // namespace kit::JsonDotNetConverters_test
