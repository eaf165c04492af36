/*
 * Checks the sheet conversion from authored rows to filled records. Two parameterized suites go
 * through TreeOf, which runs the default preprocessors and stops at the JSON text, so tree
 * building is tested apart from reading into types. The later tests call Convert on small
 * described records, covering typed results, all-or-nothing failure and a converter chosen by
 * field attribute. The last test pins the helper functions on their edge cases.
 */
#include "game/data/config/sheets/CsvToJsonConverter.h"

#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sheets/ConversionUtil.h"
#include "game/data/config/sheets/CsvConverterAttribute.h"
#include "game/data/config/sheets/CsvRowDiscarder.h"
#include "game/data/config/sheets/CsvTransposer.h"
#include "game/data/config/sheets/DefaultCsvConverter.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::CsvToJsonConverter_test {
namespace {

// The default chain's tree of a whole authored sheet (notes row included).
std::string TreeOf(CsvSheet sheet, bool asList) {
    DefaultCsvConverter converter;
    // The sheet is this function's own copy, so steps that move rows out leave the test data
    // whole.
    for (const auto& preprocessor : converter.GetCsvPreprocessors()) {
        sheet = preprocessor->Preprocess(sheet, converter);
    }
    // Authored rows 1 and 2 are now rows 0 and 1, because the chain dropped the notes row.
    return CsvToJsonConverter::ConvertToToken(sheet, asList, 0, 1).ToString();
}

struct SheetCase {
    const char* name;
    CsvSheet sheet;
    bool asList;
    // Compared as compact text, so member order counts: the ordered tree keeps the order in which
    // columns first add a member.
    const char* json;
};

// GoogleTest finds this by overload and prints the case name instead of the struct's raw bytes.
void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.name;
}

class SheetTrees : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetTrees, BuildTheTreeThePathsDescribe) {
    const SheetCase& c = GetParam();
    EXPECT_EQ(TreeOf(c.sheet, c.asList), c.json);
}

// The type names "number" and "text" are unknown, so the chain drops both columns and {} remains.
// Comment rows are gone before grouping, so "a", the comment and "" still form one item with
// [1,2]. Item "b" with blank rewards loses that member, because its nested list came out empty,
// while a blank "tags[]" stays as []. In the padding case the row of three cells gets an empty
// fourth, which leaves "name" out, and the row below is not read, since plain members take the
// first row.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetTrees,
    ::testing::Values(
        SheetCase{
            "UntypedColumnsGiveAnEmptyObject", {{"notes"}, {"a", "b"}, {"number", "text"}, {"1", "2"}}, false, R"({})"},
        SheetCase{"RowsWithAnEmptyFirstCellContinueTheItem",
                  {{"notes"}, {"id", "values[]"}, {"string", "int"}, {"a", "1"}, {"", "2"}, {"b", "3"}},
                  true,
                  R"([{"id":"a","values":[1,2]},{"id":"b","values":[3]}])"},
        SheetCase{"ListsOfObjectsGroupByTheirOwnFirstColumn",
                  {{"notes"},
                   {"id", "rewards[].type", "rewards[].amount"},
                   {"string", "string", "int"},
                   {"a", "gold", "5"},
                   {"", "gem", "1"},
                   {"b", "", ""}},
                  true,
                  R"([{"id":"a","rewards":[{"type":"gold","amount":5},{"type":"gem","amount":1}]},{"id":"b"}])"},
        SheetCase{"ListsReadAcrossSkipEmptyCells",
                  {{"notes"},
                   {"id", "levels[].0", "levels[].1", "levels[].2"},
                   {"string", "int", "int", "int"},
                   {"a", "4", "", "6"}},
                  false,
                  R"({"id":"a","levels":[4,6]})"},
        SheetCase{"CommentRowsNeitherEndNorStartAnItem",
                  {{"notes"},
                   {"id", "values[]"},
                   {"string", "int"},
                   {"a", "1"},
                   {"  // retired value", "9"},
                   {"", "2"},
                   {"//", "8"}},
                  true,
                  R"([{"id":"a","values":[1,2]}])"},
        SheetCase{"NestedObjectsAndAListInsideOne",
                  {{"notes"},
                   {"name", "stats.hp", "stats.speed", "stats.tags[]"},
                   {"string", "int", "float", "string"},
                   {"boat", "300", "1.5", "fast"},
                   {"", "", "", "loud"}},
                  false,
                  R"({"name":"boat","stats":{"hp":300,"speed":1.5,"tags":["fast","loud"]}})"},
        SheetCase{"EmptyCellsLeaveMembersOutButListsStay",
                  {{"notes"},
                   {"id", "note", "tags[]", "prizes[].id"},
                   {"string", "string", "string", "string"},
                   {"a", "", "", ""}},
                  false,
                  R"({"id":"a","tags":[]})"},
        SheetCase{"ItemsWithoutMembersAreDropped",
                  {{"notes"}, {"id", "note"}, {"string", "string"}, {"", ""}, {"b", ""}},
                  true,
                  R"([{"id":"b"}])"},
        SheetCase{"ShortRowsArePaddedAndValuesReadInvariant",
                  {{"notes"},
                   {"on", "weight", "count", "name"},
                   {"bool", "float", "int", "string"},
                   {"TRUE", "-0.25", " 7 "},
                   {"x"}},
                  false,
                  R"({"on":true,"weight":-0.25,"count":7})"}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// Both the exception and the log line can be checked; an empty text skips the log check.
struct BadSheet {
    const char* name;
    CsvSheet sheet;
    const char* logged; // the value error's log line, when one is expected
};

void PrintTo(const BadSheet& c, std::ostream* out) {
    *out << c.name;
}

class BadSheets : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheets, FailTheWholeConversion) {
    const BadSheet& c = GetParam();
    // Set up before the conversion so that the error is logged while it is listening.
    kit::LogCapture log;
    EXPECT_THROW(TreeOf(c.sheet, true), std::runtime_error);
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
    }
}

// The first four cases fail on a value and so leave a log line; the others fail on the sheet's
// shape. "NoTypesRow" has a single row left once the notes go. In the prefix case the key "key"
// also selects "keyz.q", which comes first and makes the key read as an object. Stripping "key."
// leaves "keyz.q" and "key[].x" unchanged, so the same key selects the same two columns again
// until the depth limit throws.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSheets,
    ::testing::Values(
        BadSheet{"YesIsNoBool",
                 {{"n"}, {"id", "on"}, {"string", "bool"}, {"a", "true"}, {"b", "yes"}},
                 "System.Boolean expected but got yes"},
        BadSheet{"AFractionIsNoInt", {{"n"}, {"count"}, {"int"}, {"3.7"}}, "System.Int32 expected but got 3.7"},
        BadSheet{
            "ADeviceLocaleDecimalIsNoFloat", {{"n"}, {"w"}, {"float"}, {"1,5"}}, "System.Single expected but got 1,5"},
        BadSheet{"AnIntPastItsRange", {{"n"}, {"count"}, {"int"}, {"99999999999"}}, "System.Int32 expected but got"},
        BadSheet{"TwoColumnsOfOneList", {{"n"}, {"tags[]", "tags[]"}, {"string", "string"}, {"a", "b"}}, ""},
        BadSheet{"NoTypesRow", {{"n"}, {"id"}}, ""},
        BadSheet{"APathThatKeepsNamingItsPrefix",
                 {{"n"}, {"keyz.q", "key.a", "key[].x"}, {"int", "int", "int"}, {"1", "2", "3"}},
                 ""}),
    [](const ::testing::TestParamInfo<BadSheet>& info) { return std::string(info.param.name); });

// Records the converters fill, described the way configuration records are.
struct PrizeRow {
    std::string Type;
    int32_t Amount = 0;
    // The JSON names match the column paths of the sheets below, and that is how a cell finds its
    // field.
    static void Describe(kit::TypeBuilder<PrizeRow>& type) {
        type.Name("Conversion.Test.PrizeRow");
        type.Field("Type", &PrizeRow::Type).Json("type");
        type.Field("Amount", &PrizeRow::Amount).Json("amount");
    }
};

// Between them the fields take plain members, a list read across and a list of objects.
struct OfferRow {
    std::string Id;
    bool Enabled = false;
    float Weight = 0.0f;
    std::vector<int32_t> Levels;
    std::vector<PrizeRow> Prizes;
    static void Describe(kit::TypeBuilder<OfferRow>& type) {
        type.Name("Conversion.Test.OfferRow");
        type.Field("Id", &OfferRow::Id).Json("id");
        type.Field("Enabled", &OfferRow::Enabled).Json("enabled");
        type.Field("Weight", &OfferRow::Weight).Json("weight");
        type.Field("Levels", &OfferRow::Levels).Json("levels");
        type.Field("Prizes", &OfferRow::Prizes).Json("prizes");
    }
};

// The "comment" column has the type "note", which is not a cell type, so it is dropped before its
// text could fail as a value. The "gem" row has no id and continues "starter".
const CsvSheet OfferSheet = {
    {"Offers sheet, edited by design"},
    {"id", "enabled", "weight", "levels[].0", "levels[].1", "prizes[].type", "prizes[].amount", "comment"},
    {"string", "bool", "float", "int", "int", "string", "int", "note"},
    {"starter", "true", "0.1", "1", "5", "gold", "100", "first offer"},
    {"", "", "", "", "", "gem", "3", ""},
    {"// not shipped yet", "", "", "", "", "", "", ""},
    {"veteran", "false", "2", "10", "", "", "", ""},
};

TEST(DefaultCsvConverter, FillsTypedRecordsFromTheSheet) {
    DefaultCsvConverter converter;
    const auto offers = converter.Convert<std::vector<OfferRow>>(OfferSheet);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].Id, "starter");
    EXPECT_TRUE(offers[0].Enabled);
    EXPECT_EQ(offers[0].Weight, 0.1f) << "the float member reads exactly what the text says";
    EXPECT_EQ(offers[0].Levels, (std::vector<int32_t>{1, 5}));
    ASSERT_EQ(offers[0].Prizes.size(), 2u);
    EXPECT_EQ(offers[0].Prizes[1].Type, "gem");
    EXPECT_EQ(offers[0].Prizes[1].Amount, 3);
    EXPECT_EQ(offers[1].Id, "veteran");
    // The blank second level cell is skipped, not read as 0.
    EXPECT_EQ(offers[1].Levels, (std::vector<int32_t>{10}));
    // The blank prize cells leave the member out of the tree, so the record's list stays empty.
    EXPECT_TRUE(offers[1].Prizes.empty());

    // One record from the same sheet takes its first element's rows.
    const OfferRow first = converter.Convert<OfferRow>(OfferSheet);
    EXPECT_EQ(first.Id, "starter");
    // Without a list type the whole sheet is one element, so the prize list runs over the
    // "veteran" row too. That row has no prize type and joins the "gem" item, so the count stays
    // at two.
    EXPECT_EQ(first.Prizes.size(), 2u);
}

TEST(DefaultCsvConverter, IsAllOrNothing) {
    DefaultCsvConverter converter;
    CsvSheet broken = OfferSheet;
    // Row 6 is "veteran" and column 1 its bool, counted in the authored sheet.
    broken[6][1] = "nope";
    EXPECT_THROW(converter.Convert<std::vector<OfferRow>>(broken), std::runtime_error)
        << "one bad cell in the last row fails the rows before it too";

    // A cell that is not text, wherever it is.
    CsvCells cells = {{std::string("n")}, {std::string("id")}, {std::string("string")}, {std::any(5)}};
    EXPECT_THROW(converter.Convert<std::vector<OfferRow>>(cells), std::runtime_error);
    // std::any stores the literal as a const char*, the second text type a cell may hold.
    cells.back() = {std::any("plain C text")};
    EXPECT_EQ(converter.Convert<std::vector<OfferRow>>(cells).front().Id, "plain C text");

    // A tree that does not fit the record: a text where a number belongs.
    const CsvSheet wrongType = {{"n"}, {"amount"}, {"string"}, {"many"}};
    kit::LogCapture log;
    EXPECT_THROW(converter.Convert<PrizeRow>(wrongType), std::runtime_error);
}

// Reads a sheet laid out by column.
class ColumnSheetConverter final : public DefaultCsvConverter {
public:
    std::vector<std::unique_ptr<ICsvPreprocessor>> GetCsvPreprocessors() const override {
        std::vector<std::unique_ptr<ICsvPreprocessor>> chain;
        // Must run first: the base steps look for notes, paths and types in rows, and this sheet
        // has them in columns.
        chain.push_back(std::make_unique<CsvTransposer>());
        // The base chain is a fresh list, so its steps can be moved over.
        for (auto& step : DefaultCsvConverter::GetCsvPreprocessors()) {
            chain.push_back(std::move(step));
        }
        return chain;
    }
    static void Describe(kit::TypeBuilder<ColumnSheetConverter>& type) {
        // Naming the base gives the type info the inheritance that CsvConverterAttribute checks.
        type.Name("Conversion.Test.ColumnSheetConverter").Base<DefaultCsvConverter>();
    }
};

// Both fields have the same type, so a different converter can come from the attribute alone.
struct Holder {
    std::vector<PrizeRow> Prizes;
    std::vector<PrizeRow> Plain;
    static void Describe(kit::TypeBuilder<Holder>& type) {
        type.Name("Conversion.Test.Holder");
        type.Field("Prizes", &Holder::Prizes)
            .Json("prizes")
            .Attribute(CsvConverterAttribute(kit::TypeOf<ColumnSheetConverter>()));
        type.Field("Plain", &Holder::Plain).Json("plain");
    }
};

TEST(ConversionUtil, PicksTheFieldsConverter) {
    const kit::TypeInfo& holder = kit::TypeOf<Holder>();
    // Fields are listed in the order Describe added them.
    const kit::FieldInfo* prizes = holder.GetFields()[0];
    const kit::FieldInfo* plain = holder.GetFields()[1];
    EXPECT_TRUE(ConversionUtil::HasCustomConverter(*prizes));
    EXPECT_FALSE(ConversionUtil::HasCustomConverter(*plain));
    // Compares addresses, relying on TypeOf giving the same object for a type each time.
    EXPECT_EQ(&ConversionUtil::GetConverterType(*plain), &kit::TypeOf<DefaultCsvConverter>());

    // Transposed, this reads as a notes row, then type/amount, string/int, gold/5 and gem/1, which
    // is the default layout with two data rows.
    const CsvSheet byColumn = {{"notes", "type", "string", "gold", "gem"}, {"", "amount", "int", "5", "1"}};
    const auto converted = ConversionUtil::GetConverter(*prizes)->Convert<std::vector<PrizeRow>>(byColumn);
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted[1].Type, "gem");
    EXPECT_EQ(converted[1].Amount, 1);

    // Written out instead of EXPECT_THROW because the message is checked too. It holds the short
    // "PrizeRow", not the described "Conversion.Test.PrizeRow".
    try {
        CsvConverterAttribute wrong(kit::TypeOf<PrizeRow>());
        FAIL() << "a class that converts nothing was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "PrizeRow does not inherit CsvConverterBase");
    }
}

TEST(ConversionUtil, SmallSteps) {
    EXPECT_EQ(ConversionUtil::GetType("int"), std::type_index(typeid(int32_t)));
    EXPECT_EQ(ConversionUtil::GetType("float"), std::type_index(typeid(float)));
    // Type names are case-sensitive.
    EXPECT_FALSE(ConversionUtil::GetType("Int"));
    EXPECT_FALSE(ConversionUtil::GetType("double"));
    // The second "a[]." stays, which keeps a nested list of the same name readable after its outer
    // prefix is stripped.
    EXPECT_EQ(ConversionUtil::ReplaceFirst("a[].b.a[].c", "a[].", ""), "b.a[].c");
    EXPECT_EQ(ConversionUtil::ReplaceFirst("abc", "x", "y"), "abc");
    // Index 9 is past the end and is skipped without an error.
    EXPECT_EQ(ConversionUtil::GetElementsAtIndices(std::vector<int>{5, 6, 7}, {0, 2, 9}), (std::vector<int>{5, 7}));

    CsvSheet ragged = {{"a", "b"}, {"c"}, {"d", "e", "f"}};
    DefaultCsvConverter converter;
    // Short rows are not padded, so later cells close up: the second column gives "b" and "e" with
    // no gap for the row between.
    EXPECT_EQ(CsvTransposer().Preprocess(ragged, converter), (CsvSheet{{"a", "c", "d"}, {"b", "e"}, {"f"}}));
    CsvSheet tooShort = {{"title"}};
    // One row is fewer than the two to drop.
    EXPECT_THROW(CsvRowDiscarder(2).Preprocess(tooShort, converter), std::runtime_error);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::CsvToJsonConverter_test
