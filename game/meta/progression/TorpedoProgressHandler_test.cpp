/*
 * Tests the torpedo progress at two levels: the state calculated from experience and inventory,
 * and the handler that turns this state into unlocks and signals. Each test ships torpedoes with
 * their requirements, starts the rig, marks the owned ones and sets the player's position before
 * it asks. No view is registered, so the handler's tasks complete at once and their results can be
 * read directly. The rig records the signals in `fired`, in the order they came.
 */
#include "game/meta/progression/TorpedoProgressHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/meta/progression/TorpedoProgressUtil.h"
#include "game/meta/progression/testing/ProgressRig.h"
#include "kit/core/Log.h"

namespace Game::Meta::TorpedoProgressHandler_test {
namespace {

using testing::ProgressRig;
using testing::TorpedoSpec;

constexpr const char* Rank5 = R"({"unlock_type": "Rank", "unlock_rank": 5})";
constexpr const char* Rank8 = R"({"unlock_type": "Rank", "unlock_rank": 8})";

// Keeps the order and any duplicates, so comparing ids also checks the sequence of unlocks.
std::vector<std::string> Ids(const std::vector<Pellan::PellanKeltaIntegration::Load::AmmoConfigData>& torpedoes) {
    std::vector<std::string> ids;
    for (const auto& torpedo : torpedoes) {
        ids.push_back(torpedo.AmmoType);
    }
    return ids;
}

void Ship(ProgressRig& rig, const std::vector<TorpedoSpec>& torpedoes) {
    rig.unlock.ammunition = testing::TorpedoSection(torpedoes);
    rig.unlock.features = testing::TorpedoFeatures(torpedoes);
}

TEST(TorpedoProgress, TwoTorpedoesOfOneRankUnlockInOneUpdateAndAreSignalledInOrder) {
    ProgressRig rig;
    // Listed out of order: the progress sorts them by their requirements.
    Ship(rig, {{"Eight", Rank8}, {"Five", Rank5}, {"AlsoEight", Rank8}});
    ASSERT_TRUE(rig.Start());
    // Owning "Five" makes rank 5 the lower end of the slider and leaves the two rank 8 torpedoes
    // as the locked ones.
    rig.unlock.ammo.SetUnlocked("Five");
    const int64_t rank8 = rig.XpOfRank(8);
    rig.unlock.Set(rank8, 20); // reached rank 8 from rank 6

    const TorpedoProgressState state = TorpedoProgressUtil::CalculateState(rig.rankMap, rank8, rig.unlock.Sources());
    ASSERT_TRUE(state.HasLockedTorpedo());
    EXPECT_EQ(state.FirstLocked->AmmoType, "Eight");
    EXPECT_TRUE(state.IsTorpedoUnlocked);
    // Both share one rank, and they keep the order in which they were shipped, although "Five"
    // sorts ahead of them.
    EXPECT_EQ(Ids(state.UnlockedTorpedoes), (std::vector<std::string>{"Eight", "AlsoEight"}));
    EXPECT_EQ(state.LastUnlockedRank, 5);
    EXPECT_EQ(state.SliderMinValue, rig.XpOfRank(5));
    EXPECT_EQ(state.SliderMaxValue, rank8);
    EXPECT_EQ(state.SliderFinalValue, rank8) << "the slider stands at its end";
    EXPECT_TRUE(rig.fired.empty()) << "working the state out changes nothing";

    // The handler unlocks them and signals each, in order, with no view.
    kit::Task<TorpedoProgressState> update = rig.torpedoes.OnRankUpdated(rank8);
    ASSERT_TRUE(update.IsCompleted());
    // The direct calculation above left the inventory alone, so the handler arrives at the same
    // unlocks from the same experience.
    EXPECT_EQ(Ids(update.Result().UnlockedTorpedoes), Ids(state.UnlockedTorpedoes));
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"ammo Eight", "ammo AlsoEight"}));
    EXPECT_TRUE(rig.unlock.ammo.IsUnlocked("Eight"));
    EXPECT_TRUE(rig.unlock.ammo.IsUnlocked("AlsoEight"));

    // Everything unlocked now: the empty state, nothing signalled.
    rig.fired.clear();
    // The same experience again: the unlocks of the first call are in the inventory, so nothing is
    // left to unlock twice.
    kit::Task<TorpedoProgressState> again = rig.torpedoes.OnRankUpdated(rank8);
    const TorpedoProgressState& empty = again.Result();
    EXPECT_FALSE(empty.HasLockedTorpedo());
    EXPECT_FALSE(empty.IsTorpedoUnlocked);
    EXPECT_TRUE(empty.UnlockedTorpedoes.empty());
    EXPECT_EQ(empty.LastUnlockedRank, 0);
    EXPECT_EQ(empty.SliderMinValue + empty.SliderMaxValue + empty.SliderFinalValue, 0);
    EXPECT_TRUE(rig.fired.empty());
}

TEST(TorpedoProgress, TheSliderRunsBetweenThePreviousAndTheNextRequirementOfItsKind) {
    // The unit of min, max and final follows the next torpedo's kind: experience for a rank, level
    // numbers for a level or a chapter. lastUnlocked is likewise a rank or a level.
    struct StateCase {
        const char* what;
        std::vector<TorpedoSpec> torpedoes;
        std::vector<std::string> owned;
        int64_t xp;
        int32_t level;
        Meta::ChapterSaveData position;
        const char* next;
        bool unlocked;
        int32_t lastUnlocked;
        int64_t min, max, final;
    };
    constexpr const char* Level3 = R"({"unlock_type": "Level", "unlock_level": 3})";
    constexpr const char* Level8 = R"({"unlock_type": "Level", "unlock_level": 8})";
    // The shipped chapters hold five missions each: (0, 2) is level 3, (1, 1) level 7.
    constexpr const char* Chapter02 = R"({"unlock_type": "Chapter", "mission_index": 2})";
    // Five missions of chapter 0 come first, then index 1 is the second mission of chapter 1: 5 +
    // 1 + 1 = 7.
    constexpr const char* Chapter11 = R"({"unlock_type": "Chapter", "chapter_index": 1, "mission_index": 1})";
    // With nothing owned before it, a rank torpedo's slider starts at 0 but a chapter torpedo's at
    // 1. On its way from level 3 to 8 the player at level 5 gives 3, 8 and 5. In the league case
    // 20000 experience would be enough for "Five", yet the league torpedo is next in line, so
    // nothing unlocks and the slider stays at zeros.
    const StateCase cases[] = {
        {"the first rank torpedo, short of it", {{"Five", Rank5}}, {}, 4000, 1, {}, "Five", false, 0, 0, 8000, 4000},
        {"a level torpedo on its way", {{"Three", Level3}, {"Eight", Level8}}, {"Three"}, 0, 5, {}, "Eight", false, 3,
         3, 8, 5},
        {"a level torpedo reached", {{"Three", Level3}, {"Eight", Level8}}, {"Three"}, 0, 8, {}, "Eight", true, 3, 3,
         8, 8},
        {"a chapter torpedo on its way", {{"Early", Chapter02}, {"Later", Chapter11}}, {"Early"}, 0, 6, {1, 0},
         "Later", false, 3, 3, 7, 6},
        {"a chapter torpedo, none before it", {{"Later", Chapter11}}, {}, 0, 7, {1, 1}, "Later", true, 1, 1, 7, 7},
        {"a league torpedo first waits with nothing to fill",
         {{"League", R"({"unlock_type": "League", "unlock_league": 2})"}, {"Five", Rank5}}, {}, 20000, 9, {}, "League",
         false, 0, 0, 0, 0},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressRig rig;
        Ship(rig, c.torpedoes);
        ASSERT_TRUE(rig.Start());
        // Ownership is set before the calculation because it decides both the next torpedo and the
        // slider's lower end.
        for (const std::string& id : c.owned) {
            rig.unlock.ammo.SetUnlocked(id);
        }
        rig.unlock.Set(c.xp, c.level, c.position);
        const TorpedoProgressState state = TorpedoProgressUtil::CalculateState(rig.rankMap, c.xp, rig.unlock.Sources());
        ASSERT_TRUE(state.HasLockedTorpedo());
        EXPECT_EQ(state.FirstLocked->AmmoType, c.next);
        EXPECT_EQ(state.IsTorpedoUnlocked, c.unlocked);
        EXPECT_EQ(state.LastUnlockedRank, c.lastUnlocked);
        EXPECT_EQ(state.SliderMinValue, c.min);
        EXPECT_EQ(state.SliderMaxValue, c.max);
        EXPECT_EQ(state.SliderFinalValue, c.final);
    }
}

TEST(TorpedoProgress, ARequirementOfAnUnknownKindComesLastAndShowsNothingWhenItIsNext) {
    ProgressRig rig;
    Ship(rig, {{"Odd", R"({"unlock_type": "Level", "unlock_level": 2})"}, {"Five", Rank5}});
    ASSERT_TRUE(rig.Start());
    // A damaged entry: a kind no file should hold.
    auto& features = rig.unlock.Config().Get<Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration>();
    // "Odd" is shipped first, so it is the front entry. It loads as a valid level requirement, and
    // its kind is replaced only afterwards.
    features.GetDeserialized().FeatureUnlockConfigs.front().UnlockConfigurations.front().UnlockType =
        static_cast<Pellan::PellanKeltaIntegration::Load::UnlockType>(9);
    // Level 3 would satisfy the original requirement of level 2, so it is the unknown kind alone
    // that keeps "Odd" locked.
    rig.unlock.Set(rig.XpOfRank(5), 3);
    kit::LogCapture log;
    kit::Task<TorpedoProgressState> first = rig.torpedoes.OnRankUpdated(rig.XpOfRank(5));
    EXPECT_EQ(first.Result().FirstLocked->AmmoType, "Five") << "the known kind first";
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"ammo Five"})) << "the odd one stays locked";
    // Two more updates make three in all, which lets the log check show that the message is not
    // repeated on each refresh.
    for (int refresh = 0; refresh < 2; ++refresh) {
        kit::Task<TorpedoProgressState> next = rig.torpedoes.OnRankUpdated(rig.XpOfRank(5));
        // "Odd" is still locked in the inventory, but the state reports no next torpedo rather
        // than one it cannot measure.
        EXPECT_FALSE(next.Result().HasLockedTorpedo());
    }
    EXPECT_FALSE(rig.unlock.ammo.IsUnlocked("Odd"));
    EXPECT_EQ(log.CountContaining("Unlock type 9 is not implemented!"), 1u);
}

} // namespace
} // namespace Game::Meta::TorpedoProgressHandler_test
