/*
 * Checks the manager's start, grant, searches, validation and claims against a real data container
 * and screens supplied by TrophyRig. Fixtures load one shared road, and tests move the player
 * along it with StartAt, which begins the road, and MenuOpensAt, which triggers a grant. Fired
 * signals are collected by name in rig.fired, and ChangeCount shows whether the container was
 * marked for saving. The last test mixes grants and claims at random and checks rules that hold
 * after any step.
 */
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/FeatureUnlockConfig.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Meta::TrophyProgressRewardsManager_test {
namespace {

using Levels = std::vector<int32_t>;
using Names = std::vector<std::string>;
using Pellan::PellanKeltaIntegration::Placement;

// Levels 0 to 9 laid out one by one, then a pattern of three: level 10
// carries both boxes, 11 none, 12 a standard box, 13 both again...
const std::vector<std::string> StartSequence = {
    "trophy-small|ammo-small",  "|", "trophy-small|", "|", "|", "|", "|", "trophy-big|",
    "trophy-small|ammo-medium", "|"};
// In a step the standard box stands before the bar and the rewarded-video box after it. From level
// 10 on, the step is (level - 10) modulo 3, so 13 gives step 0 with both boxes and 15 gives step 2
// with the big one.
const std::vector<std::string> Pattern = {"trophy-medium|random-small", "|", "trophy-big|"};

// Shares one road with a feature unlock at level 9, whose own step has no box, so that level is a
// reward without being a grant.
class TrophyRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handed over before Start, so a derived fixture has to change the list in its
        // constructor, which runs before SetUp.
        rig.features = features;
        ASSERT_TRUE(rig.Start());
        rig.Road(StartSequence, Pattern);
    }

    // Level 9 unlocks the ports.
    std::vector<std::string> features = {testing::TrophyRig::FeatureAtLevel("Ports", 9)};
    testing::TrophyRig rig;
};

// A road with boxes only.
class TrophySearchTest : public TrophyRoadTest {
protected:
    // Without this the unlock at level 9 would turn up in the searches and spoil the expected
    // levels.
    TrophySearchTest() { features.clear(); }
};

// Level 7 carries trophy-big, so its empty list proves that the start blocks the grant and not
// that there was nothing to give.
TEST_F(TrophyRoadTest, TheRoadStartsWhereThePlayerIsAndNeverGrantsThatLevel) {
    const uint64_t before = rig.trophy.ChangeCount();
    rig.StartAt(7);
    EXPECT_TRUE(rig.trophy.IsFeatureUnlocked);
    EXPECT_EQ(rig.trophy.FeatureUnlockLevel, 7);
    EXPECT_EQ(rig.trophy.LastRewardLevel, 7);
    EXPECT_GT(rig.trophy.ChangeCount(), before) << "the start is marked for saving";

    rig.MenuOpensAt(7);
    EXPECT_TRUE(rig.trophy.Lootboxes().empty()) << "level 7's box is never earned";
    rig.MenuOpensAt(8);
    EXPECT_EQ(rig.trophy.Lootboxes(), Levels{8});
    EXPECT_EQ(rig.trophy.LootboxesRV(), Levels{8});
    // Two boxes were added at level 8, but one grant fires one signal.
    EXPECT_EQ(rig.fired, Names{"changed"});

    // The next start of the game keeps where the road began.
    rig.progress.SetLevel(12);
    // A start validates but does not grant, so LastRewardLevel stays at 8 although the player is
    // at 12.
    rig.rewards->OnAllInitFinished();
    EXPECT_EQ(rig.trophy.FeatureUnlockLevel, 7);
    EXPECT_EQ(rig.trophy.LastRewardLevel, 8);
}

TEST_F(TrophyRoadTest, ARoadSwitchedOffStartsAndGrantsNothing) {
    rig.StartAt(7, false);
    rig.MenuOpensAt(8);
    EXPECT_FALSE(rig.trophy.IsFeatureUnlocked);
    EXPECT_EQ(rig.trophy.LastRewardLevel, 0);
    EXPECT_EQ(rig.trophy.AvailableRewardsSum(), 0);

    // Switched on while the game runs: the road begins at the next opening's
    // level, which it does not grant.
    rig.Section().IsEnabled = true;
    // This opening only records the start, since the switched-off road never did. Level 8 has two
    // boxes, and neither is listed.
    rig.MenuOpensAt(8);
    EXPECT_EQ(rig.trophy.FeatureUnlockLevel, 8);
    EXPECT_EQ(rig.trophy.AvailableRewardsSum(), 0);
    EXPECT_TRUE(rig.fired.empty());
}

// In the step from 8 to 11, level 10's two boxes are passed over and 11 has none, so nothing is
// listed although LastRewardLevel still moves to 11. In the case from 8 to 8 it already equals the
// level through the start.
TEST_F(TrophyRoadTest, OnlyTheLevelCurrentAtAMenuOpeningIsGranted) {
    const struct {
        const char* name;
        int32_t from;
        int32_t to;
        Levels boxes;
        Levels videoBoxes;
        bool signal;
    } cases[] = {
        {"a level with both boxes", 7, 8, {8}, {8}, true},
        {"a standard box only", 1, 2, {2}, {}, true},
        {"a level with a feature unlock only", 8, 9, {}, {}, false},
        {"a level passed between openings gives nothing", 8, 11, {}, {}, false},
        {"the pattern past the start sequence", 12, 13, {13}, {13}, true},
        {"an opening at a level already examined", 8, 8, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A used container would keep its first start, as the road's beginning is recorded once,
        // so each case needs a new one.
        rig.trophy = Data::TrophyProgressDataContainer();
        rig.fired.clear();
        rig.StartAt(c.from);
        // Read after StartAt, whose own mark would otherwise count as a grant's.
        const uint64_t before = rig.trophy.ChangeCount();
        rig.MenuOpensAt(c.to);
        EXPECT_EQ(rig.trophy.Lootboxes(), c.boxes);
        EXPECT_EQ(rig.trophy.LootboxesRV(), c.videoBoxes);
        EXPECT_EQ(rig.trophy.AvailableRewardsSum(), static_cast<int32_t>(c.boxes.size() + c.videoBoxes.size()));
        EXPECT_EQ(rig.trophy.LastRewardLevel, c.to);
        EXPECT_EQ(rig.fired, c.signal ? Names{"changed"} : Names{});
        EXPECT_EQ(rig.trophy.ChangeCount() > before, c.signal) << "only a grant marks the container";
    }
}

// Boxes are put in the lists directly, without a grant, which allows a state the road never
// produced, such as a rewarded box for level 12.
TEST_F(TrophyRoadTest, TheStartDropsListedBoxesTheConfigurationNoLongerGives) {
    rig.StartAt(7);
    rig.trophy.AddLootbox(8);
    rig.trophy.AddLootbox(12);
    rig.trophy.AddLootboxRV(13);
    rig.trophy.AddLootboxRV(12);

    // Level 12 never gave a rewarded box: it leaves that list.
    uint64_t before = rig.trophy.ChangeCount();
    rig.rewards->OnAllInitFinished();
    EXPECT_EQ(rig.trophy.Lootboxes(), (Levels{8, 12}));
    EXPECT_EQ(rig.trophy.LootboxesRV(), (Levels{13}));
    // Both lists are validated in one pass, and the container is marked once at its end.
    EXPECT_EQ(rig.trophy.ChangeCount() - before, 1u);

    // Nothing changed: nothing leaves, nothing is marked.
    before = rig.trophy.ChangeCount();
    rig.rewards->OnAllInitFinished();
    EXPECT_EQ(rig.trophy.ChangeCount(), before);

    // Level 12 loses its standard box; 8 and 13 keep theirs.
    rig.Road(StartSequence, {"trophy-medium|random-small", "|", "|"});
    before = rig.trophy.ChangeCount();
    rig.rewards->OnAllInitFinished();
    // For level 12 the backward search now passes 12 and 11 and stops at 10. That is another
    // level, so the box is dropped even though a reward was found.
    EXPECT_EQ(rig.trophy.Lootboxes(), Levels{8});
    EXPECT_EQ(rig.trophy.LootboxesRV(), Levels{13});
    EXPECT_EQ(rig.trophy.ChangeCount() - before, 1u);
}

// The road starts at 5, which is the floor in every case. With one start step and two pattern
// steps the horizon is 3: from 10 the searches see 11 to 13 and 10 to 8, so level 0's box is out
// of reach. In the case from 6 the horizon of 5 would reach level 3, and only the floor hides it.
TEST_F(TrophySearchTest, TheSearchesLookNoFurtherThanTheHorizonAndNotBelowTheRoadsStart) {
    rig.StartAt(5);
    const struct {
        const char* name;
        std::vector<std::string> start;
        std::vector<std::string> pattern;
        int32_t from;
        int32_t next;
        int32_t last;
    } cases[] = {
        // 6, 11 and 15 rewarded, a horizon of 17 levels.
        {"the nearest either way",
         {"|", "|", "|", "|", "|", "|", "a|", "|", "|", "|", "|", "a|", "|", "|", "|", "a|"},
         {"|"},
         10,
         11,
         6},
        {"a rewarded level is its own last reward",
         {"|", "|", "|", "|", "|", "|", "|", "|", "|", "|", "|b"},
         {"|"},
         10,
         -1,
         10},
        {"nothing within the horizon", {"a|"}, {"|", "|"}, 10, -1, -1},
        {"the last reward lies below the road's start", {"|", "|", "|", "a|"}, {"|"}, 6, -1, -1},
        {"an empty road has no horizon", {}, {}, 10, -1, -1},
    };
    // Captures from before the first search, so the check at the end covers every road in the
    // table.
    kit::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.Road(c.start, c.pattern);
        const TrophyReward next = rig.rewards->GetNextReward(c.from);
        const TrophyReward last = rig.rewards->GetLastReward(c.from);
        // An unsuccessful search also returns a level, the one asked about, so HasReward() decides
        // and -1 stands for nothing found.
        EXPECT_EQ(next.HasReward() ? next.level : -1, c.next);
        EXPECT_EQ(last.HasReward() ? last.level : -1, c.last);
        if (!next.HasReward()) {
            EXPECT_EQ(next.level, c.from) << "the empty record of the level asked about";
        }
        if (!last.HasReward()) {
            EXPECT_EQ(last.level, c.from);
        }
    }
    rig.Road(StartSequence, Pattern);
    EXPECT_EQ(rig.rewards->GetMaxLevelsCheck(), 13);
    // An empty road has a horizon of 0, so neither search loop runs and no step is requested from
    // it.
    EXPECT_EQ(log.CountContaining("trophy road has no step"), 0u);
}

// The searches count an unlock as a reward, so the road can point at level 9, while the grant
// looks at boxes alone.
TEST_F(TrophyRoadTest, AFeatureUnlockIsARewardOnTheRoadButNeverAGrant) {
    rig.StartAt(5);
    const TrophyReward feature = rig.rewards->GetTrophyReward(9);
    ASSERT_NE(feature.UnlockFeature, nullptr);
    EXPECT_EQ(feature.UnlockFeature->FeatureValue, "Ports");
    EXPECT_FALSE(feature.Lootbox || feature.LootboxRV);
    EXPECT_EQ(rig.rewards->GetNextReward(8).level, 9);
    EXPECT_EQ(rig.rewards->GetLastReward(9).level, 9);
    // From 6 the search looks at 6 and 5 and stops at the floor.
    EXPECT_EQ(rig.rewards->GetLastReward(6).HasReward(), false) << "level 2's box lies below the road's start";
}

// Follows one level with both kinds of box through a claim, a refusal while a box shows, a second
// claim and repeated claims. Each kind has its own list, so claiming one leaves the other in
// place.
TEST_F(TrophyRoadTest, AClaimOpensTheBoxAndOnlyThenTakesItOffItsList) {
    rig.StartAt(7);
    rig.MenuOpensAt(8);
    rig.fired.clear();

    ASSERT_TRUE(rig.rewards->ClaimLootbox(8, false));
    std::shared_ptr<Shop::LootBoxViewProperties> box = rig.screens.OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LootBox.Identifier(), "trophy-small");
    EXPECT_EQ(box->LootBox.Amount, 1);
    EXPECT_EQ(box->Placement.PlacementType, Placement::lootbox_boat);
    EXPECT_EQ(box->Placement.SubPlacement, "trophy_road");
    EXPECT_FALSE(box->Placement.LevelIdentifier.has_value());
    EXPECT_TRUE(box->UseHeader);
    EXPECT_TRUE(box->GuaranteedRewards.empty());
    EXPECT_TRUE(rig.trophy.Lootboxes().empty());
    EXPECT_EQ(rig.trophy.LootboxesRV(), Levels{8});
    // Two boxes were listed and one was taken, so the stored count is 1.
    EXPECT_EQ(rig.trophy.LastShownSum, 1);
    EXPECT_EQ(rig.fired, (Names{"sum", "lootbox"}));

    // While that box shows, the video box is refused and stays listed.
    kit::LogCapture log;
    // The open box makes the claim fail before a new screen is tried, and no signal is fired for
    // it.
    EXPECT_FALSE(rig.rewards->ClaimLootbox(8, true));
    EXPECT_EQ(rig.trophy.LootboxesRV(), Levels{8});
    EXPECT_EQ(log.CountContaining("did not open for the rewarded-video trophy box of level 8; it stays listed"), 1u);
    // The same properties object is still on the screen, so the refused claim did not replace the
    // first box.
    EXPECT_EQ(rig.screens.OpenBox(), box);

    rig.CloseBox();
    ASSERT_TRUE(rig.rewards->ClaimLootbox(8, true));
    EXPECT_EQ(rig.screens.OpenBox()->LootBox.Identifier(), "ammo-medium");
    EXPECT_EQ(rig.trophy.AvailableRewardsSum(), 0);
    EXPECT_EQ(rig.trophy.LastShownSum, 0);
    rig.CloseBox();

    // Each box once.
    EXPECT_FALSE(rig.rewards->ClaimLootbox(8, false));
    // Level 9 was never granted, while the claim before it repeats one already made. Both fail at
    // the list check and write the same message.
    EXPECT_FALSE(rig.rewards->ClaimLootbox(9, true));
    EXPECT_EQ(log.CountContaining("is not earned or was claimed"), 2u);
    EXPECT_FALSE(rig.screens.ui->IsOpen<Shop::ILootBoxView>());
    // Two pairs for two successful claims; the three refused ones added nothing.
    EXPECT_EQ(rig.fired, (Names{"sum", "lootbox", "sum", "lootbox"}));
}

// Any order of openings at any levels, claims of listed boxes and of boxes
// not listed: the examined level only grows, every box is listed at most
// once, the shown count follows each claim, and the claimable count is both
// lists together.
TEST_F(TrophyRoadTest, RandomGrantsAndClaimsKeepTheRoadConsistent) {
    kit::LogCapture log;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes the whole run, and the trace names it, so a failure can be replayed.
        kit::SeededRandom random(seed);
        rig.trophy = Data::TrophyProgressDataContainer();
        int32_t level = random.Next(0, 10);
        rig.StartAt(level);
        int32_t lastReward = rig.trophy.LastRewardLevel;
        int32_t latestUpdate = rig.trophy.LatestLevelUpdate;
        for (int step = 0; step < 60; ++step) {
            // The upper bound is exclusive: 0 opens the menu at the same level or up to three
            // higher, 1 opens it up to two levels back, 2 claims a standard box and 3 a rewarded
            // one.
            const int what = random.Next(0, 4);
            if (what == 0) {
                level += random.Next(0, 4);
                rig.MenuOpensAt(level);
            } else if (what == 1) {
                // A level can also seem to go back (a restored save).
                rig.MenuOpensAt(std::max(0, level - random.Next(0, 3)));
                // Puts the player's level back, so the next step continues from the highest level
                // reached.
                rig.progress.SetLevel(level);
            } else {
                const bool rewarded = what == 3;
                // A live view of the container's list, which a successful claim shortens.
                const Levels& list = rewarded ? rig.trophy.LootboxesRV() : rig.trophy.Lootboxes();
                // No menu has opened above level, so level + 100 is never listed. It is used when
                // the list is empty and about one time in four otherwise.
                const int32_t claimed = list.empty() || random.Next(0, 4) == 0
                                            ? level + 100
                                            : list[static_cast<size_t>(random.Next(0, static_cast<int>(list.size())))];
                // Worked out before the claim, because the claim itself removes the entry.
                const bool listed = std::find(list.begin(), list.end(), claimed) != list.end();
                EXPECT_EQ(rig.rewards->ClaimLootbox(claimed, rewarded), listed);
                if (listed) {
                    EXPECT_EQ(rig.trophy.LastShownSum, rig.trophy.AvailableRewardsSum());
                }
                // A box left open would make the next claim of a listed box fail and break the
                // expectation above.
                rig.CloseBox();
            }
            EXPECT_GE(rig.trophy.LastRewardLevel, lastReward);
            EXPECT_GE(rig.trophy.LatestLevelUpdate, latestUpdate);
            lastReward = rig.trophy.LastRewardLevel;
            latestUpdate = rig.trophy.LatestLevelUpdate;
            for (const Levels* list : {&rig.trophy.Lootboxes(), &rig.trophy.LootboxesRV()}) {
                // Sorting a copy brings equal levels together for adjacent_find and leaves the
                // container's own order alone.
                Levels sorted = *list;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a box listed twice";
                for (int32_t listedLevel : sorted) {
                    // Strictly greater, as the start level is never granted: a road begun at 7 can
                    // list 8 at the earliest.
                    EXPECT_GT(listedLevel, rig.trophy.FeatureUnlockLevel);
                }
            }
            EXPECT_EQ(rig.trophy.AvailableRewardsSum(),
                      static_cast<int32_t>(rig.trophy.Lootboxes().size() + rig.trophy.LootboxesRV().size()));
        }
    }
}

} // namespace
} // namespace Game::Meta::TrophyProgressRewardsManager_test
