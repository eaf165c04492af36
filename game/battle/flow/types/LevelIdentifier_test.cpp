#include "game/battle/flow/types/LevelIdentifier.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game {
namespace {

struct FileNameCase {
    LevelIdentifier identifier;
    const char* fileName;
};

TEST(LevelIdentifier, FileNameIsTheKindsPrefixAndTheDesign) {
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
    EXPECT_FALSE(LevelIdentifier(0, LevelType::Regular).IsEmpty());
}

TEST(LevelIdentifier, ConfigurationStoresItAsAnObject) {
    LevelIdentifier identifier(20090, LevelType::Regular);
    EXPECT_EQ(kit::Json::Serialize(identifier), R"({"design_id":20090,"level_type":1})");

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
        LevelRuntimeConfig run(LevelIdentifier(5, c.type));
        EXPECT_EQ(run.LevelType(), c.type);
        EXPECT_EQ(run.IsBonusLevel(), c.bonus) << static_cast<int>(c.type);
        EXPECT_EQ(run.IsTutorial(), c.tutorial) << static_cast<int>(c.type);
    }
}

} // namespace
} // namespace Game
