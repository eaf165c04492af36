/*
 * Checks the availability rules and the JSON form by filling objects from JSON text and comparing
 * answers or written text. The Level helper builds the levels to ask about. Tables hold the cases,
 * and each check prints the case's name or input when it fails.
 */
#include "game/data/config/sections/levels/AvailabilityData.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::AvailabilityData_test {
namespace {

using Game::LevelEnvironmentType;
using Game::LevelRuntimeConfig;
using Game::LevelType;

// The kind goes in through the identifier and the environment through the level file, so both have
// to be filled for a level that can be tested against the two sets.
LevelRuntimeConfig Level(int32_t designId, LevelType type, LevelEnvironmentType environment) {
    Game::LevelConfig file;
    file.EnvironmentType = environment;
    return LevelRuntimeConfig(Game::LevelIdentifier(designId, type), file);
}

// The underwater and tutorial levels each miss one set and match the other. Regular level 12
// matches both sets, so only the exclusion list can turn it away.
TEST(AvailabilityData, ALevelNeedsItsKindAndEnvironmentAndMustNotBeExcluded) {
    AvailabilityData data;
    ASSERT_TRUE(kit::Json::Populate(R"({"available_level_types": "Regular",
                                        "available_environments": "Regular, NightVision",
                                        "excluded_levels": [{"design_id": 12, "level_type": "Regular"}]})",
                                    data));
    struct Case {
        const char* name;
        LevelRuntimeConfig level;
        bool available;
    };
    const Case cases[] = {
        {"regular night level", Level(7, LevelType::Regular, LevelEnvironmentType::NightVision), true},
        {"regular level", Level(7, LevelType::Regular, LevelEnvironmentType::Regular), true},
        {"excluded by name", Level(12, LevelType::Regular, LevelEnvironmentType::NightVision), false},
        {"underwater", Level(7, LevelType::Regular, LevelEnvironmentType::Underwater), false},
        {"tutorial", Level(7, LevelType::Tutorial, LevelEnvironmentType::Regular), false},
        // Level_12 and BonusLevel_12 are different files.
        {"another kind's level 12", Level(12, LevelType::BonusAirplane, LevelEnvironmentType::Regular), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data.IsAvailableWithLevel(c.level), c.available) << c.name;
    }
}

// Both sets start at 0 and Regular is 1, so 0 & 1 gives 0 instead of 1 and the kind test already
// fails.
TEST(AvailabilityData, WithNothingSetNothingIsAvailable) {
    const AvailabilityData data;
    EXPECT_FALSE(data.IsAvailableWithLevel(Level(1, LevelType::Regular, LevelEnvironmentType::Regular)));
}

TEST(AvailabilityData, WrittenFormLeavesOutAnEmptyExclusionList) {
    struct Case {
        const char* read;
        const char* written;
    };
    // Kinds and environments may be read as numbers but are written as names, so 2 comes back as
    // "Underwater". The first case has an empty list and the second has none; both must be written
    // without the key.
    const Case cases[] = {
        {R"({"available_level_types": "Regular, Tutorial", "available_environments": 2, "excluded_levels": []})",
         R"({"available_level_types":"Regular, Tutorial","available_environments":"Underwater"})"},
        {R"({"available_level_types": 1, "available_environments": 1})",
         R"({"available_level_types":"Regular","available_environments":"Regular"})"},
        {R"({"available_level_types": "BonusCargoHunt", "available_environments": "Regular",
             "excluded_levels": [{"design_id": 3, "level_type": "BonusCargoHunt"}]})",
         R"({"available_level_types":"BonusCargoHunt","available_environments":"Regular",)"
         // The level system writes a level's kind as its number.
         R"("excluded_levels":[{"design_id":3,"level_type":16}]})"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so nothing read for one carries over into the next.
        AvailabilityData data;
        ASSERT_TRUE(kit::Json::Populate(c.read, data)) << c.read;
        // The whole text is compared, so the order of the keys and the lack of spaces between them
        // count as well.
        EXPECT_EQ(kit::Json::Serialize(data), c.written) << c.read;
    }
}

TEST(AvailabilityData, AnUnknownKindNameIsOneErrorAndAvailableNowhere) {
    AvailabilityData data;
    // The capture has to exist before Populate runs, or the error would not be counted. The count
    // is exact: no report and a repeated report both fail.
    kit::LogCapture log;
    kit::Json::Populate(R"({"available_level_types": "Submarine", "available_environments": "Regular"})", data);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_FALSE(data.IsAvailableWithLevel(Level(1, LevelType::Regular, LevelEnvironmentType::Regular)));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::AvailabilityData_test
