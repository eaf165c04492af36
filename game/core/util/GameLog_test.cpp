/*
 * Checks which messages get through at each level, how values become text, and how the per-feature
 * colours of LogUtil behave. A log capture collects what the kit log receives, and the tests
 * compare its entries with the exact expected lines. The level is global to the process, so the
 * fixture puts it back after each of its tests.
 */
#include "game/core/util/GameLog.h"

#include <gtest/gtest.h>

#include "game/core/util/LogUtil.h"
#include "kit/core/Log.h"

namespace Game::Core::GameLog_test {
namespace {

class GameLogTest : public ::testing::Test {
protected:
    // Returns to the release level, Warning, which is also the level at program start, so no test
    // depends on which one ran before it.
    void TearDown() override { GameLog::Initialize(false); }
    kit::LogCapture log;
};

struct LevelCase {
    GameLogLevel level;
    bool warningWritten;
    bool errorWritten;
};

TEST_F(GameLogTest, LevelFiltersWarningsAndErrors) {
    const LevelCase cases[] = {
        {GameLogLevel::Info, true, true},
        {GameLogLevel::Warning, true, true},
        {GameLogLevel::Error, false, true},
        {GameLogLevel::Disabled, false, false},
    };
    for (const auto& c : cases) {
        // Without this, the lines written at the previous level would still be found and the
        // Disabled case would fail.
        log.Clear();
        GameLog::SetLogLevel(c.level);
        GameLog::LogWarning("UI", "careful");
        GameLog::LogError("UI", "broken");
        EXPECT_EQ(log.Contains(kit::LogLevel::Warning, "[UI] careful"), c.warningWritten) << int(c.level);
        EXPECT_EQ(log.Contains(kit::LogLevel::Error, "[UI] broken"), c.errorWritten) << int(c.level);
    }
}

TEST_F(GameLogTest, InitializeChoosesLevelByBuild) {
    GameLog::Initialize(true);
    EXPECT_EQ(GameLog::LogLevel(), GameLogLevel::Info);
    GameLog::Initialize(false);
    EXPECT_EQ(GameLog::LogLevel(), GameLogLevel::Warning);
}

TEST_F(GameLogTest, MessagesOfAnyValue) {
    GameLog::SetLogLevel(GameLogLevel::Info);
    // A typed null pointer picks the const char* overload of ToText, which has its own null check;
    // a bare nullptr would pick another overload.
    const char* missing = nullptr;
    GameLog::LogError("Audio", missing);
    GameLog::LogError("Audio", 2.5f);
    GameLog::LogWarning("Audio", 1250);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "[Audio] Null");
    EXPECT_EQ(log.Entries()[1].message, "[Audio] 2.5"); // a point, whatever the device's language
    EXPECT_EQ(log.Entries()[2].message, "[Audio] 1250");
}

// Needs no fixture, because LogUtil writes without consulting the GameLog level.
TEST(LogUtil, FormatsWithAStableColourPerContext) {
    kit::LogCapture log;
    LogUtil::Log(LogContext::InfiniteOffer, "offer shown");
    LogUtil::LogError(LogContext::AutoBattle, "no fleet");

    const std::string colour = LogUtil::ColorOf(LogContext::InfiniteOffer);
    ASSERT_EQ(colour.size(), 6u);
    for (char ch : colour) {
        EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) << colour;
    }
    EXPECT_EQ(log.Entries()[0].message, "<color=#" + colour + ">[InfiniteOffer]: offer shown</color>");
    EXPECT_EQ(log.Entries()[1].level, kit::LogLevel::Error);
    EXPECT_NE(LogUtil::ColorOf(LogContext::AutoBattle), colour);
    // The earlier calls stored this colour, so here it comes from the map and not from a new draw.
    EXPECT_EQ(LogUtil::ColorOf(LogContext::InfiniteOffer), colour);
}

} // namespace
} // namespace Game::Core::GameLog_test
