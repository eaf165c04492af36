#include "game/meta/progression/ChapterUtilities.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Game::Meta {

void PrintTo(const ChapterSaveData& position, std::ostream* out) {
    *out << "(" << position.ChapterIndex << ", " << position.MissionIndex << ")";
}

namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// A configured chapter of `missions` missions of one chunk each.
std::string Chapter(const std::string& id, int missions) {
    std::string list;
    for (int i = 0; i < missions; ++i) {
        list += std::string(i ? "," : "") +
                R"({"type": "Naval", "chunks": [{"level_identifier": {"design_id": 1, "level_type": 0}}]})";
    }
    return R"({"id": ")" + id + R"(", "missions": [)" + list + "]}";
}

class Chapters : public ::testing::Test {
protected:
    ChapterConfiguration& Start(const std::string& chapters, bool active = true) {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
            bed, R"({"Chapters": [)" + chapters + "]}");
        bed.SetVariable("ChapterConfiguration", "IsActive", active ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<ChapterConfiguration>();
    }
    ConfigTestbed bed;
};

TEST_F(Chapters, LevelsAndPositionsMapBothWays) {
    ChapterConfiguration& chapters = Start(Chapter("A", 5) + "," + Chapter("B", 5) + "," + Chapter("C", 3));
    struct Case {
        int64_t level;
        ChapterSaveData position;
    };
    const Case cases[] = {
        {1, {0, 0}},
        {5, {0, 4}},
        {6, {1, 0}},
        {13, {2, 2}},
        // Past the configured chapters every generated one has five missions.
        {14, {3, 0}},
        {18, {3, 4}},
        {19, {4, 0}},
        {5000013, {1000002, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, c.level), c.position) << c.level;
        EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, c.position.ChapterIndex, c.position.MissionIndex),
                  c.level)
            << c.level;
    }
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 0), ChapterSaveData{});
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, UINT32_MAX, 4), UINT32_MAX) << "held to the range";
}

TEST_F(Chapters, AChapterWithoutMissionsEndsTheWalkAndChaptersOffMapToTheStart) {
    ChapterConfiguration& chapters = Start(Chapter("A", 2) + R"(, {"id": "Empty", "missions": []},)" + Chapter("C", 5));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 2), (ChapterSaveData{0, 1}));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 3), (ChapterSaveData{2, 0}));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 9), (ChapterSaveData{2, 0}));
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, 2, 1), 4u);

    ConfigTestbed other;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        other, R"({"Chapters": [)" + Chapter("A", 5) + "]}");
    ASSERT_TRUE(other.Start());
    ChapterConfiguration& off = other.Config().Get<ChapterConfiguration>();
    ASSERT_FALSE(off.IsActive);
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(off, 7), ChapterSaveData{});
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(off, 1, 0), 6u) << "positions still count the chapters";
}

TEST_F(Chapters, WithoutConfiguredChaptersEveryChapterIsGenerated) {
    ChapterConfiguration& chapters = Start("");
    kit::LogCapture log;
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 12), (ChapterSaveData{2, 1}));
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, 2, 1), 12u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NO CHAPTER DATA!"));
}

} // namespace
} // namespace Game::Meta
