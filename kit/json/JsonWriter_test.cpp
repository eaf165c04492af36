/*
 * Pins the exact text that JsonWriter produces for floating-point numbers, strings and nested
 * layouts. The number and string tests also feed the output to JsonDocument, since text that looks
 * right must be readable too. Each case uses a new writer, because a writer keeps its text and
 * nesting state between calls.
 */
#include "kit/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kit/json/JsonDocument.h"
#include "kit/json/JsonNumber.h"

namespace kit::JsonWriter_test {
namespace {

std::string WriteFloat(float value) {
    JsonWriter w;
    w.Float(value);
    return w.Take();
}

std::string WriteDouble(double value) {
    JsonWriter w;
    w.Double(value);
    return w.Take();
}

TEST(JsonWriter, FloatsAreWrittenInTheRoundTripFormAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"}, {0.25f, "0.25"}, {1.0f, "1.0"}, {-3.0f, "-3.0"}, {1e20f, "1E+20"}, {0.0f, "0.0"},
        {1.0f / 3.0f, "0.333333343"}, {-0.0f, "0.0"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases) {
        std::string text = WriteFloat(c.value);
        EXPECT_EQ(text, c.text);
        auto doc = JsonDocument::Parse(text);
        ASSERT_TRUE(doc.Ok()) << text;
        float back = 0;
        ASSERT_TRUE(JsonNumber::Read(doc.Root(), back)) << text;
        // NaN is unequal to itself, so it needs its own check. Negative zero passes the ordinary
        // comparison although its sign is lost in "0.0", because the two zeros compare equal.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            EXPECT_EQ(back, c.value) << text;
        }
    }
    EXPECT_EQ(WriteDouble(0.1), "0.1");
    EXPECT_EQ(WriteDouble(123456789.125), "123456789.125");
    EXPECT_EQ(WriteDouble(2.0), "2.0");
    EXPECT_EQ(WriteDouble(1.0 / 3.0), "0.33333333333333331");
    EXPECT_EQ(WriteDouble(1e21), "1E+21");
}

TEST(JsonWriter, StringsAreEscapedAndKeptValidUtf8) {
    struct Case {
        std::string value;
        std::string text;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\x85b"
    // would be read as one escape. The string with a NUL needs its explicit length of 5, or it
    // would end at the NUL.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"quote \" backslash \\", "\"quote \\\" backslash \\\\\""},
        {"line\nfeed\ttab\r", "\"line\\nfeed\\ttab\\r\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        // the serializer's escapes for the characters that end lines in JavaScript; DEL stays
        {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9" "\x7f", "\"a\\u0085b\\u2028c\\u2029\x7f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA2", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA2\""},
        // A cut sequence, a lone continuation byte, an overlong slash, a surrogate.
        {"a\xC3", "\"a\xEF\xBF\xBD\""},
        {"\x80z", "\"\xEF\xBF\xBDz\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    // In the damaged inputs each refused byte is replaced singly: the three bytes of the surrogate
    // ED A0 80 give three U+FFFD, and the two of C0 AF give two.
    for (const auto& c : cases) {
        JsonWriter w;
        w.String(c.value);
        std::string text = w.Take();
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(JsonDocument::Parse(text).Ok()) << "the writer's output always parses: " << text;
    }
}

TEST(JsonWriter, CompactAndIndentedLayouts) {
    // Both layouts come from the same calls, so they can differ only in white space.
    auto write = [](JsonWriter& w) {
        w.BeginObject();
        w.Key("a");
        w.Int(-1);
        w.Key("list");
        w.BeginArray();
        // The largest uint64_t shows that UInt does not pass through a signed type.
        w.UInt(18446744073709551615ull);
        w.Bool(true);
        w.Null();
        w.EndArray();
        w.Key("empty");
        w.BeginObject();
        w.EndObject();
        w.Key("none");
        w.BeginArray();
        w.EndArray();
        w.EndObject();
    };
    JsonWriter compact;
    write(compact);
    EXPECT_EQ(compact.Text(), R"({"a":-1,"list":[18446744073709551615,true,null],"empty":{},"none":[]})");
    // The indent size is left at its default of two spaces; the empty containers stay on one line
    // even here.
    JsonWriter indented(true);
    write(indented);
    EXPECT_EQ(indented.Text(), "{\n"
                               "  \"a\": -1,\n"
                               "  \"list\": [\n"
                               "    18446744073709551615,\n"
                               "    true,\n"
                               "    null\n"
                               "  ],\n"
                               "  \"empty\": {},\n"
                               "  \"none\": []\n"
                               "}");
}

} // namespace
} // namespace kit::JsonWriter_test
