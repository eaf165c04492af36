/*
 * Checks how level files are listed, looked up, replaced when missing, and turned from JSON into
 * records and back. The LevelFolder tests write files into a temporary assets folder and then ask
 * for the engine's container, which lists the folder when it is first made, so the files have to
 * be there before the first GetInstance. The LevelConfigContainer tests hand text straight to the
 * static Deserialize and need no folder. The last test runs over the shipped assets. Log captures
 * are part of the checks: where one is opened decides which errors it counts.
 */
#include "game/battle/flow/level/LevelConfigContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "game/battle/units/types/testing/TestUnitPrefabContainer.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/json/JsonDocument.h"
#include "kit/testing/TempDir.h"

namespace Game::LevelConfigContainer_test {
namespace {

using Units::testing::TestUnitPrefabContainer;

// A level file with one tanker and every key stated.
std::string LevelText(int32_t designId, LevelType type) {
    // The one unit is of type 29, which counts as an enemy, so the text passes the rule that a
    // level must be winnable. The skybox is the four-letter string "null" and not a JSON null, so
    // it reads as a present value.
    return R"({"design_id": )" + std::to_string(designId) + R"(, "level_type": )" +
           std::to_string(static_cast<int32_t>(type)) +
           R"(, "environment_type": 1, "weather_type": 0, "has_mist": false, "skybox": "null",
              "initial_camera_position": {"x": 0, "y": 0, "z": 0}, "unit_speed_modifier": 1,
              "ambient_intensity": 1.56, "shootback_damage_multiplier": 1,
              "units": [{"type": 29, "transform_data": {"position": {"x": 0, "y": 0, "z": 400},
                         "euler": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1}},
                         "move_points": [{"x": 200, "y": 0, "z": 400}, {"x": -200, "y": 0, "z": 400}]}]})";
}

// An engine whose assets folder is a temporary one; the container is the
// engine's, made on first use.
class LevelFolder : public ::testing::Test {
protected:
    // The assets path is set before a test can ask for the container; set later, the first listing
    // would come from another folder. The Levels folder is created here so that it exists, empty,
    // even for a test that writes no file.
    LevelFolder() {
        engine::ApplicationSettings settings = _engine.Service<engine::ApplicationService>().Settings();
        settings.assetsPath = (_dir.Path() / "assets").string();
        std::filesystem::create_directories(_dir.Path() / "assets" / "Levels");
        _engine.Service<engine::ApplicationService>().Configure(settings);
    }

    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and the file closed before the container lists or reads it.
    void Write(const std::string& fileName, const std::string& text) {
        std::ofstream(_dir.Path() / "assets" / "Levels" / fileName) << text;
    }
    // The name and the design id are passed separately and not compared, so a test can give a
    // sound level a bad name, as with Level_x.
    void WriteLevel(const std::string& name, int32_t designId, LevelType type) {
        Write(name + ".json", LevelText(designId, type));
    }
    // Keeps the order of the container's list, so comparing the result checks the sorting as well
    // as the content.
    static std::vector<std::string> Names(const LevelConfigContainer& container) {
        std::vector<std::string> names;
        for (const auto& asset : container.AllLevelAssets()) {
            names.push_back(asset->name);
        }
        return names;
    }
    // Builds each name back from the identifier's type and design id, so a wrongly parsed file
    // name shows up as a different string.
    static std::vector<std::string> Files(const std::vector<LevelIdentifier>& ids) {
        std::vector<std::string> names;
        for (const LevelIdentifier& id : ids) {
            names.push_back(id.FileName());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the engine goes before the folder it reads from.
    // Keep the directory declared first.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
    TestUnitPrefabContainer _units;
};

// The regular levels are written as 2, 10, 1 so that neither writing order nor text order passes:
// as text Level_10 would come before Level_2. Likewise BonusLevel_1 must precede BonusCargoLevel_4
// because 1 is less than 4, although "BonusC" sorts before "BonusL".
TEST_F(LevelFolder, ListsByFirstLetterThenDesignAndKeepsTheIdsOfAType) {
    WriteLevel("Level_2", 2, LevelType::Regular);
    WriteLevel("Level_10", 10, LevelType::Regular);
    WriteLevel("Level_1", 1, LevelType::Regular);
    WriteLevel("BonusCargoLevel_4", 4, LevelType::BonusCargoHunt);
    WriteLevel("BonusLevel_1", 1, LevelType::BonusAirplane);
    WriteLevel("Tutorial_3", 3, LevelType::Tutorial);
    // Opened before the first GetInstance, so the error count at the end of the test covers the
    // listing done at construction as well as the later reload.
    kit::LogCapture log;
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    EXPECT_EQ(&container, &LevelConfigContainer::GetInstance()) << "one per engine";
    EXPECT_EQ(Names(container), (std::vector<std::string>{"BonusLevel_1", "BonusCargoLevel_4", "Level_1", "Level_2",
                                                          "Level_10", "Tutorial_3"}))
        << "the names beginning with B first, each letter in design order";

    struct Case {
        LevelType type;
        std::vector<std::string> files;
    };
    // BonusParatrooperHunt is left out on purpose: the loop below caches the ids of each type it
    // asks for, and that type's first request has to come after the reload.
    const Case before[] = {
        {LevelType::Regular, {"Level_1", "Level_2", "Level_10"}},
        {LevelType::BonusAirplane, {"BonusLevel_1"}},
        {LevelType::BonusCargoHunt, {"BonusCargoLevel_4"}},
        {LevelType::Tutorial, {"Tutorial_3"}},
        {LevelType::BonusPlaneHunt, {}}, // its prefix names no files
    };
    for (const Case& c : before) {
        EXPECT_EQ(Files(container.GetIdsFor(c.type)), c.files) << static_cast<int>(c.type);
        // Asks a second time for the same type, so this answer comes from the cache the line above
        // filled.
        for (const LevelIdentifier& id : container.GetIdsFor(c.type)) {
            EXPECT_EQ(id.LevelType, c.type);
        }
    }

    // A new file is listed, but the ids already asked for stay as they were;
    // a type asked for the first time sees the new list.
    WriteLevel("Level_3", 3, LevelType::Regular);
    WriteLevel("BonusParatrooperLevel_5", 5, LevelType::BonusParatrooperHunt);
    container.LoadAllLevels();
    // The lookup searches the reloaded list and not the id cache, which is why Level_3 is found
    // here while the regular ids below still hold three entries.
    EXPECT_TRUE(container.HasAssetFor({3, LevelType::Regular}));
    EXPECT_EQ(Files(container.GetIdsFor(LevelType::Regular)),
              (std::vector<std::string>{"Level_1", "Level_2", "Level_10"}));
    EXPECT_EQ(Files(container.GetIdsFor(LevelType::BonusParatrooperHunt)),
              (std::vector<std::string>{"BonusParatrooperLevel_5"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Each bad name fails differently: None_3 has a prefix that names no files, Level_x has no number,
// and notes has neither. The text file shows that the extension does not keep a file from being
// considered. Errors name the resource by folder and name without its extension.
TEST_F(LevelFolder, AMisnamedFileIsLoggedAndLeftOut) {
    WriteLevel("Level_1", 1, LevelType::Regular);
    WriteLevel("None_3", 3, LevelType::BonusPlaneHunt);
    WriteLevel("Level_x", 1, LevelType::Regular);
    Write("notes.txt", "a level idea");
    kit::LogCapture log;
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    EXPECT_EQ(Names(container), (std::vector<std::string>{"Level_1"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
    for (const char* name : {"Levels/None_3", "Levels/Level_x", "Levels/notes"}) {
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, name)) << name;
    }
}

TEST_F(LevelFolder, AFileLargerThanALevelMayBeIsNotReadAndLeftOut) {
    WriteLevel("Level_1", 1, LevelType::Regular);
    // A hundred megabytes would end the process on a phone; the cap is far
    // below that and far above any level.
    std::string huge = LevelText(2, LevelType::Regular);
    // The last character of the text is the root object's closing brace, so inserting one place
    // before the end keeps the file valid JSON with an enemy in it. That leaves size as the sole
    // reason to refuse it: the padding alone has 1048576 characters, and the level's own text
    // takes it over the limit.
    huge.insert(huge.size() - 1, ", \"padding\": \"" + std::string(LevelConfigContainer::MaxFileBytes, 'x') + "\"");
    Write("Level_2.json", huge);
    kit::LogCapture log;
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    EXPECT_EQ(Names(container), (std::vector<std::string>{"Level_1"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Resource 'Levels/Level_2' is " + std::to_string(huge.size()) +
                                                       " bytes, more than the 1048576 a file of 'Levels' may have; it "
                                                       "is not read"));
    // Comes after the error count, because asking for a level that is not listed logs an error of
    // its own.
    EXPECT_FALSE(container.GetConfigFor(LevelIdentifier(2, LevelType::Regular), _units, false));
}

TEST_F(LevelFolder, AMissingLevelPlaysTheSameOtherFileForTheSameDesign) {
    for (int32_t design : {1, 2, 4, 7}) {
        WriteLevel("Level_" + std::to_string(design), design, LevelType::Regular);
    }
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    kit::LogCapture log;
    // With the flag off a missing design gives nothing, even though four other files could stand
    // in.
    EXPECT_FALSE(container.GetConfigFor({17, LevelType::Regular}, _units, false));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "There are no asset matching Level_17!!!"));

    // Each design is missing from the folder. The value -1 gives the seed 0, so the edge of the
    // seed + 1 rule is covered too.
    for (int32_t design : {17, 18, 90083, -1}) {
        SCOPED_TRACE(design);
        // Asked twice in a row: a generator shared between calls would move on and could give
        // another file the second time.
        const std::optional<LevelConfig> first = container.GetConfigFor({design, LevelType::Regular}, _units, true);
        const std::optional<LevelConfig> again = container.GetConfigFor({design, LevelType::Regular}, _units, true);
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first->DesignId, again->DesignId);
        // The place comes from a generator seeded with the design id + 1, as
        // on every other device.
        const int32_t place = kit::SeededRandom(design + 1).Next(0, 4);
        // The list holds the designs 1, 2, 4 and 7 in that order, so a drawn place of 2 means
        // Level_4. The record carries the identifier of the file that was read, not the design
        // that was asked for.
        EXPECT_EQ(first->Identifier(), LevelIdentifier(container.AllLevelAssets()[place]->name));
    }
    // The flag is on here as well, so this shows that an existing file is looked for before
    // anything is drawn.
    const std::optional<LevelConfig> found = container.GetConfigFor({4, LevelType::Regular}, _units, true);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->DesignId, 4) << "a level that exists is itself";
}

// The folder exists but is empty, so there is no place to draw from; the result must be none with
// an error, not an index into an empty list.
TEST_F(LevelFolder, WithoutAnyLevelTheFallbackFindsNothing) {
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    kit::LogCapture log;
    EXPECT_FALSE(container.GetConfigFor({1, LevelType::Regular}, _units, true));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find any valid levels!"));
}

TEST(LevelConfigContainer, KeysAFileLeavesOutTakeTheReadersDefaults) {
    TestUnitPrefabContainer units;
    kit::LogCapture log;
    // One unit states a single coordinate and the other just its type, so defaults are exercised
    // at the level, the unit and the vector. Type 29 keeps the text winnable.
    const std::optional<LevelConfig> level = LevelConfigContainer::Deserialize(
        R"({"units": [{"type": 29, "transform_data": {"position": {"x": 5}}}, {"type": 17}]})", units, "Level_9");
    ASSERT_TRUE(level);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(level->AmbientIntensity, 1.56f);
    EXPECT_EQ(level->ShootBackDamageMultiplier, 1.0f);
    EXPECT_EQ(level->UnitSpeedModifier, 0.0f) << "every unit would stand still";
    EXPECT_FALSE(level->Skybox.has_value());
    EXPECT_FALSE(level->HasMist);
    EXPECT_EQ(level->WeatherType, LevelWeatherType::Regular);
    // A key left out stays 0 without an error. A stated 0 is treated differently: it logs one
    // error and is played as Regular, as the environment cases further down show.
    EXPECT_EQ(static_cast<int32_t>(level->EnvironmentType), 0);
    EXPECT_EQ(level->InitialCameraPosition, engine::Vector3(0.0f));
    ASSERT_EQ(level->Units.size(), 2u);
    const LevelUnitConfig& tanker = level->Units[0];
    EXPECT_EQ(tanker.TransformData.Position, engine::Vector3(5.0f, 0.0f, 0.0f)) << "a missing member is 0";
    EXPECT_EQ(tanker.TransformData.Scale, engine::Vector3(0.0f)) << "a static unit would vanish";
    EXPECT_TRUE(tanker.MovePoints.empty());
    // Each unit carries its model's properties once read.
    EXPECT_EQ(tanker.Behaviour(), Units::UnitBehaviour::Enemy);
    EXPECT_EQ(level->Units[1].Behaviour(), Units::UnitBehaviour::Friendly);
    // Counted after both Behaviour calls and still one per unit, so those calls answer from what
    // the read stored and do not ask the unit container again.
    EXPECT_EQ(units.Questions, 2);
}

// `count` units of the type, in a list.
std::string UnitsOf(int type, size_t count) {
    // UnitsOf(999, 2) gives [{"type": 999}, {"type": 999}], and a count of 0 gives []. The
    // separator goes before each entry but the first, since JSON allows no trailing comma.
    std::string list;
    for (size_t i = 0; i < count; ++i) {
        list += (i == 0 ? "" : ", ") + std::string(R"({"type": )") + std::to_string(type) + "}";
    }
    return "[" + list + "]";
}

TEST(LevelConfigContainer, ADamagedFileIsOneErrorNamingItAndNoLevel) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The two oversized cases use valid JSON with enemy units, so nothing but the limit can refuse
    // them: 501 units is MaxUnits + 1, and the notes string alone is as long as MaxFileBytes. The
    // size case also shows that Deserialize checks the length itself and does not rely on the
    // listing.
    const Case cases[] = {
        {"not JSON", R"({"design_id": 3, "units": [)", "is not JSON"},
        {"no units", R"({"design_id": 3, "level_type": 1})", "has no \"units\" list"},
        {"units not a list", R"({"design_id": 3, "units": {"type": 29}})", "has no \"units\" list"},
        {"units null", R"({"design_id": 3, "units": null})", "has no \"units\" list"},
        {"not an object", R"([{"type": 29}])", "has no \"units\" list"},
        {"more units than a level may have", R"({"units": )" + UnitsOf(29, LevelConfigContainer::MaxUnits + 1) + "}",
         "has 501 units, more than the 500 a level may have"},
        {"larger than a level may be",
         R"({"units": [{"type": 29}], "notes": ")" + std::string(LevelConfigContainer::MaxFileBytes, 'x') + "\"}",
         " bytes, more than the 1048576 a level may have"},
    };
    // Shared by the cases, so the final count of 0 speaks for the whole table.
    TestUnitPrefabContainer units;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        std::string why;
        EXPECT_FALSE(LevelConfigContainer::Deserialize(c.text, units, "Levels/Level_3", &why));
        // Exactly one error means reading stops at the first fault; a text that is not JSON must
        // not also be reported as having no units.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Level file Levels/Level_3 "));
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.reason));
        // The caller's text has to carry the same reason as the log, since a caller may show it
        // without access to the log.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    EXPECT_EQ(units.Questions, 0) << "nothing of a damaged level is read";
}

TEST(LevelConfigContainer, ALevelWithoutAnEnemyCouldNeverBeWonAndIsNotRead) {
    struct Case {
        const char* name;
        std::string units;
    };
    const Case cases[] = {
        {"no units at all", "[]"},
        {"a mountain and a hospital ship", R"([{"type": 18}, {"type": 17}])"},
        {"only types the game does not know", UnitsOf(999, 2)},
    };
    TestUnitPrefabContainer units;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        EXPECT_FALSE(LevelConfigContainer::Deserialize(R"({"units": )" + c.units + "}", units, "Levels/Level_3"));
        // The number of errors is left open here, unlike for damaged files, because unknown unit
        // types can bring errors of their own.
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Level file Levels/Level_3 has no enemy unit, so it could never "
                                                       "be won; the level is not read"));
    }
}

// What a file names that the game does not have: one error naming the file,
// the index and the value, and the level is played with the safe stand-in.
TEST(LevelConfigContainer, AnUnknownUnitTypeOrEnvironmentIsOneErrorNamingFileIndexAndValue) {
    struct Case {
        const char* name;
        std::string text;
        const char* error; // none: nothing to say
        LevelEnvironmentType played;
    };
    const Case cases[] = {
        {"a unit type the game does not know", R"({"environment_type": 1, "units": [{"type": 29}, {"type": 999}]})",
         "Level file Levels/Level_3: unit 1 is of the unit type 999, which no unit is; the fallback model stands in",
         LevelEnvironmentType::Regular},
        {"the number no unit has", R"({"environment_type": 1, "units": [{"type": 11}, {"type": 29}]})",
         "Level file Levels/Level_3: unit 0 is of the unit type 11, which no unit is", LevelEnvironmentType::Regular},
        {"an environment that is none", R"({"environment_type": 77, "units": [{"type": 29}]})",
         "Level file Levels/Level_3 has the environment_type 77, which names no environment (1 Regular, 2 Underwater, 4 "
         "NightVision); it is played as Regular",
         LevelEnvironmentType::Regular},
        {"no environment bit", R"({"environment_type": 0, "units": [{"type": 29}]})",
         "has the environment_type 0, which names no environment", LevelEnvironmentType::Regular},
        {"not a number", R"({"environment_type": "sea", "units": [{"type": 29}]})",
         "environment_type", LevelEnvironmentType::Regular},
        {"two environments", R"({"environment_type": 3, "units": [{"type": 29}]})", nullptr,
         static_cast<LevelEnvironmentType>(3)},
    };
    TestUnitPrefabContainer units;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        const std::optional<LevelConfig> level = LevelConfigContainer::Deserialize(c.text, units, "Levels/Level_3");
        ASSERT_TRUE(level) << "played";
        EXPECT_EQ(level->EnvironmentType, c.played);
        if (c.error) {
            EXPECT_EQ(log.CountContaining(c.error), 1u);
        }
        // Together with the match above this proves that the expected error is the only one; where
        // none is expected, the total must be 0.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.error ? 1u : 0u);
    }
}

TEST(LevelConfigContainer, WritingAndReadingAgainKeepsTheLevel) {
    TestUnitPrefabContainer units;
    const std::optional<LevelConfig> read = LevelConfigContainer::Deserialize(LevelText(17, LevelType::Regular), units);
    ASSERT_TRUE(read);
    // The string "null" must survive as a string and not turn into an absent skybox, which is what
    // a missing key gives.
    EXPECT_EQ(read->Skybox, std::optional<std::string>("null"));
    EXPECT_EQ(read->Units[0].MovePoints,
              (std::vector<engine::Vector3>{{200.0f, 0.0f, 400.0f}, {-200.0f, 0.0f, 400.0f}}));
    const std::string written = LevelConfigContainer::Serialize(*read);
    const kit::JsonDocument document = kit::JsonDocument::Parse(written);
    ASSERT_TRUE(document.Ok());
    std::vector<std::string> keys;
    for (size_t i = 0; i < document.Root().Size(); ++i) {
        keys.emplace_back(document.Root().KeyAt(i));
    }
    // The written order is fixed and differs from LevelText, where "units" comes last; here it
    // precedes "shootback_damage_multiplier". This is why the check below compares two written
    // texts and not the output with the input.
    EXPECT_EQ(keys, (std::vector<std::string>{"design_id", "level_type", "environment_type", "weather_type", "has_mist",
                                              "skybox", "initial_camera_position", "unit_speed_modifier",
                                              "ambient_intensity", "units", "shootback_damage_multiplier"}));
    EXPECT_EQ(document.Root().Find("level_type").GetInt(), 1) << "enumerations as numbers";
    const std::optional<LevelConfig> again = LevelConfigContainer::Deserialize(written, units);
    ASSERT_TRUE(again);
    // Comparing whole texts covers the fields that are not checked one by one: a value lost or
    // changed on the second read would alter the second text.
    EXPECT_EQ(LevelConfigContainer::Serialize(*again), written);
    EXPECT_EQ(LevelConfigContainer::GetResourcePathForLevel({17, LevelType::Regular}), "Levels/Level_17");
}

// The game's own level files: every one reads without a word in the log and
// states every key, and the levels the game asks for first are there.
TEST(ShippedLevels, EveryFileReadsAndTheFirstLevelsAreThere) {
    // This engine reads the real assets folder, so the path must be configured before the
    // container is first asked for. The capture opened next also precedes that, which brings
    // listing errors into the final check.
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    kit::LogCapture log;
    TestUnitPrefabContainer units;
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    ASSERT_FALSE(container.AllLevelAssets().empty());

    const char* const keys[] = {"design_id",         "level_type", "environment_type",           "weather_type",
                                "has_mist",          "skybox",     "initial_camera_position",    "unit_speed_modifier",
                                "ambient_intensity", "units",      "shootback_damage_multiplier"};
    for (const auto& asset : container.AllLevelAssets()) {
        SCOPED_TRACE(asset->path);
        const kit::JsonDocument document = kit::JsonDocument::Parse(asset->text);
        ASSERT_TRUE(document.Ok());
        for (const char* key : keys) {
            // A key left out would read as its default without an error; a missing
            // unit_speed_modifier, for one, gives 0 and units that stand still. So the raw
            // document is checked, not the record.
            EXPECT_TRUE(document.Root().FindExact(key).Exists()) << key;
        }
        const std::optional<LevelConfig> level = LevelConfigContainer::Deserialize(asset->text, units, asset->path);
        ASSERT_TRUE(level);
        // Listing goes by the file name while the record takes its identifier from the text, so a
        // file copied and renamed without changing its design_id is caught here.
        EXPECT_EQ(level->Identifier(), LevelIdentifier(asset->name)) << "the file says what its name says";
        EXPECT_GT(level->UnitSpeedModifier, 0.0f);
        ASSERT_FALSE(level->Units.empty());
        for (const LevelUnitConfig& unit : level->Units) {
            EXPECT_NE(unit.Type, UnitType::None);
            // A transform without a scale reads as 0 on each axis, so this also catches a
            // forgotten scale.
            EXPECT_EQ(unit.TransformData.Scale, engine::Vector3(1.0f));
            for (const engine::Vector3& point : unit.MovePoints) {
                EXPECT_LE(std::abs(point.x), 600.0f);
                // Only a tutorial keeps a ship out on the left, on the turn of
                // the view its lesson teaches (a yaw between 270 and 300).
                float yaw = std::atan2(point.x, point.z) * 57.29578f;
                // atan2 with x first measures the angle from the forward z axis and gives -180 to
                // 180 degrees, so negative angles are moved into 0 to 360. The point x -400, z 100
                // gives about -76, which becomes 284 and lies within the lesson's turn.
                yaw = yaw < 0.0f ? yaw + 360.0f : yaw;
                const bool onTheLessonsTurn =
                    level->Identifier().LevelType == LevelType::Tutorial && yaw > 270.0f && yaw < 300.0f;
                EXPECT_TRUE(point.z >= 200.0f || onTheLessonsTurn)
                    << "in front of the player's start: " << point.x << ", " << point.z;
                EXPECT_LE(point.z, 1000.0f);
            }
        }
    }
    // GetAll leaves out files it cannot read, so equal sizes mean that none was dropped.
    EXPECT_EQ(container.GetAll(units).size(), container.AllLevelAssets().size());

    // The first designs of the level order, both tutorials and one level of
    // every bonus kind that has files.
    const std::string order = Pellan::PellanKeltaIntegration::Load::LevelsConfiguration::DefaultLevelOrder;
    // Walks the comma-separated order by hand. With "5,12,9" it takes "5" and moves to 2, takes
    // "12" and moves to 5, then finds no comma and takes the rest, "9". An entry that is not a
    // number makes stoi throw and fails the test.
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = order.find(',', start);
        const int32_t design = std::stoi(order.substr(start, comma - start));
        EXPECT_TRUE(container.HasAssetFor({design, LevelType::Regular})) << design;
        start = comma + 1;
    }
    EXPECT_TRUE(container.HasAssetFor({2, LevelType::Tutorial}));
    EXPECT_TRUE(container.HasAssetFor({3, LevelType::Tutorial}));
    // BonusPlaneHunt is not asked for, as that type has no files of its own and its list would be
    // empty.
    for (LevelType bonus : {LevelType::BonusAirplane, LevelType::BonusCargoHunt, LevelType::BonusParatrooperHunt}) {
        EXPECT_FALSE(container.GetIdsFor(bonus).empty()) << static_cast<int>(bonus);
    }
    // Stricter than an error count: an entry of any level fails the test. The message is evaluated
    // only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

} // namespace
} // namespace Game::LevelConfigContainer_test
