/*
 * Drives the real road screen, its reward pairs and the menu badge through a rig, then checks what
 * the views show and which boxes stay listed. A test gives the road a start sequence and a
 * pattern, each entry written as "standard|rewarded" with either side empty for no box. Levels are
 * set next and the road is opened last, because its pairs are built at opening and reflect the
 * player's level at that moment. Claims made through a pair are checked in three places: the
 * pair's own objects, the trophy container's lists and the levels the screen reports.
 */
#include "game/meta/progression/trophy/TrophyRoadScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/common/AdsButton.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "game/meta/progression/trophy/TrophyRoadRewardPairView.h"
#include "game/meta/progression/trophy/TrophyWidget.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"

namespace Game::Meta::TrophyRoadScreen_test {
namespace {

using Levels = std::vector<int32_t>;

// The rig's road with the real road screen on the project's screens.
struct RoadRig {
    testing::TrophyRig rig;
    // Levels reported by the road's OnRewardClaimed, in order; filled only once Open has added the
    // listener.
    std::vector<int32_t> claimed;

    // The features and screen settings are filled in before rig.Start(), and the road's sequence
    // is set only once the rig has started. False means the rig did not start and no road was set.
    bool Start(const std::vector<std::string>& start, const std::vector<std::string>& pattern,
               std::vector<std::string> features = {}) {
        rig.features = std::move(features);
        rig.screens.roadStand = false;
        rig.screens.menuStand = true;
        rig.screens.panels.push_back([](engine::Engine& engine) { return TrophyRoadScreen::RegisterTemplate(engine); });
        if (!rig.Start()) {
            return false;
        }
        rig.Road(start, pattern);
        return true;
    }
    // The listener keeps this rig's address, so a RoadRig must stay where it is once opened. The
    // cast is needed because the tests read Pairs and scrollView, which the interface does not
    // offer.
    TrophyRoadScreen* Open() {
        rig.screens.ui->Open<Core::IMenuScreen>();
        rig.screens.ui->Open<ITrophyRoadScreen>();
        auto* road = dynamic_cast<TrophyRoadScreen*>(rig.screens.ui->GetScreen<ITrophyRoadScreen>());
        road->OnRewardClaimed() += [this](int32_t level) { claimed.push_back(level); };
        return road;
    }
};

// Reads only the group's first object, and an empty group counts as inactive. An inactive parent
// also makes this false, whatever the object's own flag says.
bool Active(const TrophyRoadRewardPairView::Objects& group) {
    return !group.empty() && group.front().Get()->activeInHierarchy();
}

TEST(TrophyRoadPairs, ThePairsRunFromTheRoadsStartOrThirtyLevelsBackToThirtyAhead) {
    struct Case {
        int32_t start;
        int32_t player;
        int32_t firstPair;
        int32_t lastPair;
        float scroll;
    };
    // The rows fit a base of max(start, player - 30): the first pair is base + 1, the last is
    // player + 30 and the scroll is (player - base) / pairs. For start 10 and player 12 the base
    // is 10, giving pairs 11 to 42, 32 in all, and a scroll of 2/32. For start 1 and player 40 the
    // base is 10, giving 60 pairs and 30/60.
    const Case cases[] = {
        {10, 12, 11, 42, 2.0f / 32.0f},
        {1, 40, 11, 70, 0.5f},
        {5, 5, 6, 35, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        RoadRig h;
        ASSERT_TRUE(h.Start({"|"}, {"trophy-small|ammo-small"}));
        h.rig.StartAt(c.start);
        h.rig.progress.SetLevel(c.player);
        TrophyRoadScreen* road = h.Open();
        // Fatal on a wrong count, so front() and back() below are not reached on an empty list.
        ASSERT_EQ(road->Pairs().size(), static_cast<size_t>(c.lastPair - c.firstPair + 1));
        EXPECT_EQ(road->Pairs().front()->Level(), c.firstPair);
        EXPECT_EQ(road->Pairs().back()->Level(), c.lastPair);
        EXPECT_EQ(road->Pairs().front()->levelText.Get()->text(), std::to_string(c.firstPair));
        EXPECT_NEAR(road->scrollView.Get()->horizontalNormalizedPosition(), c.scroll, 1e-4f);
    }
}

TEST(TrophyRoadPairs, EachPairShowsItsLevelsBoxesLockedAvailableOrCollected) {
    RoadRig h;
    // From level 1: 1 both boxes, 2 a standard box, 3 nothing, 4 a feature
    // unlock only, then both boxes on every level.
    ASSERT_TRUE(h.Start({"|", "trophy-small|ammo-small", "trophy-medium|", "|", "|"}, {"trophy-big|ammo-big"},
                        {testing::TrophyRig::FeatureAtLevel("Ports", 4)}));
    h.rig.StartAt(0);
    h.rig.MenuOpensAt(1); // both boxes of 1 earned
    h.rig.progress.SetLevel(3); // 2 skipped: never granted
    TrophyRoadScreen* road = h.Open();
    // The road starts at 0, so its first pair is level 1 and a level sits at index level - 1.
    auto pair = [&](int32_t level) { return road->Pairs()[static_cast<size_t>(level - 1)]; };

    struct Case {
        int32_t level;
        bool active, standard, rewarded, feature, reached;
        bool standardAvailable, standardCollected, rewardedAvailable;
    };
    // Level 2 was passed without a grant, so its box reads as collected, not available. Level 4
    // has no box but stays active for its feature unlock, while level 3 has nothing to show and
    // its whole pair is off.
    const Case cases[] = {
        {1, true, true, true, false, true, true, false, true},
        {2, true, true, false, false, true, false, true, false},
        {3, false, false, false, false, true, false, false, false},
        {4, true, false, false, true, false, false, false, false},
        {5, true, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TrophyRoadRewardPairView* p = pair(c.level);
        EXPECT_EQ(p->gameObject()->activeSelf(), c.active);
        // Under an inactive pair every group reads as inactive, so the remaining columns would say
        // nothing about level 3.
        if (!c.active) {
            continue;
        }
        EXPECT_EQ(Active(p->lootboxContainers), c.standard);
        EXPECT_EQ(Active(p->lootboxRvContainers), c.rewarded);
        EXPECT_EQ(Active(p->featureUnlockContainers), c.feature);
        EXPECT_EQ(Active(p->reached), c.reached);
        EXPECT_EQ(Active(p->future), !c.reached);
        EXPECT_EQ(Active(p->lockedState), !c.reached);
        EXPECT_EQ(Active(p->lootboxAvailable), c.standardAvailable);
        EXPECT_EQ(Active(p->lootboxCollected), c.standardCollected);
        EXPECT_EQ(Active(p->lootboxRvAvailable), c.rewardedAvailable);
    }
}

TEST(TrophyRoadPairs, ARewardedBoxIsClaimedOnlyAfterACompletedVideo) {
    RoadRig h;
    ASSERT_TRUE(h.Start({"|", "trophy-small|ammo-small"}, {"|"}));
    h.rig.StartAt(0);
    h.rig.MenuOpensAt(1);
    TrophyRoadScreen* road = h.Open();
    TrophyRoadRewardPairView* pair = road->Pairs().front();
    Core::UI::AdsButton* video = pair->claimRvButton.Get();

    // A failed result must leave the box both shown as available and listed in the container.
    pair->OnRewardedResult(false);
    EXPECT_TRUE(Active(pair->lootboxRvAvailable)) << "a failed video changes nothing";
    EXPECT_EQ(h.rig.trophy.LootboxesRV(), Levels{1});

    video->ReportResult(true);
    EXPECT_FALSE(Active(pair->lootboxRvAvailable));
    EXPECT_TRUE(Active(pair->lootboxRvCollected));
    EXPECT_TRUE(h.rig.trophy.LootboxesRV().empty());
    ASSERT_NE(h.rig.screens.OpenBox(), nullptr);
    EXPECT_EQ(h.rig.screens.OpenBox()->LootBox.Identifier(), "ammo-small") << "the rewarded kind's box opens";
    EXPECT_EQ(h.claimed, Levels{1});
    // The open box has to be closed before the next claim, since a claim made while a box is
    // showing is refused.
    h.rig.CloseBox();

    pair->claimButton.Get()->onClick.Invoke();
    EXPECT_TRUE(h.rig.trophy.Lootboxes().empty());
    EXPECT_EQ(h.rig.screens.OpenBox()->LootBox.Identifier(), "trophy-small");
    // Both boxes belong to level 1 and the event carries only the level, so the same number
    // arrives twice.
    EXPECT_EQ(h.claimed, (Levels{1, 1}));
}

TEST(TrophyRoadPairs, AClaimTheBoxScreenRefusesShowsTheBoxAvailableAgain) {
    RoadRig h;
    ASSERT_TRUE(h.Start({"|", "trophy-small|"}, {"|"}));
    h.rig.StartAt(0);
    h.rig.MenuOpensAt(1);
    TrophyRoadScreen* road = h.Open();
    h.rig.screens.ui->Open<Shop::ILootBoxView>(); // another box is showing
    TrophyRoadRewardPairView* pair = road->Pairs().front();
    pair->OnClaimClicked();
    EXPECT_TRUE(Active(pair->lootboxAvailable));
    EXPECT_FALSE(Active(pair->lootboxCollected));
    // The refused box is still listed, so it can be claimed later.
    EXPECT_EQ(h.rig.trophy.Lootboxes(), Levels{1});
}

TEST(TrophyBadge, VisibleOnceABoxIsEarnedWithTheNumberThePanelLastShowed) {
    RoadRig h;
    ASSERT_TRUE(h.Start({"|", "trophy-small|ammo-small"}, {"|"}));
    h.rig.StartAt(0);
    TrophyWidget* badge = TrophyWidget::Create(nullptr);
    // Use has to precede the first step: the widget's Start reads the rewards manager once, and
    // without one it hides the badge and subscribes to nothing.
    badge->Use(h.rig.screens.bus, h.rig.screens.ui, h.rig.rewards);
    h.rig.Step();
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "nothing earned";
    h.rig.screens.ui->Open<Core::IMenuScreen>();

    h.rig.MenuOpensAt(1);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->amountText.Get()->text(), "0") << "until the panel's sequence ends";

    // Changing the sum alone does not touch the badge; the signal below makes it read the new
    // number.
    h.rig.trophy.LastShownSum = 2;
    h.rig.screens.bus->Fire(TrophyRewardsSumUpdatedSignal{});
    EXPECT_EQ(badge->amountText.Get()->text(), "2");

    badge->button.Get()->onClick.Invoke();
    EXPECT_TRUE(h.rig.screens.ui->IsOpen<ITrophyRoadScreen>());
}

TEST(TrophyBadge, ARoadSwitchedOffHidesTheBadge) {
    RoadRig h;
    ASSERT_TRUE(h.Start({"trophy-small|"}, {"|"}));
    h.rig.StartAt(0, false);
    // A positive sum would show the badge by itself, so a hidden one proves that the switched-off
    // road is checked first.
    h.rig.trophy.LastShownSum = 3;
    TrophyWidget* badge = TrophyWidget::Create(nullptr);
    badge->Use(h.rig.screens.bus, h.rig.screens.ui, h.rig.rewards);
    h.rig.Step();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::TrophyRoadScreen_test
