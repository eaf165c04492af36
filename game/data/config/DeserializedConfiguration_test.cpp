/*
 * Checks how a section's typed form is built from the shipped default, the A/B texts and the
 * content-server file, and what is logged when a layer is damaged. A test first lays out its
 * inputs in a ConfigTestbed, then calls Start, then fetches the section and asks it for
 * GetDeserialized, which yields the merged values. The inputs must be in place before that first
 * read, because the typed form is kept from then on. LogCapture counts only what is logged while
 * it exists, so where it is created decides which errors a test sees.
 */
#include "game/data/config/DeserializedConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sections/localization/LocalizationConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/config/testing/TestSections.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::DeserializedConfiguration_test {
namespace {

using ConfigTest::FleetTestConfiguration;
using ConfigTest::Ship;
using testing::ConfigTestbed;

// Has no Costs key, so Costs keeps the class's initial entry {"initial", 1} until the
// content-server file replaces it. The lower-case "armor" still reaches the Armor field, because
// record keys match without regard to case.
const char* ShippedFleet = R"({"Speed": 7, "armor": 2, "Ships": [{"name": "shipped", "hp": 10}], "Levels": [4, 5]})";

// Drops the hit points, so a case can state its expected ships by name alone.
std::vector<std::string> Names(const std::vector<Ship>& ships) {
    std::vector<std::string> names;
    for (const Ship& ship : ships) {
        names.push_back(ship.Name);
    }
    return names;
}

// Puts the sound shipped file in place but does not call Start, so each test can still add A/B
// texts and server files on top.
class DeserializedConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigTest::RegisterTestSections();
        bed.WriteAsset(ConfigTest::FleetDefaultPath, ShippedFleet);
    }
    // Names the content-server file and serves it (or not).
    void ServeFleetFile(const std::optional<std::string>& body) {
        // The section names the file without ".json" while the served copy carries it. With no
        // body the name is set but nothing is written for the server to hand out.
        bed.PointAtServer();
        bed.SetText("FleetTestConfiguration", "CdnFileName", "fleet_v3");
        if (body) {
            bed.WriteServed("morsk_config/prod/fleet_v3.json", *body);
        }
    }
    // Call it only after Start. It returns a reference, so two calls can be used to compare the
    // address of the typed form.
    FleetTestConfiguration& Fleet() { return bed.Config().Get<FleetTestConfiguration>(); }

    ConfigTestbed bed;
};

// Gives every field a different top layer, so a layer applied in the wrong order or skipped shows
// up in at least one value.
TEST_F(DeserializedConfigurationTest, EachFieldTakesItsLayersInOrder) {
    bed.SetVariable("FleetTestConfiguration", "PlainValue", "8");
    bed.SetText("FleetTestConfiguration", "ArmorJson", "5");
    bed.SetText("FleetTestConfiguration", "LevelsJson", "[9]");
    bed.SetText("FleetTestConfiguration", "ShipsJson", R"([{"name": "ab"}])");
    ServeFleetFile(R"({"ships": [{"name": "cdn", "hp": 3}], "costs": {"gold": 3}})");
    // Created before Start, so errors logged during start-up count as well as those from building
    // the typed form.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());

    FleetTestConfiguration& section = Fleet();
    EXPECT_EQ(section.PlainValue, 8) << "plain fields come straight from the A/B values";
    const auto& typed = section.GetDeserialized();
    EXPECT_EQ(typed.Speed, 7) << "shipped only";
    EXPECT_EQ(typed.Armor, 5) << "the A/B text over the shipped value (matched without letter case)";
    // Both values must come from the file: the shipped ship has hp 10, and the A/B ship is called
    // "ab".
    EXPECT_EQ(typed.Ships, (std::vector<Ship>{{"cdn", 3}})) << "the file over the A/B text";
    // A merge would also keep the class's own {"initial", 1}; the field is reset before the new
    // value is read.
    EXPECT_EQ(typed.Costs, (std::map<std::string, int>{{"gold", 3}})) << "replaced, not merged";
    // Appending to the shipped list would give 4, 5, 9.
    EXPECT_EQ(typed.Levels, (std::vector<int>{9})) << "replaced, not extended";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// An unset optional leaves that layer out altogether; without a file, the section does not even
// name one.
struct LayerCase {
    const char* name;
    std::optional<std::string> abText;
    std::optional<std::string> file;
    std::vector<std::string> expected;
    std::vector<std::string> errors;
};

class Precedence : public DeserializedConfigurationTest, public ::testing::WithParamInterface<LayerCase> {};

// Compares the complete list of error messages, in order and word for word, so an unexpected extra
// error fails the case too.
TEST_P(Precedence, DefaultThenAbThenContentServer) {
    const LayerCase& c = GetParam();
    if (c.abText) {
        bed.SetText("FleetTestConfiguration", "ShipsJson", *c.abText);
    }
    if (c.file) {
        ServeFleetFile(c.file);
    }
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    // The typed form has to be requested before the log is collected, since the override errors
    // are written while it is being built.
    EXPECT_EQ(Names(Fleet().GetDeserialized().Ships), c.expected);
    std::vector<std::string> errors;
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_EQ(errors, c.errors);
}

// The files that are meant to load without errors carry an empty "costs" object, because a missing
// key is logged for each field that has a CDN key. The last case leaves out "ships" on purpose:
// that logs one error and the A/B value "ab" survives.
INSTANTIATE_TEST_SUITE_P(
    Layers, Precedence,
    ::testing::Values(
        LayerCase{"ShippedOnly", std::nullopt, std::nullopt, {"shipped"}, {}},
        LayerCase{"AbOverShipped", R"([{"name": "ab"}])", std::nullopt, {"ab"}, {}},
        LayerCase{"FileOverShipped", std::nullopt, R"({"ships": [{"name": "cdn"}], "costs": {}})", {"cdn"}, {}},
        LayerCase{"FileOverAb", R"([{"name": "ab"}])", R"({"ships": [{"name": "cdn"}], "costs": {}})", {"cdn"}, {}},
        LayerCase{"AFileWithoutTheKeyLeavesTheAbValue",
                  R"([{"name": "ab"}])",
                  R"({"costs": {}})",
                  {"ab"},
                  {"ships is not present in fleet_v3"}}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// The empty text is skipped before parsing; the other three reach the parser and fail there. None
// of them gets as far as replacing the field, so the JSON layer has no value to refuse and nothing
// is logged.
TEST_F(DeserializedConfigurationTest, ABrokenAbTextIsIgnoredWithoutAWord) {
    for (const char* text : {"", "   ", "not json", R"([{"name": )"}) {
        SCOPED_TRACE(std::string("A/B text: '") + text + "'");
        bed.SetText("FleetTestConfiguration", "ShipsJson", text);
        bed.SetText("FleetTestConfiguration", "ArmorJson", "{");
        kit::LogCapture log;
        ASSERT_TRUE(bed.Start());
        const auto& typed = Fleet().GetDeserialized();
        EXPECT_EQ(Names(typed.Ships), std::vector<std::string>{"shipped"});
        EXPECT_EQ(typed.Armor, 2);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

TEST_F(DeserializedConfigurationTest, AnAbValueOfTheWrongShapeKeepsTheShippedValue) {
    // Well-formed JSON that does not fit the field: the JSON layer names the
    // refused value, and the field keeps what it had.
    bed.SetText("FleetTestConfiguration", "ShipsJson", R"({"name": "not a list"})");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(Names(Fleet().GetDeserialized().Ships), std::vector<std::string>{"shipped"});
    // The single error comes from the JSON layer itself. The A/B path ignores the error text that
    // ReplaceField returns, unlike the content-server path, which logs it with the field's name.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// Errors are given by their beginnings only, since what follows is the JSON layer's own detail.
struct FileCase {
    const char* name;
    std::string file;
    std::vector<std::string> expectedShips;
    std::map<std::string, int> expectedCosts;
    std::vector<std::string> errorStarts;
};

class ContentServerFile : public DeserializedConfigurationTest, public ::testing::WithParamInterface<FileCase> {};

// Works from a cached copy without pointing the bed at a server. The earlier values are the
// shipped ship and the class's initial Costs.
TEST_P(ContentServerFile, ProblemsAreLoggedAndLeaveTheEarlierValues) {
    const FileCase& c = GetParam();
    // Already in the cache, as a file that came down broken in an earlier run.
    bed.SetText("FleetTestConfiguration", "CdnFileName", "fleet_v3");
    bed.WriteCached("prod/fleet_v3.json", c.file);
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    const auto& typed = Fleet().GetDeserialized();
    EXPECT_EQ(Names(typed.Ships), c.expectedShips);
    EXPECT_EQ(typed.Costs, c.expectedCosts);
    std::vector<std::string> errors;
    for (const kit::LogEntry& entry : log.Entries()) {
        // Messages that start with "JSON error" are the JSON layer's own; the cases list only
        // those written by the configuration code.
        if (entry.level == kit::LogLevel::Error && entry.message.rfind("JSON error", 0) != 0) {
            errors.push_back(entry.message);
        }
    }
    // Stops the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(errors.size(), c.errorStarts.size()) << ::testing::PrintToString(errors);
    for (size_t i = 0; i < errors.size(); ++i) {
        // With position 0, rfind can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(errors[i].rfind(c.errorStarts[i], 0), 0u) << errors[i];
    }
}

// Fields are handled independently. With "ships" set to 5, Ships gets its old value back while
// Costs still becomes {"gold", 2}. An empty object is valid JSON, so it yields one error per
// missing key rather than a parse error.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentServerFile,
    ::testing::Values(FileCase{"NotJson",
                               "{oops",
                               {"shipped"},
                               {{"initial", 1}},
                               {"Error parsing JObject for FleetTestDeserialized: line 1"}},
                      FileCase{"NotAnObject",
                               "[1, 2]",
                               {"shipped"},
                               {{"initial", 1}},
                               {"Error parsing JObject for FleetTestDeserialized: the file holds"}},
                      FileCase{"MissingKeys",
                               "{}",
                               {"shipped"},
                               {{"initial", 1}},
                               {"ships is not present in fleet_v3", "costs is not present in fleet_v3"}},
                      FileCase{"AValueThatDoesNotFit",
                               R"({"ships": 5, "costs": {"gold": 2}})",
                               {"shipped"},
                               {{"gold", 2}},
                               {"Error overriding Ships of FleetTestDeserialized with cdn: "}}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// The cached file is readable and would win if it were used; the blank CdnFileName alone must keep
// it out.
TEST_F(DeserializedConfigurationTest, ASectionThatNamesNoFileIgnoresAnOldOneInTheCache) {
    bed.WriteCached("prod/fleet_v3.json", R"({"ships": [{"name": "old"}], "costs": {}})");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(Names(Fleet().GetDeserialized().Ships), std::vector<std::string>{"shipped"});
    EXPECT_EQ(bed.ServedRequests(), 0u);
}

TEST_F(DeserializedConfigurationTest, TheTypedFormIsBuiltOnceAndKept) {
    bed.SetText("FleetTestConfiguration", "CdnFileName", "fleet_v3");
    bed.WriteCached("prod/fleet_v3.json", R"({"ships": [{"name": "first"}], "costs": {}})");
    ASSERT_TRUE(bed.Start());
    auto& first = Fleet().GetDeserialized();
    // Changes the file after the first build, so a rebuilt form would show "second". The address
    // check alone would miss a form refilled in place.
    bed.WriteCached("prod/fleet_v3.json", R"({"ships": [{"name": "second"}], "costs": {}})");
    auto& again = Fleet().GetDeserialized();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(Names(again.Ships), std::vector<std::string>{"first"});
}

// A damaged shipped file must not stop the game: the section is first read
// deep inside start-up, and everything after it waits without a time-out.
struct DamageCase {
    const char* name;
    std::optional<std::string> shipped; // none: the file is missing
    std::string why;                    // what the one error says after "Error: "
};

// Does not use the fixture above, whose SetUp would write a sound shipped file and spoil the
// "Missing" case.
class DamagedShippedDefault : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedShippedDefault, IsOneErrorAndTheClassDefaults) {
    const DamageCase& c = GetParam();
    ConfigTest::RegisterTestSections();
    ConfigTestbed bed;
    if (c.shipped) {
        bed.WriteAsset(ConfigTest::FleetDefaultPath, *c.shipped);
    }
    // The A/B layer still applies over the defaults.
    bed.SetText("FleetTestConfiguration", "ArmorJson", "4");
    ASSERT_TRUE(bed.Start());
    // Starts after Start, so the one expected error must come from the first read of the typed
    // form below.
    kit::LogCapture log;
    auto& section = bed.Config().Get<FleetTestConfiguration>();
    const ConfigTest::FleetTestDeserialized& typed = section.GetDeserialized();
    // A fresh object supplies the expected values, so the test follows any change to the class's
    // initial values.
    const ConfigTest::FleetTestDeserialized defaults;
    EXPECT_EQ(typed.Speed, defaults.Speed) << "nothing of a damaged file counts, not even what read before the damage";
    EXPECT_EQ(typed.Ships, defaults.Ships);
    EXPECT_EQ(typed.Costs, defaults.Costs);
    EXPECT_EQ(typed.Levels, defaults.Levels);
    EXPECT_EQ(typed.Armor, 4);

    // Also guarantees that a captured entry exists for the back() call in the failure message
    // below.
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    const std::string expected = "Local config file for ConfigTest.FleetTestDeserialized is missing. Save config file "
                                 "by using 'Pellan/Config Editor' menu item\nError: " +
                                 c.why;
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, expected)) << log.Entries().back().message;
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Going on with the defaults of FleetTestDeserialized"));
    // The count is added only when more than one value is refused. Reading goes on past the first
    // one, so Speed is named and Armor is counted.
    if (std::string(c.name) == "TwoValuesOutOfRange") {
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "(the first of 2 errors in the file)"));
    }

    // Kept for the run, so the error is not written again at every read.
    EXPECT_EQ(&section.GetDeserialized(), &typed);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// The truncated text is 27 characters long, so its error is at column 28, just past the end; the
// empty text fails at column 1. Broken text is reported by line and column, a refused value by its
// path, such as $.Armor.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedShippedDefault,
    ::testing::Values(
        DamageCase{"Missing", std::nullopt, "The resource \"Configs/ConfigTest.FleetTestDeserialized\" does not exist"},
        DamageCase{"Empty", "", "Configs/ConfigTest.FleetTestDeserialized: line 1, column 1: "},
        DamageCase{"Truncated", "{\"Speed\": 7, \"Levels\": [4, ",
                   "Configs/ConfigTest.FleetTestDeserialized: line 1, column 28: "},
        DamageCase{"AnArray", "[{\"Speed\": 7}]", "Configs/ConfigTest.FleetTestDeserialized holds an array, not an object"},
        DamageCase{"ANumberOutOfRange", "{\"Speed\": 7, \"Armor\": 3000000000}",
                   "JSON error in Configs/ConfigTest.FleetTestDeserialized at $.Armor: "},
        DamageCase{"TwoValuesOutOfRange", "{\"Speed\": 1e20, \"Armor\": 3000000000}",
                   "JSON error in Configs/ConfigTest.FleetTestDeserialized at $.Speed: "},
        DamageCase{"AValueOfTheWrongKind", "{\"Speed\": 7, \"Ships\": {\"name\": \"x\"}}",
                   "JSON error in Configs/ConfigTest.FleetTestDeserialized at $.Ships: "}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(ShippedDefaults, TheGamesShippedFilesRead) {
    // The files of the real assets folder, as the runner ships them.
    ConfigTestbed bed;
    const auto shipped = std::filesystem::path(PK_ASSETS_DIR) / "Configs";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // Binary mode copies the bytes unchanged, without line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        bed.WriteAsset("Configs/" + entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    const auto& locales = bed.Config().Get<Load::LocalizationConfiguration>().GetDeserialized().AllowedLocales;
    // Tied to the shipped localization file: adding or removing an allowed locale there means
    // changing this number.
    EXPECT_EQ(locales.size(), 9u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::DeserializedConfiguration_test
