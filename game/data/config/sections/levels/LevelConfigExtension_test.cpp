/*
 * Pins down the answers of LevelConfigExtension, its log and SDK reports, and the lifetime of its
 * caches. Most tests ask a configuration made from short lists, or the default one, directly. The
 * first question fixes the cached answers, so lists have to be set before it, and the number of
 * calls matters where reports are counted. One test starts a configuration test bed twice to see
 * new lists arrive, and another registers an SDK in the project context to receive a report.
 * Seeded generators make the drawn levels predictable.
 */
#include "game/data/config/sections/levels/LevelConfigExtension.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backends/publisher/testing/SdkTestbed.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/SeededRandom.h"

namespace Pellan::PellanKeltaIntegration::Load::LevelConfigExtension_test {
namespace {

using Game::LevelIdentifier;
using Game::LevelType;

// The caches live with each configuration, so every test's configurations
// start as a new run's would.
class LevelConfigExtensionTest : public ::testing::Test {
protected:
    // Only these two lists are replaced. The other settings, HardLevels among them, keep their
    // defaults, so a test that needs another hard list has to set it itself.
    static LevelsConfiguration Lists(std::string order, std::string counts) {
        LevelsConfiguration config;
        config.LevelOrder = std::move(order);
        config.TorpedoCount = std::move(counts);
        return config;
    }

    // googletest creates a new fixture object for each test, so lookups built on this
    // configuration do not carry over to the next one.
    LevelsConfiguration defaults;
};

TEST_F(LevelConfigExtensionTest, TorpedoCountsFollowTheLevelOrder) {
    const struct {
        int32_t designId;
        int32_t count;
    } byDesign[] = {{20090, 18}, {1, 12}, {4, 14}, {10, 10}, {20086, 22}, {555, 12}, {0, 12}, {-4, 12}};
    // Design 555 is not in the order, and 0 and -4 are turned away before any lookup, so these
    // three get the default 12. Design 1 also answers 12, but that is the count at its position,
    // as level index 1 shows below.
    for (const auto& c : byDesign) {
        EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(defaults, c.designId), c.count) << c.designId;
    }
    const struct {
        int32_t levelIndex;
        int32_t count;
    } byIndex[] = {{1, 12}, {3, 14}, {12, 18}, {109, 22}, {110, -1}, {0, -1}, {-1, -1}};
    // The index lookup has no default count: 110 is one past the 109 entries and gives -1, and so
    // do 0 and -1, because indices start at 1.
    for (const auto& c : byIndex) {
        EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(defaults, c.levelIndex), c.count) << c.levelIndex;
    }
    EXPECT_EQ(LevelConfigExtension::GetMaxLevelIndex(defaults), 110);
}

TEST_F(LevelConfigExtensionTest, TheFirstEntryOfADesignWinsAndBlanksDoNotMatter) {
    // Design 7 stands at positions 1 and 3 with counts 3 and 5. Without trimming, the first key
    // would be " 7" and design 7 would get 5 from the third entry.
    const LevelsConfiguration config = Lists(" 7, 8 ,7", "3, 4, 5");
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 7), 3);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 8), 4);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(config, 3), 5)
        << "the index cache keeps every position";
}

TEST_F(LevelConfigExtensionTest, TheCachesBelongToTheConfigurationTheyCameFrom) {
    LevelsConfiguration config;
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 20090), 18);
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(config, 20090));
    // Overwrites the first two characters of the counts, which belong to the first level. Design 1
    // is asked below because a rebuilt cache would show the change there.
    config.TorpedoCount = std::string(config.TorpedoCount).replace(0, 2, "99");
    config.HardLevels = "";
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 1), 12) << "built once, kept for the run";
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(config, 20090));

    // Another configuration, as the next run or a reload of the game makes,
    // answers from its own lists, not from the first one's.
    const LevelsConfiguration other = [] {
        LevelsConfiguration made = Lists("20090", "2");
        made.HardLevels = "";
        return made;
    }();
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(other, 20090), 2);
    EXPECT_FALSE(LevelConfigExtension::IsHardLevel(other, 20090));
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 20090), 18) << "the first keeps its own";

    // A copy may be changed before it is asked: it builds its own.
    LevelsConfiguration copy = config;
    // config has built its caches by now. The new lists count only because a copied configuration
    // does not share the caches of its source.
    copy.LevelOrder = "5";
    copy.TorpedoCount = "7";
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(copy, 5), 7);
}

TEST(LevelConfigExtension, AReloadedGameReadsItsNewLevelLists) {
    RemoteConfig::testing::ConfigTestbed bed;
    bed.SetText("LevelsConfiguration", "LevelOrder", "5,6");
    bed.SetText("LevelsConfiguration", "TorpedoCount", "3,4");
    bed.SetText("LevelsConfiguration", "HardLevels", "6");
    ASSERT_TRUE(bed.Start());
    const LevelsConfiguration& first = bed.Config().Get<LevelsConfiguration>();
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(first, 6), 4);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(first, 1), 3);
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(first, 6));

    // New A/B values reach the game at its next start: the lookups follow.
    bed.SetText("LevelsConfiguration", "TorpedoCount", "8,9");
    bed.SetText("LevelsConfiguration", "HardLevels", "5");
    // first belongs to the run before this Start and is not used again; the configuration has to
    // be fetched anew to see the new lists.
    ASSERT_TRUE(bed.Start());
    const LevelsConfiguration& second = bed.Config().Get<LevelsConfiguration>();
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(second, 6), 9);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(second, 1), 8);
    EXPECT_FALSE(LevelConfigExtension::IsHardLevel(second, 6));
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(second, 5));
}

TEST_F(LevelConfigExtensionTest, ListsOfDifferentLengthsFallBackToTheDefaultCount) {
    const LevelsConfiguration config = Lists("1,2,3", "5,6");
    const std::string message = "Level order array has a length of 3 and Torpedo Count has a length of 2."
                                "The counts should match in Sondrel. Falling back to default value. Player cohort: ";
    kit::LogCapture log;
    // Design 2 has a count at its own position, 6, and still gets 12: a length mismatch drops the
    // whole pairing, not just the entries left without a partner.
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 2), 12);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 3), 12);
    EXPECT_EQ(log.CountContaining(message), 1u) << "the design lookup builds its empty cache once";

    // The same mismatch gives -1 here instead of 12. The two calls add one report each to the one
    // above, so the count ends at 1 + 2 = 3.
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(config, 1), -1);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountByLevelIndex(config, 1), -1);
    EXPECT_EQ(log.CountContaining(message), 3u) << "the index lookup rebuilds an empty cache on every call";
}

TEST_F(LevelConfigExtensionTest, TheMismatchIsReportedToThePublisherWithTheCohort) {
    backends::testing::SdkTestbed device;
    device.WriteAsset("Publisher/RemoteSettings.json",
                      R"({"tests": [{"id": "levels_test", "cohorts": [{"id": "levels_b", "name": "levels B"}]}]})");
    auto sdk = device.StartedSdk();
    kit::DiContainer project("Project");
    project.BindInstance<backends::IPublisherSdk>(*sdk);
    // Both the cohort query and the report resolve the SDK through the Project context, so it has
    // to be registered before the lookup runs.
    Game::Core::PKSceneContext::InitSceneContext(project, Game::Core::SceneContextType::Project);

    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(Lists("1,2", "5"), 1), 12);
    // Removed before the assertion below, because a failing ASSERT returns at once and would leave
    // the context pointing at a container that is about to be destroyed.
    Game::Core::PKSceneContext::RemoveContainer(project);
    ASSERT_EQ(sdk->ReportedExceptions().size(), 1u);
    // The cohort appears with its name, "levels B", not with its id.
    EXPECT_EQ(sdk->ReportedExceptions()[0],
              "Level order array has a length of 2 and Torpedo Count has a length of 1.The counts should match in "
              "Sondrel. Falling back to default value. Player cohort: levels B");
}

TEST_F(LevelConfigExtensionTest, ACountThatIsNoNumberIsReportedAndGetsTheDefault) {
    kit::LogCapture log;
    // Both lists have two entries, so this is not a mismatch: only the unreadable count is
    // replaced, and design 1 keeps its 5.
    const LevelsConfiguration config = Lists("1,2", "5,lots");
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 2), 12);
    EXPECT_EQ(LevelConfigExtension::GetTorpedoCountForLevel(config, 1), 5);
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "Torpedo Count entry 2 (\"lots\") is not a number; the level gets 12"));
}

TEST_F(LevelConfigExtensionTest, PlayerLevelsPlayTheOrderThenASeededDraw) {
    const struct {
        int32_t playerLevel;
        int32_t designId;
    } listed[] = {{1, 1}, {2, 2}, {12, 20090}, {109, 20086}};
    for (const auto& c : listed) {
        EXPECT_EQ(LevelConfigExtension::GetLevelIdentifierForPlayerLevel(defaults, c.playerLevel),
                  LevelIdentifier(c.designId, LevelType::Regular))
            << c.playerLevel;
    }

    // Past the 109 entries: a position from 2 to 109, drawn by a generator
    // seeded with the player level.
    std::vector<int32_t> order;
    // Reads the default order without the code under test. At the last entry comma is npos, so the
    // length given to substr reaches past the end and takes the rest; start then becomes npos and
    // ends the loop.
    for (size_t start = 0; start != std::string::npos;) {
        const size_t comma = defaults.LevelOrder.find(',', start);
        order.push_back(std::stoi(defaults.LevelOrder.substr(start, comma - start)));
        start = comma == std::string::npos ? comma : comma + 1;
    }
    ASSERT_EQ(order.size(), 109u);
    const LevelIdentifier at110 = LevelConfigExtension::GetLevelIdentifierForPlayerLevel(defaults, 110);
    // Next excludes its upper bound, so Next(1, 109) gives vector indices 1 to 108, which are the
    // positions 2 to 109.
    EXPECT_EQ(at110,
              LevelIdentifier(order[static_cast<size_t>(kit::SeededRandom(110).Next(1, 109))], LevelType::Regular));
    EXPECT_EQ(at110, LevelConfigExtension::GetLevelIdentifierForPlayerLevel(defaults, 110)) << "the same every time";
    std::set<int32_t> seen;
    // These are 290 player levels drawing from 108 positions, so repeats are certain and only the
    // spread is checked.
    for (int32_t level = 110; level < 400; ++level) {
        const LevelIdentifier drawn = LevelConfigExtension::GetLevelIdentifierForPlayerLevel(defaults, level);
        // The comparison is by design id, so it also relies on the first design not being listed
        // again further down the default order.
        EXPECT_NE(drawn.DesignId, order.front())
            << "the first level is never drawn again (player level " << level << ")";
        seen.insert(drawn.DesignId);
    }
    EXPECT_GT(seen.size(), 50u) << "the draws spread over the order";
}

TEST_F(LevelConfigExtensionTest, UnplayableLevelOrdersFallBackToTheFirstDesign) {
    kit::LogCapture log;
    // Level 0 gives index -1, which is raised to 0, the entry of design 1.
    EXPECT_EQ(LevelConfigExtension::GetLevelIdentifierForPlayerLevel(defaults, 0),
              LevelIdentifier(1, LevelType::Regular));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "There is no level for player level 0"));
    // The replacement is the first design of the built-in default order, 1, not the 5 at the head
    // of this list.
    EXPECT_EQ(LevelConfigExtension::GetLevelIdentifierForPlayerLevel(Lists("5,x,6", "1,1,1"), 2),
              LevelIdentifier(1, LevelType::Regular));
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "Level order entry 2 (\"x\") is not a design id; design 1 is played"));
    // Level 9 asks for index 8 of a one-entry order. Nothing is drawn; index 0 is played, which is
    // design 5.
    EXPECT_EQ(LevelConfigExtension::GetLevelIdentifierForPlayerLevel(Lists("5", "1"), 9),
              LevelIdentifier(5, LevelType::Regular))
        << "a single entry has nothing else to draw";
}

TEST_F(LevelConfigExtensionTest, HardLevelsAreTheIdsThatRead) {
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(defaults, 90083));
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(defaults, 99));
    EXPECT_FALSE(LevelConfigExtension::IsHardLevel(defaults, 1));
    for (const char* text : {"", "  "}) {
        LevelsConfiguration config;
        config.HardLevels = text;
        // Both texts still split into one blank entry, which does not read as a number and is
        // dropped. Asking for id 0 shows that it was not stored as 0.
        EXPECT_FALSE(LevelConfigExtension::IsHardLevel(config, 0)) << '"' << text << '"';
    }
    LevelsConfiguration config;
    config.HardLevels = " 12, x ,,13";
    // The text splits into "12", "x", an empty entry and "13". Unreadable entries do not end the
    // list, so 13 is still found after them.
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(config, 12));
    EXPECT_TRUE(LevelConfigExtension::IsHardLevel(config, 13));
    EXPECT_FALSE(LevelConfigExtension::IsHardLevel(config, 0));
}

TEST_F(LevelConfigExtensionTest, BonusLevelsOfAnIndex) {
    const struct {
        int32_t index;
        BonusLevelType type;
        const char* fileName;
    } cases[] = {
        {3, BonusLevelType::TimeLimitedPlaneHunt, "None_3"},
        {2, BonusLevelType::ParatrooperHunt, "BonusParatrooperLevel_2"},
        {9, BonusLevelType::CargoShipHunt, "BonusCargoLevel_9"},
        {0, BonusLevelType::LegacyPlaneHunt, "BonusLevel_1"},
        {5, BonusLevelType::HtmlGame, "BonusLevel_6"},
    };
    // The hunts use the index itself as the design number, while LegacyPlaneHunt and HtmlGame add
    // one: index 5 gives design 6, the highest that is not drawn.
    for (const auto& c : cases) {
        EXPECT_EQ(LevelConfigExtension::GetBonusConfigInfo(c.index, c.type).FileName(), c.fileName) << c.fileName;
    }
    EXPECT_EQ(LevelConfigExtension::GetBonusConfigInfo(3, BonusLevelType::TimeLimitedPlaneHunt).LevelType,
              LevelType::BonusPlaneHunt);

    // From the seventh on, one of the six airplane levels from the shared
    // generator.
    kit::EngineRandom::Shared().InitState(42);
    kit::EngineRandom expected(42);
    // Index 6 is the first whose design number, 7, leads to a draw. Each call must take exactly
    // one number from the shared generator, or the two sequences drift apart and later indices
    // fail.
    for (int32_t index = 6; index < 30; ++index) {
        const LevelIdentifier level = LevelConfigExtension::GetBonusConfigInfo(index, BonusLevelType::LegacyPlaneHunt);
        EXPECT_EQ(level, LevelIdentifier(expected.Range(1, 7), LevelType::BonusAirplane)) << index;
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::LevelConfigExtension_test
