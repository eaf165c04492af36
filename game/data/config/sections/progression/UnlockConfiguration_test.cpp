/*
 * Covers the three things a requirement does by itself: being created from a kind and a number,
 * being compared with another, and being written as JSON. The cases sit in tables, and the name or
 * input text of a row is printed when a comparison or written-form row fails. Only the comparison
 * test installs a progression, because levels and chapters are converted through it.
 */
#include "game/data/config/sections/progression/UnlockConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::UnlockConfiguration_test {
namespace {

using testing::Chapter;

// The expected objects are filled field by field instead of through Create, so the two sides are
// built independently.
TEST(UnlockConfiguration, CreateMakesOneNumberRequirements) {
    struct Case {
        UnlockType kind;
        uint32_t value;
        UnlockConfiguration expected;
    };
    // The kind is not set here because Rank is the default.
    UnlockConfiguration rank;
    rank.UnlockRank = 3;
    UnlockConfiguration level;
    level.UnlockType = UnlockType::Level;
    level.UnlockLevel = 4;
    UnlockConfiguration league;
    league.UnlockType = UnlockType::League;
    league.UnlockLeague = 2;
    const Case cases[] = {{UnlockType::Rank, 3, rank}, {UnlockType::Level, 4, level}, {UnlockType::League, 2, league}};
    for (const Case& c : cases) {
        // Equality covers all the fields, so a value stored in the wrong one fails, not just a
        // wrong kind.
        EXPECT_EQ(UnlockConfiguration::Create(c.kind, c.value), c.expected);
    }
    EXPECT_TRUE(UnlockConfiguration::Create(UnlockType::Rank, 0).IsDefault());
    // Level 0 asks for nothing either, but IsDefault looks for the Rank kind, so it answers false.
    EXPECT_FALSE(UnlockConfiguration::Create(UnlockType::Level, 0).IsDefault());

    // A chapter needs two numbers; an unnamed kind has none.
    for (UnlockType refused : {UnlockType::Chapter, static_cast<UnlockType>(9)}) {
        try {
            UnlockConfiguration::Create(refused, 4);
            // Reached only when Create returns normally. ADD_FAILURE records the failure without
            // throwing, so the loop goes on to the next kind.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("'unlockType'"), std::string::npos) << e.what();
        }
    }
    // The loop above already demands the exception; this part looks at its text, which has to
    // spell the refused kind by name.
    try {
        UnlockConfiguration::Create(UnlockType::Chapter, 4);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Actual value was Chapter."), std::string::npos) << e.what();
    }
}

TEST(UnlockConfiguration, CompareToSaysWhetherTheOtherAsksForLess) {
    // Declared before the handle so that it is destroyed after it: the installation keeps a
    // pointer to this object.
    testing::ProgressStandIn progress; // chapters of 5, 5 and 10 missions
    kit::Disposable installed = UnlockProgress::Install(progress);
    struct Case {
        const char* name;
        UnlockConfiguration mine;
        UnlockConfiguration other;
        int expected;
    };
    // Expected values are seen from the first requirement: 1 when it asks for more than the
    // second, -1 when it asks for less. The pairs of level and chapter appear in both orders
    // because each order uses a different conversion: a level on the left turns the chapter into a
    // level, a chapter on the left turns the level into a chapter position.
    const Case cases[] = {
        {"higher rank", UnlockConfiguration::Create(UnlockType::Rank, 5),
         UnlockConfiguration::Create(UnlockType::Rank, 3), 1},
        {"lower rank", UnlockConfiguration::Create(UnlockType::Rank, 3),
         UnlockConfiguration::Create(UnlockType::Rank, 5), -1},
        {"same rank", UnlockConfiguration::Create(UnlockType::Rank, 3),
         UnlockConfiguration::Create(UnlockType::Rank, 3), 0},
        {"rank against level", UnlockConfiguration::Create(UnlockType::Rank, 9),
         UnlockConfiguration::Create(UnlockType::Level, 1), 0},
        {"level against rank", UnlockConfiguration::Create(UnlockType::Level, 1),
         UnlockConfiguration::Create(UnlockType::Rank, 9), 0},
        {"level against a lower level", UnlockConfiguration::Create(UnlockType::Level, 6),
         UnlockConfiguration::Create(UnlockType::Level, 2), 1},
        // Chapter 1, mission 2 is overall level 5 + 2 + 1 = 8.
        {"level against the same place as a chapter", UnlockConfiguration::Create(UnlockType::Level, 8), Chapter(1, 2),
         0},
        {"level against a later chapter", UnlockConfiguration::Create(UnlockType::Level, 7), Chapter(1, 2), -1},
        {"later mission of one chapter", Chapter(1, 5), Chapter(1, 2), 1},
        {"earlier chapter", Chapter(1, 2), Chapter(2, 0), -1},
        {"same chapter and mission", Chapter(2, 1), Chapter(2, 1), 0},
        // Level 4 lies in chapter 0, mission 3.
        {"chapter against a lower level", Chapter(1, 2), UnlockConfiguration::Create(UnlockType::Level, 4), 1},
        {"chapter against the same place as a level", Chapter(0, 3), UnlockConfiguration::Create(UnlockType::Level, 4),
         0},
        {"chapter against a league", Chapter(1, 2), UnlockConfiguration::Create(UnlockType::League, 1), 0},
        {"lower league", UnlockConfiguration::Create(UnlockType::League, 2),
         UnlockConfiguration::Create(UnlockType::League, 3), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mine.CompareTo(c.other), c.expected) << c.name;
    }
    UnlockConfiguration unnamed;
    unnamed.UnlockType = static_cast<UnlockType>(9);
    // Kind 9 matches no case of the switch, so the call ends in the throw behind it.
    EXPECT_THROW(unnamed.CompareTo(Chapter(0, 0)), std::out_of_range);
}

TEST(UnlockConfiguration, WrittenFormKeepsOnlyWhatTheKindUses) {
    struct Case {
        const char* read;
        const char* written;
    };
    // Each input carries at least one field its kind does not use, except the empty one. In the
    // fourth row the kind is absent, which reads as Rank, so the league is dropped and the kind
    // stays out of the output as well. The empty record stays empty because each field equals its
    // default.
    const Case cases[] = {
        {R"({"unlock_type": "Chapter", "chapter_index": 2, "mission_index": 3, "unlock_level": 5})",
         R"({"unlock_type":"Chapter","chapter_index":2,"mission_index":3})"},
        {R"({"unlock_type": "Level", "unlock_level": 7, "unlock_rank": 2, "mission_index": 1})",
         R"({"unlock_type":"Level","unlock_level":7})"},
        {R"({"unlock_type": "League", "unlock_league": 1, "unlock_level": 4})",
         R"({"unlock_type":"League","unlock_league":1})"},
        {R"({"unlock_rank": 4, "unlock_league": 1})", R"({"unlock_rank":4})"},
        {R"({})", R"({})"},
    };
    for (const Case& c : cases) {
        UnlockConfiguration requirement;
        ASSERT_TRUE(kit::Json::Populate(c.read, requirement)) << c.read;
        // The expected text is compared exactly, so it also pins the order of the fields, which
        // follows their registration in Describe.
        EXPECT_EQ(kit::Json::Serialize(requirement), c.written) << c.read;
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::UnlockConfiguration_test
