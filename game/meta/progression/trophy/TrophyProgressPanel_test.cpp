/*
 * Drives the real trophy panel on a rig whose time the tests advance by hand, and compares its
 * bar, label, icon and flights before and after the level sequence. Each test lays out a road,
 * sets LatestLevelUpdate to the level the player was last shown, opens the panel and then steps.
 * The sequence plays when the opening level is ahead of that saved level and a reward lies on the
 * road. PanelRig records the flights from the signal bus, so a test can count launches and not
 * just look at the final screen.
 */
#include "game/meta/progression/trophy/TrophyProgressPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/ui/ProgressBar.h"
#include "game/menus/main/HintView.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"
#include "game/meta/progression/types/ITrophyProgressPanel.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::TrophyProgressPanel_test {
namespace {

// Idle and opened sprites have different names, and the default has a third, so an expected
// "Medium" proves both that the box was looked up by its id and that its idle picture was taken.
constexpr const char* Pictures = R"({
  "assets": [{"id": "trophy-small", "idleSprite": "Small", "openedSprite": "SmallOpen"},
             {"id": "trophy-medium", "idleSprite": "Medium", "openedSprite": "MediumOpen"},
             {"id": "trophy-big", "idleSprite": "Big", "openedSprite": "BigOpen"}],
  "default": {"id": "", "idleSprite": "Default", "openedSprite": "DefaultOpen"}})";

// The road's corner with the real panel on the project's screens and the
// action queue running its sequences; flights are kept as fired.
struct PanelRig {
    testing::TrophyRig rig;
    std::vector<Core::SendGenericDooberSignal> flights;
    kit::Disposable listening;

    bool Start(const std::vector<std::string>& start, const std::vector<std::string>& pattern) {
        rig.actionQueue = true;
        rig.screens.panels.push_back([](engine::Engine& engine) { return TrophyProgressPanel::RegisterTemplate(engine); });
        if (!rig.Start()) {
            return false;
        }
        // The road has to be in place before StartAt(1), which begins the player's road at level
        // 1. That level is then the floor for the search of the last reward and its own box is
        // never granted.
        rig.Road(start, pattern);
        rig.StartAt(1);
        // The handler holds this, so a rig must stay where it is once Start has run.
        listening = rig.screens.bus->Subscribe<Core::SendGenericDooberSignal>(
            [this](const Core::SendGenericDooberSignal& flight) { flights.push_back(flight); });
        return true;
    }
    // The menu opens at the level: the panel first, then the grant.
    TrophyProgressPanel* OpenAt(int32_t level) {
        rig.progress.SetLevel(level);
        rig.screens.ui->TryOpen<ITrophyProgressPanel>();
        // The screen is looked up by its interface; the cast reaches the concrete panel whose
        // fields the tests read. It gives null when the panel is not open.
        auto* panel = dynamic_cast<TrophyProgressPanel*>(rig.screens.ui->GetScreen<ITrophyProgressPanel>());
        rig.rewards->CheckCurrentLevelReward();
        return panel;
    }
    // Ends the subscription while flights still exists, since members are destroyed only after
    // this body has run.
    ~PanelRig() { listening.Dispose(); }
};

std::string Icon(TrophyProgressPanel& panel) {
    // An image without a sprite is handled here, so a missing icon shows up as a failed comparison
    // and not as a null access.
    engine::Sprite* sprite = panel.rewardIcon.Get()->sprite();
    return sprite ? sprite->name() : "";
}

TEST(TrophyPanelSequence, AReachedRewardFillsTheBarFliesOnceAndShowsTheNextReward) {
    // Fill and label count levels from the last reward to the next. With boxes at 1 and 5 and
    // level 4 shown, that is (4 - 1) of (5 - 1), "3/4" or 0.75. At level 5 the count restarts
    // towards 7, giving "0/2". With the next box at 6, levels 4 and 5 give 3/5 and 4/5.
    struct Case {
        const char* name;
        std::vector<std::string> start;
        float openingFill;
        std::string openingLabel;
        float endFill;
        std::string endLabel;
        std::string endIcon;
        size_t flights;
        int32_t shownSum;
    };
    // The road starts at level 1 (a small box); the player was last shown
    // level 4 and is at 5 now.
    const Case cases[] = {
        {"reached at 5", {"|", "trophy-small|", "|", "|", "|", "trophy-medium|ammo-small", "|", "trophy-big|"},
         0.75f, "3/4", 0.0f, "0/2", "Big", 1, 2},
        {"not reached, next at 6", {"|", "trophy-small|", "|", "|", "|", "|", "trophy-medium|"},
         0.6f, "3/5", 0.8f, "4/5", "Medium", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelRig h;
        ASSERT_TRUE(h.Start(c.start, {"|"}));
        h.rig.trophy.LatestLevelUpdate = 4;
        TrophyProgressPanel* panel = h.OpenAt(5);
        ASSERT_NE(panel, nullptr);
        // Assigned before the first Step, so the icon and the flying sprite checked after the
        // sequence can come from Pictures.
        panel->lootboxAssets = LootboxAssetsProvider::FromJson(Pictures, "test");
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_NEAR(panel->progressBar.Get()->FillAmount(), c.openingFill, 1e-4f);
        EXPECT_EQ(panel->label.Get()->text(), c.openingLabel);

        h.rig.Step(2);
        EXPECT_EQ(h.rig.trophy.LatestLevelUpdate, 5) << "moved before anything plays";
        // The bar is still filling 1.5 s in, and the label waits for its end.
        h.rig.Step(90);
        EXPECT_EQ(panel->label.Get()->text(), c.openingLabel);
        EXPECT_TRUE(h.flights.empty());

        // At 90 steps for 1.5 s, this adds 5 s, enough for the whole sequence to end.
        h.rig.Step(300);
        EXPECT_NEAR(panel->progressBar.Get()->FillAmount(), c.endFill, 1e-4f);
        EXPECT_EQ(panel->label.Get()->text(), c.endLabel);
        EXPECT_EQ(Icon(*panel), c.endIcon);
        ASSERT_EQ(h.flights.size(), c.flights);
        // Level 5 grants two boxes, yet one flight with a count of 1 is expected: the flight
        // stands for the reached reward, while the shown sum of 2 counts its boxes.
        if (c.flights == 1) {
            EXPECT_EQ(h.flights[0].DooberViewType, Menus::DooberViewType::TrophyCrateDoober);
            EXPECT_EQ(h.flights[0].Count, 1);
            ASSERT_NE(h.flights[0].DooberSprite, nullptr);
            EXPECT_EQ(h.flights[0].DooberSprite->name(), "Medium") << "the reached reward's picture flies";
        }
        EXPECT_EQ(h.rig.trophy.LastShownSum, c.shownSum) << "the badge's count after the sequence";
        EXPECT_EQ(std::count(h.rig.fired.begin(), h.rig.fired.end(), "sum"), 1);
    }
}

// The opening still grants level 5's box, because the road started at 1. Only the saved level,
// already 5, keeps the sequence from playing, so a grant alone must not start it.
TEST(TrophyPanelSequence, ASecondOpeningAtTheSameLevelPlaysNothing) {
    PanelRig h;
    ASSERT_TRUE(h.Start({"|", "trophy-small|", "|", "|", "|", "trophy-medium|", "|", "trophy-big|"}, {"|"}));
    h.rig.trophy.LatestLevelUpdate = 5;
    h.OpenAt(5);
    h.rig.Step(300);
    EXPECT_TRUE(h.flights.empty());
    EXPECT_TRUE(std::find(h.rig.fired.begin(), h.rig.fired.end(), "sum") == h.rig.fired.end());
}

// The road has two empty steps, so the search from level 4 looks at 5 and 6, finds nothing and
// leaves the panel no target to show.
TEST(TrophyPanelOpening, ARoadWithoutRewardsAheadHidesThePanelAndQueuesNothing) {
    PanelRig h;
    ASSERT_TRUE(h.Start({"|"}, {"|"}));
    h.rig.trophy.LatestLevelUpdate = 2;
    TrophyProgressPanel* panel = h.OpenAt(4);
    ASSERT_NE(panel, nullptr);
    h.rig.Step(300);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "also once the opening transition has played";
    EXPECT_EQ(h.rig.trophy.LatestLevelUpdate, 2) << "no sequence ran";
}

TEST(TrophyPanelOpening, TheFirstOpeningIntroducesTheHintUntilItIsHidden) {
    PanelRig h;
    ASSERT_TRUE(h.Start({"|", "trophy-small|", "|", "trophy-medium|"}, {"|"}));
    // Equal to the opening level, so no level sequence is due and the hint is observed alone.
    h.rig.trophy.LatestLevelUpdate = 2;
    TrophyProgressPanel* panel = h.OpenAt(2);
    h.rig.Step(60);
    Menus::HintView* hint = panel->hintView.Get();
    EXPECT_TRUE(h.rig.trophy.IsIntroduced);
    EXPECT_TRUE(hint->IsShown());
    // Ten more seconds pass, so a hint that closed by itself after a delay would be caught here.
    h.rig.Step(600);
    EXPECT_TRUE(hint->IsShown()) << "the introduction keeps the hint up";
    panel->SwitchHint();
    EXPECT_FALSE(hint->IsShown());
    panel->SwitchHint();
    EXPECT_TRUE(hint->IsShown());
}

} // namespace
} // namespace Game::Meta::TrophyProgressPanel_test
