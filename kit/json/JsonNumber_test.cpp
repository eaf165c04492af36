/*
 * Checks JsonNumber against parsed JSON texts: a table of conversions, the wording of the reasons,
 * and the reporting through a context. ReadAs turns the outcome of a read into a string, so cases
 * for different target types can share one table. On a refusal it also checks that the target kept
 * its value and that a reason was given.
 */
#include "kit/json/JsonNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonReadContext.h"

namespace kit::JsonNumber_test {
namespace {

// Reads `json` into a T that holds 99 and reports what came out; a refused
// value must leave the 99.
template <class T>
std::string ReadAs(const std::string& json) {
    auto doc = JsonDocument::Parse(json);
    EXPECT_TRUE(doc.Ok()) << json;
    // For bool the 99 becomes true, so a refused bool must still be true afterwards.
    T value = static_cast<T>(99);
    std::string error;
    if (!JsonNumber::Read(doc.Root(), value, &error)) {
        EXPECT_EQ(value, static_cast<T>(99)) << "a refused value leaves the target alone: " << json;
        EXPECT_FALSE(error.empty());
        return "refused";
    }
    // The order of the branches matters: bool counts as unsigned and would print "1", and
    // is_signed_v holds for float too, which would cut 0.5 down to 0.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::to_string(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else {
        return std::to_string(static_cast<uint64_t>(value));
    }
}

TEST(JsonNumber, ChecksEveryConversion) {
    struct Case {
        const char* json;
        // Each ReadAs<T> has this same signature, so one field can hold any of them; `type` only
        // labels a failure.
        std::function<std::string(const std::string&)> read;
        const char* type;
        std::string expected;
    };
    // Several cases sit on either side of a limit: 255 fits a uint8 and 300 does not, and 1e39 is
    // too large for a float but not for a double. 9.3e18 is a whole number, yet above 2^63 (about
    // 9.22e18), so it must be refused before the conversion to int64.
    const Case cases[] = {
        {"3.7", ReadAs<int32_t>, "int32", "refused"},
        {"3.0", ReadAs<int32_t>, "int32", "3"},
        {"-2147483648", ReadAs<int32_t>, "int32", "-2147483648"},
        {"2147483648", ReadAs<int32_t>, "int32", "refused"},
        {"300", ReadAs<uint8_t>, "uint8", "refused"},
        {"255", ReadAs<uint8_t>, "uint8", "255"},
        {"-1", ReadAs<uint32_t>, "uint32", "refused"},
        {"-129", ReadAs<int8_t>, "int8", "refused"},
        {"9223372036854775807", ReadAs<int64_t>, "int64", "9223372036854775807"},
        {"9223372036854775808", ReadAs<int64_t>, "int64", "refused"},
        {"9.3e18", ReadAs<int64_t>, "int64", "refused"},
        {"18446744073709551615", ReadAs<uint64_t>, "uint64", "18446744073709551615"},
        {"1e300", ReadAs<uint64_t>, "uint64", "refused"},
        {"\"12\"", ReadAs<int32_t>, "int32", "12"},
        {"\"-12\"", ReadAs<int16_t>, "int16", "-12"},
        {"\"12abc\"", ReadAs<int32_t>, "int32", "refused"},
        {"\"\"", ReadAs<int32_t>, "int32", "refused"},
        {"true", ReadAs<int32_t>, "int32", "refused"},
        {"null", ReadAs<int32_t>, "int32", "refused"},
        {"[1]", ReadAs<int32_t>, "int32", "refused"},
        {"0.5", ReadAs<float>, "float", "0.500000"},
        {"7", ReadAs<float>, "float", "7.000000"},
        {"1e39", ReadAs<float>, "float", "refused"},
        {"1e39", ReadAs<double>, "double", std::to_string(1e39)},
        {"\"0.25\"", ReadAs<double>, "double", "0.250000"},
        {"\"fast\"", ReadAs<double>, "double", "refused"},
        {"true", ReadAs<bool>, "bool", "true"},
        {"0", ReadAs<bool>, "bool", "false"},
        {"\"False\"", ReadAs<bool>, "bool", "false"},
        {"\"yes\"", ReadAs<bool>, "bool", "refused"},
        {"1.5", ReadAs<bool>, "bool", "refused"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(c.json), c.expected) << c.json << " as " << c.type;
    }
}

TEST(JsonNumber, ReasonsNameTheValueAndTheType) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // One case for each kind of reason: a fraction, a whole number above int32's 2147483647, and a
    // text that is no number. The string keeps its quotes in the message, which tells "x" from a
    // bare word.
    const Case cases[] = {
        {"3.7", "3.7 is not a whole number (int32 expected)"},
        {"3000000000", "3000000000 is out of range for int32"},
        {"\"x\"", "\"x\" is not a number (int32 expected)"},
    };
    for (const auto& c : cases) {
        auto doc = JsonDocument::Parse(c.json);
        int32_t value = 0;
        std::string error;
        EXPECT_FALSE(JsonNumber::Read(doc.Root(), value, &error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST(JsonNumber, ARefusalThroughAContextIsOneLoggedError) {
    // Must be in place before the read, so that the error the refusal logs is counted below.
    LogCapture log;
    auto doc = JsonDocument::Parse("300");
    JsonReadContext ctx("save.json");
    uint8_t value = 7;
    EXPECT_FALSE(JsonNumber::Read(doc.Root(), value, ctx));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ctx.ErrorCount(), 1u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // The path is just "$" because no key or index was entered before the read.
    EXPECT_EQ(log.Entries()[0].message, "JSON error in save.json at $: 300 is out of range for uint8");
    // Get has no context to report to and turns a refusal into nullopt. The same 300 that is over
    // uint8's 255 fits a uint16.
    EXPECT_EQ(JsonNumber::Get<uint8_t>(doc.Root()), std::nullopt);
    EXPECT_EQ(JsonNumber::Get<uint16_t>(doc.Root()), uint16_t{300});
}

} // namespace
} // namespace kit::JsonNumber_test
