/*
 * Tests the layout in two directions: JsonLayouts compares the sheet cell by cell with a
 * written-out one, and SheetsReadBack sends it through the reader and compares the JSON. Both get
 * their sheets from SheetOf, and the way back runs through BackToJson. Further tests cover refused
 * input, integers too large for the reader, and the configuration files in the assets directory.
 */
#include "game/data/config/sheets/JsonToCsvConverter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/data/config/sheets/CsvToJsonConverter.h"
#include "game/data/config/sheets/DefaultCsvConverter.h"
#include "kit/json/JsonDocument.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::JsonToCsvConverter_test {
namespace {

CsvSheet SheetOf(const std::string& json) {
    const kit::JsonDocument document = kit::JsonDocument::Parse(json);
    // This check does not stop the helper, so a mistyped case reports its JSON text and then still
    // reaches the converter.
    EXPECT_TRUE(document.Ok()) << json;
    return JsonToCsvConverter::ConvertToCsv(document.Root());
}

// The sheet read back the way an authored sheet is: a free first row in
// front, the default converter's preprocessors, then the tree.
std::string BackToJson(CsvSheet sheet, bool asList) {
    // The converter writes paths at row 0 and types at row 1. The extra row moves both down by
    // one, and the indices 0 and 1 passed at the end count on the preprocessors having taken it
    // off again.
    sheet.insert(sheet.begin(), CsvRow{""});
    DefaultCsvConverter converter;
    // Each step works on the sheet the previous one returned, so the order of the chain is kept.
    for (const auto& preprocessor : converter.GetCsvPreprocessors()) {
        sheet = preprocessor->Preprocess(sheet, converter);
    }
    return CsvToJsonConverter::ConvertToToken(sheet, asList, 0, 1).ToString();
}

// The sheet is compared as a whole, so a case also fixes the column order, the number of rows and
// the place of each empty cell.
struct LayoutCase {
    const char* name;
    const char* json;
    CsvSheet sheet; // paths, types, then the data rows
};

// GoogleTest finds this overload through the argument's namespace and shows the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(JsonLayouts, GivePathsTypesAndRows) {
    EXPECT_EQ(SheetOf(GetParam().json), GetParam().sheet);
}

// NestedListsOfObjectsStackTheirRows shows all the row rules at once: the first p item fills rows
// 0 and 1 because n has two values, "h" follows in row 2, and record "b" starts at row 3, after
// the three rows of "a". The last argument turns the case names into test names, so they have to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonLayouts,
    ::testing::Values(
        LayoutCase{"AValueAndAListOfThree",
                   R"({"a":7,"b":[1,2,3]})",
                   {{"a", "b[]"}, {"int", "int"}, {"7", "1"}, {"", "2"}, {"", "3"}}},
        LayoutCase{"ListOfObjectsTheFirstWithAListInside",
                   R"({"items":[{"id":"x","v":[1,2]},{"id":"y"}]})",
                   {{"items[].id", "items[].v[]"}, {"string", "int"}, {"x", "1"}, {"", "2"}, {"y", ""}}},
        LayoutCase{"AnEmptyListHasNoColumn", R"({"e":[],"a":1})", {{"a"}, {"int"}, {"1"}}},
        LayoutCase{"ShallowPathsFirstInFirstSeenOrder",
                   R"({"s":{"k":1,"t":{"u":2}},"n":"t","m":false})",
                   {{"n", "m", "s.k", "s.t.u"}, {"string", "bool", "int", "int"}, {"t", "False", "1", "2"}}},
        LayoutCase{"InvariantCellTexts",
                   R"({"f":0.5,"b":true,"g":1e-05,"h":-2.0,"s":"1,5"})",
                   {{"f", "b", "g", "h", "s"},
                    {"float", "bool", "float", "float", "string"},
                    {"0.5", "True", "1E-05", "-2", "1,5"}}},
        LayoutCase{"ANameRepeatedDeeperKeepsItsOwnColumn",
                   R"({"name":"A","reward":{"name":"B"}})",
                   {{"name", "reward.name"}, {"string", "string"}, {"A", "B"}}},
        LayoutCase{"TopLevelListTypesFromTheFirstValueDown",
                   R"([{"id":"a"},{"id":"b","w":2.5},{"id":"c","w":3}])",
                   {{"id", "w"}, {"string", "float"}, {"a", ""}, {"b", "2.5"}, {"c", "3"}}},
        LayoutCase{"NullIsAnEmptyCellAndAddsNoRow",
                   R"({"a":null,"l":[1,null,2]})",
                   {{"a", "l[]"}, {"", "int"}, {"", "1"}, {"", "2"}}},
        LayoutCase{"NestedListsOfObjectsStackTheirRows",
                   R"([{"id":"a","p":[{"t":"g","n":[1,2]},{"t":"h"}]},{"id":"b"}])",
                   {{"id", "p[].t", "p[].n[]"},
                    {"string", "string", "int"},
                    {"a", "g", "1"},
                    {"", "", "2"},
                    {"", "h", ""},
                    {"b", "", ""}}},
        LayoutCase{"AnEmptyTopLevelListHasNoRows", R"([])", {{}, {}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Both kinds of refusal are told apart by type: std::invalid_argument is a logic_error, so it
// would not satisfy the checks for std::runtime_error.
TEST(JsonToCsvConverter, RefusesWhatIsNoSheet) {
    for (const char* json : {R"([[1,2]])", R"({"a":[1,[2]]})", R"({"a":[{"b":[[3]]}]})"}) {
        // The catch is written out because EXPECT_THROW checks only the type, and the message is
        // what separates a nested list from a value without a column.
        try {
            SheetOf(json);
            ADD_FAILURE() << json << " was laid out";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Nested arrays are not supported") << json;
        }
    }
    // A list mixing objects and plain values has a value with no column.
    EXPECT_THROW(SheetOf(R"({"a":[{"x":1},3]})"), std::runtime_error);
    // Here 3 comes first, so the only column is "a[]" and the object's member looks for "a[].x" in
    // vain. In the case above it is the other way round: "a[].x" exists and 3 looks for "a[]".
    EXPECT_THROW(SheetOf(R"({"a":[3,{"x":1}]})"), std::runtime_error);
    // A top-level list has no name, so no column is made and the value 1 looks for "[]".
    EXPECT_THROW(SheetOf(R"([1,2])"), std::runtime_error);

    for (const char* json : {"5", R"("text")", "null", "true"}) {
        EXPECT_THROW(SheetOf(json), std::invalid_argument) << json;
    }
    // A default JsonValue stands for a token that is missing altogether, unlike the JSON null in
    // the loop.
    EXPECT_THROW(JsonToCsvConverter::ConvertToCsv(kit::JsonValue()), std::invalid_argument);
}

// The comparison is on text, so spacing, number format and member order count. Cases expected to
// return unchanged are therefore written compactly, with plain members before nested ones.
struct ReturnCase {
    const char* name;
    const char* json;
    bool asList;
    const char* back; // what the sheet reads back as; the JSON itself when empty
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
    *out << c.name;
}

class SheetsReadBack : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(SheetsReadBack, ThroughTheSheetConversion) {
    const ReturnCase& c = GetParam();
    // An empty `back` is recognized by its first character being the terminator; it must not be a
    // null pointer, as it is dereferenced here.
    const std::string expected = *c.back ? c.back : c.json;
    EXPECT_EQ(BackToJson(SheetOf(c.json), c.asList), expected);
}

// In AnItemWithoutItsFirstColumnJoinsTheOneAbove the data rows are {"a", ""} and {"", "1"}. The
// second has nothing under "id", so no second item comes back, and the expected text has lost n as
// well. The comment case loses its row in the same silent way, without an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetsReadBack,
    ::testing::Values(
        ReturnCase{"ValuesAndALongList", R"({"a":7,"b":[1,2,3]})", false, ""},
        ReturnCase{"ListOfObjectsWithListsInside", R"({"items":[{"id":"x","v":[1,2]},{"id":"y","v":[3]}]})", false,
                   ""},
        ReturnCase{"TopLevelListOfRecords",
                   R"([{"id":"starter","on":true,"w":0.1,"prizes":[{"type":"gold","amount":100},{"type":"gem","amount":3}]},)"
                   R"({"id":"veteran","on":false,"w":2.0,"prizes":[{"type":"gold","amount":5}]}])",
                   true, ""},
        ReturnCase{"NestedObjectsAndRepeatedNames",
                   R"({"name":"A","reward":{"name":"B","stats":{"hp":300,"speed":1.5}}})", false, ""},
        // What the sheet form cannot hold.
        ReturnCase{"NullMembersAreLeftOut", R"({"a":null,"b":2})", false, R"({"b":2})"},
        ReturnCase{"EmptyListsAndTextsAreLeftOut", R"({"a":1,"e":[],"s":""})", false, R"({"a":1})"},
        ReturnCase{"AnItemWithoutItsFirstColumnJoinsTheOneAbove", R"([{"id":"a"},{"n":1}])", true,
                   R"([{"id":"a"}])"},
        ReturnCase{"AFirstColumnTextThatLooksLikeAComment", R"([{"id":"a"},{"id":"// b"}])", true,
                   R"([{"id":"a"}])"}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// 5000000000 is above 2147483647, the largest signed 32-bit value. Laying it out works and still
// types it "int"; the failure comes only when the sheet is read.
TEST(JsonToCsvConverter, IntegersPast32BitsDoNotReadBack) {
    const CsvSheet sheet = SheetOf(R"({"big":5000000000})");
    EXPECT_EQ(sheet, (CsvSheet{{"big"}, {"int"}, {"5000000000"}}));
    EXPECT_THROW(BackToJson(sheet, false), std::runtime_error);
}

// The shipped section defaults all lay out; those listed here read back as
// the same data (members may come back in another order: plain members
// first, then nested ones). The others hold forms the sheet cannot: empty
// lists or texts, a list item without a nested object another item has (it
// reads back as {}), or a column of integers with a fraction further down
// ("int" from its first value).
TEST(JsonToCsvConverter, ShippedSectionDefaults) {
    const std::set<std::string> comeBack = {
        "Pellan.PellanKeltaIntegration.Load.ChapterConfigurationDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.CoreGameplayDifficultyConfigurationDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.LocaConfigDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.NotificationConfigDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.PortsConfigDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.TrophyProgressConfigurationDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.UpgradesConfigDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.VehicleConfigurationDeserialized.json",
        "Pellan.PellanKeltaIntegration.Load.VehicleUpgradeConfigurationDeserialized.json",
    };
    // Counts the listed files actually met. Without it a renamed or deleted file would just never
    // be compared, and the test would still pass.
    size_t returned = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / "Configs")) {
        const std::string name = entry.path().filename().string();
        // Binary mode keeps the bytes as they are on disk, with no line-end translation on
        // Windows.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const kit::JsonDocument document = kit::JsonDocument::Parse(text.str());
        ASSERT_TRUE(document.Ok()) << name;
        CsvSheet sheet;
        // Applies to every file in the directory, listed or not, so a new configuration file that
        // cannot be laid out fails here.
        ASSERT_NO_THROW(sheet = JsonToCsvConverter::ConvertToCsv(document.Root())) << name;
        if (comeBack.count(name) != 0) {
            ++returned;
            // Parsed values are compared instead of text because nlohmann::json keeps object
            // members sorted by name, which hides the changed member order; the order inside lists
            // still counts.
            EXPECT_EQ(nlohmann::json::parse(BackToJson(sheet, document.Root().IsArray())),
                      nlohmann::json::parse(document.Root().Dump()))
                << name;
        }
    }
    EXPECT_EQ(returned, comeBack.size());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::JsonToCsvConverter_test
