/*
 * Checks how JSON text becomes a document: damaged text must give a position and a message without
 * throwing, members must keep their order and be found by name, and very deep nesting must parse.
 * The cases go through Parse, then query the result.
 */
#include "kit/json/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace kit::JsonDocument_test {
namespace {

TEST(JsonDocument, DamagedTextIsReportedWithItsPosition) {
    struct Case {
        const char* name;
        std::string text;
        size_t line;
        size_t column;
    };
    // Columns point at the offending character, or one past the end when the text stops early:
    // ["abc has five characters, so its error is at column 6.
    const Case cases[] = {
        {"empty", "", 1, 1},
        {"cut short", "{\"gold\": 12,\n \"xp\": ", 2, 8},
        {"trailing comma", "{\"a\": 1,}", 1, 9},
        {"bare word", "{\"a\": yes}", 1, 7},
        {"two documents", "{} {}", 1, 4},
        {"unclosed string", "[\"abc", 1, 6},
        {"invalid utf-8", "\"\xC3\x28\"", 1, 3},
    };
    for (const auto& c : cases) {
        JsonDocument doc;
        ASSERT_NO_THROW(doc = JsonDocument::Parse(c.text)) << c.name;
        EXPECT_FALSE(doc.Ok()) << c.name;
        EXPECT_FALSE(doc.Root().Exists()) << c.name;
        EXPECT_EQ(doc.Error().line, c.line) << c.name;
        EXPECT_EQ(doc.Error().column, c.column) << c.name;
        EXPECT_FALSE(doc.Error().message.empty()) << c.name;
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(doc.Error().ToString().rfind("line " + std::to_string(c.line) + ", column ", 0), 0u) << c.name;
    }
}

TEST(JsonDocument, ObjectsKeepTheirMemberOrderAndFindIgnoresCaseAsAFallback) {
    auto doc = JsonDocument::Parse(R"({"zeta": 1, "Alpha": 2, "alpha": 3, "mid": {"x": null}})");
    ASSERT_TRUE(doc.Ok());
    JsonValue root = doc.Root();
    ASSERT_EQ(root.Size(), 4u);
    EXPECT_EQ(root.KeyAt(0), "zeta");
    EXPECT_EQ(root.KeyAt(1), "Alpha");
    EXPECT_EQ(root.KeyAt(3), "mid");
    EXPECT_EQ(root.Find("alpha").GetUInt(), 3u) << "the exact spelling wins";
    EXPECT_EQ(root.Find("ALPHA").GetUInt(), 2u) << "then the first in any case";
    EXPECT_FALSE(root.Find("missing").Exists());
    EXPECT_TRUE(root.Find("mid").Find("x").IsNull());
    EXPECT_FALSE(root.FindExact("ZETA").Exists());
}

// The balanced text also covers freeing a tree 100,000 levels deep, when doc goes out of scope.
TEST(JsonDocument, DeepNestingDoesNotExhaustTheStack) {
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    auto doc = JsonDocument::Parse(deep);
    EXPECT_TRUE(doc.Ok());
    auto cut = JsonDocument::Parse(std::string(100000, '['));
    EXPECT_FALSE(cut.Ok());
}

} // namespace
} // namespace kit::JsonDocument_test
