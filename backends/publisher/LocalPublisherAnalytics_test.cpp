/*
 * Sends events through the local analytics' public calls and checks both places they end up: the
 * records in memory and the JSON lines in the buffer file. Each test has its own temporary folder,
 * loop and analytics object, so no event carries over. The cases pin down exact names and values,
 * the order of recording and announcing a finished game, and what is kept when the buffer's folder
 * vanishes or cannot be made.
 */
#include "backends/publisher/LocalPublisherAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace backends::LocalPublisherAnalytics_test {
namespace {

// A missing file opens as a failed stream, so the loop ends at once and the result is empty; the
// caller's size check then reports it. getline drops the newline, so a line compares directly with
// the expected JSON.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Members are built in this order and destroyed in reverse. The analytics refers to the loop and
// writes below the folder, so both have to stay declared before it.
class LocalPublisherAnalyticsTest : public ::testing::Test {
protected:
    kit::testing::TempDir dir;
    engine::Engine loop;
    std::string buffer = dir / "PellanAnalyticsSDK/events.jsonl";
    LocalPublisherAnalytics analytics{loop, buffer};
};

TEST_F(LocalPublisherAnalyticsTest, EveryKindOfEventIsRecordedWithItsExactNamesAndValues) {
    // Four frames pass first, so the expected frame is 4 and cannot be confused with a record's
    // default of 0.
    loop.Run(4, 1.0f / 60.0f);
    analytics.TrackCustomEvent(
        {"user_login",
         {},
         std::nullopt,
         {AnalyticsProvider::PellanAnalytics, AnalyticsProvider::GameAnalytics, AnalyticsProvider::FirebaseAnalytics},
         {{"level", int32_t{12}}, {"provider", std::string("Apple")}}});
    ItemTransactionEvent item;
    item.Level = "12";
    item.Item = "gold_hammers";
    item.ItemKind = ItemType::consumable;
    item.Transaction = TransactionType::Out;
    item.NbUnits = 3.0f;
    item.Balance = 40.5f;
    item.Placement = "shop";
    item.SubPlacement = "zeradov_offer";
    item.Context = {{"is_raid", false}, {"level_design_id", std::string("Level_12")}};
    analytics.TrackItemTransaction(item);
    analytics.TrackFunnel({"LiveOps Event Funnel", "Start", 3, {{"num_opponents", int32_t{20}}}});
    GameFinishedEvent finished;
    finished.Level = "12";
    finished.Status = true;
    finished.LevelDefinitionId = "Level_12";
    finished.LevelMoves = 3;
    finished.AdditionalMovesGranted = 3;
    finished.MovesUsed = 2;
    finished.MovesLeft = 4;
    // 2 to the power 40 is 1099511627776, which needs more than 32 bits, so a narrowing on the way
    // to the file would change the printed number.
    finished.Context = {{"score", int32_t{250}}, {"avg_time_torpedo_shots", 1.5f}, {"points", int64_t{1} << 40}};
    analytics.TrackGameFinished(finished);

    const auto& records = analytics.Records();
    // Stops the test on a wrong count, since the checks below index up to records[3].
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Frame, 4);
    EXPECT_EQ(records[0].Name, "user_login");
    EXPECT_EQ(records[0].Context, (AnalyticsValues{{"level", int32_t{12}}, {"provider", std::string("Apple")}}));
    EXPECT_EQ(records[1].Name, "item_transaction");
    EXPECT_EQ(records[1].Parameters, (AnalyticsValues{{"level", std::string("12")},
                                                      {"item", std::string("gold_hammers")},
                                                      {"item_type", std::string("consumable")},
                                                      {"transaction_type", std::string("Out")},
                                                      {"nb_units", 3.0f},
                                                      {"balance", 40.5f},
                                                      {"placement", std::string("shop")},
                                                      {"sub_placement", std::string("zeradov_offer")}}))
        << "unit cost, currencies and placement id stay unset";
    EXPECT_EQ(records[2].Parameters, (AnalyticsValues{{"funnel_name", std::string("LiveOps Event Funnel")},
                                                      {"step_name", std::string("Start")},
                                                      {"step_position", int32_t{3}}}));
    // Find gives null for an unknown key, hence the check before the dereference. "moves_used" is
    // a parameter, while "score" was given only as context, so the two lookups end in different
    // groups.
    ASSERT_TRUE(records[3].Find("moves_used"));
    EXPECT_EQ(*records[3].Find("moves_used"), AnalyticsValue(int32_t{2}));
    EXPECT_EQ(*records[3].Find("score"), AnalyticsValue(int32_t{250}));
    EXPECT_EQ(analytics.RecordsNamed("funnel").size(), 1u);

    const auto lines = Lines(buffer);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              R"({"frame":4,"kind":"custom","name":"user_login","providers":["PellanAnalytics","GameAnalytics",)"
              R"("FirebaseAnalytics"],"parameters":{},"properties":{},"context":{"level":12,"provider":"Apple"}})");
    // No providers were named, so the list is written empty instead of being left out; the context
    // keeps the order it was given in.
    EXPECT_EQ(lines[3],
              R"({"frame":4,"kind":"game_finished","name":"game_finished","providers":[],"parameters":{"level":"12",)"
              R"("status":true,"level_definition_id":"Level_12","level_moves":3,"additional_moves_granted":3,)"
              R"("moves_used":2,"moves_left":4},"properties":{},"context":{"score":250,"avg_time_torpedo_shots":1.5,)"
              R"("points":1099511627776}})");
}

TEST_F(LocalPublisherAnalyticsTest, AFleetBattleSendsOnlyItsContext) {
    // The four absent optionals must produce no parameter entries at all, not entries with an
    // empty value.
    analytics.TrackGameStarted({std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {{"fleet_battle", true}}});
    ASSERT_EQ(analytics.Records().size(), 1u);
    EXPECT_TRUE(analytics.Records()[0].Parameters.empty());
    EXPECT_EQ(analytics.Records()[0].Context, (AnalyticsValues{{"fleet_battle", true}}));
}

TEST_F(LocalPublisherAnalyticsTest, GameEndsAreAnnouncedAfterTheyAreRecorded) {
    std::vector<size_t> seenAt;
    // Notes how many records exist at the moment of each announcement. The start is record 1 and
    // the first end record 2; the custom event is 3 and the second end 4, giving {2, 4}.
    // Announcing before recording would give {1, 3}.
    kit::Disposable sub = analytics.GameFinished().Subscribe(
        [&](const GameFinishedEvent&) { seenAt.push_back(analytics.Records().size()); });
    analytics.TrackGameStarted({});
    analytics.TrackGameFinished({});
    analytics.TrackCustomEvent({"other", {}, std::nullopt, {}, {}});
    analytics.TrackGameFinished({});
    EXPECT_EQ(seenAt, (std::vector<size_t>{2, 4}));
}

TEST_F(LocalPublisherAnalyticsTest, TheBufferComesBackWhenItsFolderIsDeletedDuringTheRun) {
    analytics.TrackCustomEvent({"first", {}, std::nullopt, {}, {}});
    // The first line goes with the folder, so the next event has to create folder and file again.
    // The file then holds only "second", while memory keeps both events.
    std::filesystem::remove_all(dir / "PellanAnalyticsSDK");
    analytics.TrackCustomEvent({"second", {}, std::nullopt, {}, {}});
    const auto lines = Lines(buffer);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"second\""), std::string::npos);
    EXPECT_EQ(analytics.Records().size(), 2u);
}

TEST(LocalPublisherAnalytics, AnUnwritableBufferIsLoggedOnceAndEventsStayInMemory) {
    kit::testing::TempDir dir;
    // An ordinary file takes the name the folder would need, so the folder cannot be created and
    // both writes below fail. The temporary stream closes at the end of the statement, so the file
    // is in place before the analytics is built.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    engine::Engine loop;
    LocalPublisherAnalytics analytics(loop, dir / "blocker/events.jsonl");
    kit::LogCapture log;
    analytics.TrackCustomEvent({"a", {}, std::nullopt, {}, {}});
    analytics.TrackCustomEvent({"b", {}, std::nullopt, {}, {}});
    EXPECT_EQ(log.CountContaining("Analytics: cannot write"), 1u);
    EXPECT_EQ(analytics.Records().size(), 2u);
}

} // namespace
} // namespace backends::LocalPublisherAnalytics_test
