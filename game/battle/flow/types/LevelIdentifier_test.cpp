/*
 * Pins down how identifiers turn into file names and back, when two of them are equal, how they
 * behave as map keys and how they are stored as JSON. A recurring theme is the difference between
 * equality, which compares file names, and the two fields themselves, which the map key and the
 * parsing checks compare. The last test covers LevelRuntimeConfig, whose kind queries rest on the
 * identifier.
 */
#include "game/battle/flow/types/LevelIdentifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::LevelIdentifier_test {
namespace {

struct FileNameCase {
    LevelIdentifier identifier;
    const char* fileName;
};

TEST(LevelIdentifier, FileNameIsTheKindsPrefixAndTheDesign) {
    // The last three rows have kinds without a prefix of their own, among them the number 3 and
    // the empty identifier's 0, so they share "None".
    const FileNameCase cases[] = {
        {{17, LevelType::Regular}, "Level_17"},
        {{2, LevelType::Tutorial}, "Tutorial_2"},
        {{3, LevelType::BonusAirplane}, "BonusLevel_3"},
        {{1, LevelType::BonusCargoHunt}, "BonusCargoLevel_1"},
        {{12, LevelType::BonusParatrooperHunt}, "BonusParatrooperLevel_12"},
        {{8, LevelType::BonusPlaneHunt}, "None_8"},
        {{8, static_cast<LevelType>(3)}, "None_8"},
        {{}, "None_0"},
    };
    for (const FileNameCase& c : cases) {
        EXPECT_EQ(c.identifier.FileName(), c.fileName);
    }
}

TEST(LevelIdentifier, IdentifiersNamingOneFileAreEqual) {
    EXPECT_EQ(LevelIdentifier(8, LevelType::BonusPlaneHunt), LevelIdentifier(8, static_cast<LevelType>(3)))
        << "kinds without files of their own share the prefix None";
    EXPECT_NE(LevelIdentifier(8, LevelType::Regular), LevelIdentifier(8, LevelType::Tutorial));
    EXPECT_NE(LevelIdentifier(8, LevelType::Regular), LevelIdentifier(9, LevelType::Regular));
    EXPECT_TRUE(LevelIdentifier().IsEmpty());
    // A design number of 0 is not enough to be empty; the kind has to be zero too.
    EXPECT_FALSE(LevelIdentifier(0, LevelType::Regular).IsEmpty());
}

TEST(LevelIdentifier, AFileNameReadsBackOnlyWithALevelPrefixAndANumber) {
    struct Case {
        const char* fileName;
        LevelIdentifier expected; // ignored when it throws
        bool outOfRange;          // an unknown prefix
        bool invalid;             // no number
    };
    // "Level" lacks the underscore, "Level_" has nothing after it, and 99999999999 does not fit in
    // an int32; all three count as having no number. "level_3" fails earlier, on its prefix,
    // because case matters.
    const Case cases[] = {
        {"BonusParatrooperLevel_12", {12, LevelType::BonusParatrooperHunt}, false, false},
        {"Level_17", {17, LevelType::Regular}, false, false},
        {"Tutorial_2", {2, LevelType::Tutorial}, false, false},
        {"BonusLevel_3", {3, LevelType::BonusAirplane}, false, false},
        {"BonusCargoLevel_1", {1, LevelType::BonusCargoHunt}, false, false},
        {"Level_4_old", {4, LevelType::Regular}, false, false}, // parts after the second are not read
        {"None_3", {}, true, false},
        {"level_3", {}, true, false},
        {"Level_x", {}, false, true},
        {"Level", {}, false, true},
        {"Level_", {}, false, true},
        {"Level_99999999999", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        if (c.outOfRange) {
            // The two exception types are siblings under std::logic_error, so neither expectation
            // can be met by the other error.
            EXPECT_THROW(LevelIdentifier{c.fileName}, std::out_of_range);
        } else if (c.invalid) {
            EXPECT_THROW(LevelIdentifier{c.fileName}, std::invalid_argument);
        } else {
            const LevelIdentifier read(c.fileName);
            // Compares field by field, because == looks only at file names and would accept any
            // kind without a prefix in place of another.
            EXPECT_EQ(read.DesignId, c.expected.DesignId);
            EXPECT_EQ(read.LevelType, c.expected.LevelType);
        }
    }
}

TEST(LevelIdentifier, AsAMapKeyBothFieldsCount) {
    // == compares file names, so the two kinds without files are equal; as
    // keys they stay apart.
    const LevelIdentifier hunt(8, LevelType::BonusPlaneHunt);
    const LevelIdentifier unnamed(8, static_cast<LevelType>(3));
    // The premise of the test: only if == calls the two equal does the map below show that
    // KeyEqual tells them apart.
    ASSERT_EQ(hunt, unnamed);
    std::unordered_map<LevelIdentifier, int, LevelIdentifier::KeyHash, LevelIdentifier::KeyEqual> map;
    map[hunt] = 1;
    map[unnamed] = 2;
    // A freshly built key finds the entry of hunt, which becomes 1 + 10 = 11, instead of adding a
    // third one.
    map[LevelIdentifier(8, LevelType::BonusPlaneHunt)] += 10;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(hunt), 11);
    EXPECT_EQ(map.at(unnamed), 2);
}

TEST(LevelIdentifier, ConfigurationStoresItAsAnObject) {
    LevelIdentifier identifier(20090, LevelType::Regular);
    EXPECT_EQ(kit::Json::Serialize(identifier), R"({"design_id":20090,"level_type":1})");

    // Created before the reads so that errors logged during them are counted. Reading accepts the
    // kind either as its number, 32, or as its member name, and neither form may log an error.
    kit::LogCapture log;
    for (const char* text :
         {R"({"design_id": 12, "level_type": 32})", R"({"design_id": 12, "level_type": "BonusParatrooperHunt"})"}) {
        LevelIdentifier read;
        EXPECT_TRUE(kit::Json::Populate(text, read)) << text;
        EXPECT_EQ(read.FileName(), "BonusParatrooperLevel_12") << text;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(LevelRuntimeConfig, KindComesFromTheIdentifier) {
    const struct {
        LevelType type;
        bool bonus;
        bool tutorial;
    } cases[] = {
        {LevelType::Regular, false, false},       {LevelType::Tutorial, false, true},
        {LevelType::BonusAirplane, true, false},  {LevelType::BonusPlaneHunt, true, false},
        {LevelType::BonusCargoHunt, true, false}, {LevelType::BonusParatrooperHunt, true, false},
    };
    for (const auto& c : cases) {
        // The level contents are left at their defaults and the design number stays 5, so the
        // answers can differ between rows only through the kind.
        LevelRuntimeConfig run(LevelIdentifier(5, c.type), LevelConfig());
        EXPECT_EQ(run.LevelType(), c.type);
        EXPECT_EQ(run.IsBonusLevel(), c.bonus) << static_cast<int>(c.type);
        EXPECT_EQ(run.IsTutorial(), c.tutorial) << static_cast<int>(c.type);
    }
}

} // namespace
} // namespace Game::LevelIdentifier_test
