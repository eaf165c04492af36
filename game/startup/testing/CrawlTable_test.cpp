#include "game/startup/testing/CrawlTable.h"

#include <gtest/gtest.h>

#include "game/startup/testing/GameCrawlStage.h"
#include "game/startup/testing/ScreenCrawler.h"

namespace Game::testing::CrawlTable_test {
namespace {

// Every screen the game registers, crawled in its scene of the running game.
// Named for its CTest, ui.crawler, which grows with the table.
TEST(ui, crawler) {
    GameCrawlStage stage;
    const CrawlReport report = ScreenCrawler(stage).Crawl(CrawlTable::GameScreens());
    EXPECT_TRUE(report.Passed()) << report.Text();
    size_t crawls = 0;
    for (const CrawlEntry& entry : CrawlTable::GameScreens()) {
        crawls += 1 + entry.variants.size();
    }
    EXPECT_EQ(report.crawled.size(), crawls) << "each entry and each of its variants" << report.Text();
}

} // namespace
} // namespace Game::testing::CrawlTable_test
