/*
 * Runs the selector against a recording manager whose load stays open until the test answers it.
 * Select starts the task and ticks once, Answer calls one of the two stored callbacks and runs two
 * more frames, and the checks then read the recorder's counters and its pending list.
 */
#include "game/data/config/switches/DebugCohortSelector.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/publisher/IDebugAbManager.h"
#include "engine/core/Engine.h"

namespace Pellan::SondrelIntegration::DebugCohortSelector_test {
namespace {

// The SDK's debug tool as a recorder: the test answers the load itself.
class RecordingDebugAb final : public backends::IDebugAbManager {
public:
    void Initialize() override { ++initializeCalls; }
    bool IsDebugBehaviourApplied() const override { return applied; }
    void ClearDebugBehaviour() override {}
    void LoadDebugConfigurations(std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailure) override {
        ++loads;
        // Keeping the callbacks instead of calling them holds the task at its wait, so a test can
        // look at it before the answer.
        succeed = std::move(onSuccess);
        fail = std::move(onFailure);
    }
    const std::vector<backends::DebugAbTest>& DebugTests() const override { return tests; }
    const std::vector<backends::DebugSegment>& DebugSegments() const override { return segments; }
    void StartPendingConfiguration() override { pendingStarted = true; }
    void AddToPending(const backends::DebugCohort& cohort) override { pending.push_back("cohort " + cohort.Id); }
    void AddToPending(const backends::DebugSegment& segment) override { pending.push_back("segment " + segment.Id); }

    bool applied = false;
    int initializeCalls = 0;
    int loads = 0;
    bool pendingStarted = false;
    std::vector<std::string> pending;
    std::function<void()> succeed;
    std::function<void(const std::string&)> fail;
    // The id hud_b stands in two tests, which shows whether the search goes on after its first
    // match.
    std::vector<backends::DebugAbTest> tests{
        {"hud", "HUD layout", {{"hud_control", "control"}, {"hud_b", "variant b"}}},
        {"shop", "Shop", {{"shop_control", "control"}, {"hud_b", "same id in another test"}}},
    };
    // Only the first name matches: it differs in letter case alone, while the last one merely
    // begins with the right words.
    std::vector<backends::DebugSegment> segments{
        {"seg_all", "All Users"}, {"seg_new", "new users"}, {"seg_all_x", "all users x"}};
};

class DebugCohortSelectorTest : public ::testing::Test {
protected:
    kit::Task<void> Select(const std::string& cohortId) {
        kit::Task<void> task = DebugCohortSelector::SelectCohortAsync(ab, cohortId);
        engine.Tick(1.0f / 60.0f);
        return task;
    }
    void Answer(bool success) {
        if (success) {
            ab.succeed();
        } else {
            ab.fail("offline");
        }
        engine.Run(2, 1.0f / 60.0f);
    }
    engine::Engine engine;
    RecordingDebugAb ab;
};

TEST_F(DebugCohortSelectorTest, AddsEveryMatchingCohortAndTheAllUsersSegmentThenApplies) {
    struct Case {
        const char* cohortId;
        std::vector<std::string> pending;
    };
    const Case cases[] = {
        {"hud_b", {"cohort hud_b", "cohort hud_b", "segment seg_all"}},
        {"HUD_B", {"segment seg_all"}}, // ids match exactly
        {"nobody", {"segment seg_all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cohortId);
        // A fresh recorder for each case; otherwise the pending list and the call counts would
        // carry over from the case before. The earlier task has completed by then, so no callback
        // is still awaited.
        ab = RecordingDebugAb();
        kit::Task<void> task = Select(c.cohortId);
        EXPECT_FALSE(task.IsCompleted()) << "waits for the configurations";
        Answer(true);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(ab.pendingStarted);
        // The order counts too: cohorts come before the segment.
        EXPECT_EQ(ab.pending, c.pending);
        EXPECT_EQ(ab.initializeCalls, 2) << "once to look, once to apply";
    }
}

TEST_F(DebugCohortSelectorTest, AnAppliedChoiceIsLeftAlone) {
    ab.applied = true;
    kit::Task<void> task = Select("hud_b");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The check for an applied choice comes before the load, so no callback is stored and the task
    // ends without an answer.
    EXPECT_EQ(ab.loads, 0);
    EXPECT_EQ(ab.initializeCalls, 1);
}

TEST_F(DebugCohortSelectorTest, ConfigurationsThatDoNotLoadFailTheTask) {
    kit::Task<void> task = Select("hud_b");
    Answer(false);
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::runtime_error& e) {
        // Answer passes the text "offline", which does not show up in the error.
        EXPECT_STREQ(e.what(), "Unable to load debug cohorts");
    }
    EXPECT_FALSE(ab.pendingStarted);
    // Only the opening call was made; the applying one is not reached after a failed load.
    EXPECT_EQ(ab.initializeCalls, 1);
}

} // namespace
} // namespace Pellan::SondrelIntegration::DebugCohortSelector_test
