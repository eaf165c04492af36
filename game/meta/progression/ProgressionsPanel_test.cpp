/*
 * Checks when the panel starts its views and when its group is visible: at level 0, across four
 * mixes of unlocks, and on a second update. Each test ships the locked items, starts the rig,
 * gives the player experience and a level, and then calls UpdateView on the rig's panel. Results
 * are read from the active flags of the views' objects and from the group's alpha.
 */
#include "game/meta/progression/ProgressionsPanel.h"

#include <gtest/gtest.h>

#include "game/meta/progression/testing/ProgressViewRig.h"

namespace Game::Meta::ProgressionsPanel_test {
namespace {

using testing::ProgressViewRig;

constexpr const char* Rank5 = R"({"unlock_type": "Rank", "unlock_rank": 5})";
constexpr const char* Level9 = R"({"unlock_type": "Level", "unlock_level": 9})";

bool On(const engine::Component* component) { return component->gameObject()->activeSelf(); }

// A player at level 3 with a torpedo and a gun still to unlock.
void ShipLockedItems(ProgressViewRig& rig) {
    // One list feeds the ammunition, the features and, by name, the blueprints, so the three agree
    // on "Five".
    const std::vector<testing::TorpedoSpec> torpedoes = {{"Five", Rank5}};
    rig.unlock.ammunition = testing::TorpedoSection(torpedoes);
    rig.unlock.features = testing::TorpedoFeatures(torpedoes);
    rig.unlock.weapons = testing::GunSection({{"Artillery", Level9}});
    rig.blueprintIds = {"Five"};
}

TEST(ProgressionsPanel, BelowLevel1ThePanelSwitchesItselfOff) {
    ProgressViewRig rig;
    ShipLockedItems(rig);
    ASSERT_TRUE(rig.Start());
    // Experience 0 and level 0: the level is what fails the panel's check, although both items are
    // still locked.
    rig.unlock.Set(0, 0);
    ProgressionsPanel* panel = rig.Panel();
    panel->UpdateView(0.0f);
    EXPECT_FALSE(On(panel));
    EXPECT_FALSE(panel->ViewsInitialized());
}

TEST(ProgressionsPanel, StartsItsViewsOnceAndShowsTheGroupWhileAnyIsOn) {
    struct PanelCase {
        const char* what;
        bool fused;
        bool bonusLevels;
        bool gunLocked;
        bool torpedo, gun, bonus;
        float alpha;
        // The alpha after StartTransitions; it differs from `alpha` when the gun view alone is on,
        // since a transition does not count that view.
        float transitionAlpha;
    };
    const PanelCase cases[] = {
        {"all three", false, true, true, true, true, true, 1.0f, 1.0f},
        {"fused leagues: no torpedo view", true, true, true, false, true, true, 1.0f, 1.0f},
        {"only the gun: shown, but not by a transition", true, false, true, false, true, false, 1.0f, 0.0f},
        {"nothing left to show", true, false, false, false, false, false, 0.0f, 0.0f},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressViewRig rig;
        ShipLockedItems(rig);
        rig.unlock.bed.SetVariable("LeaguesConfig", "IsFused", c.fused ? "true" : "false");
        rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "IsActive", c.bonusLevels ? "true" : "false");
        ASSERT_TRUE(rig.Start());
        rig.unlock.Set(1500, 3);
        // LastXp lies below Xp (500 against 1500), so the slider check below can tell which of the
        // two the torpedo view started from.
        rig.unlock.progress.LastXp = 500;
        // The gun has to be unlocked before the first UpdateView, because that call decides which
        // views start.
        if (!c.gunLocked) {
            rig.unlock.guns.SetUnlocked("Artillery");
        }
        ProgressionsPanel* panel = rig.Panel();
        panel->UpdateView(0.0f);
        ASSERT_TRUE(panel->ViewsInitialized());
        EXPECT_EQ(On(panel->torpedosProgressView.Get()), c.torpedo);
        EXPECT_EQ(On(panel->gunProgressView.Get()), c.gun);
        EXPECT_EQ(On(panel->bonusProgressView.Get()), c.bonus);
        EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(panel), c.alpha);
        if (c.torpedo) {
            // From LastXp: 500 of the 8,000 rank 5 needs.
            EXPECT_FLOAT_EQ(panel->torpedosProgressView.Get()->slider.Get()->value(), 500.0f);
        }
        const Lumarth::UIFramework::TransitionCallbackStruct transition = panel->StartTransitions(true);
        EXPECT_FLOAT_EQ(transition.SeqLength, 0.0f);
        EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(panel), c.transitionAlpha);
    }
}

TEST(ProgressionsPanel, ALaterUpdateOnlyRecomputesTheGroupsVisibility) {
    ProgressViewRig rig;
    ShipLockedItems(rig);
    // With the bonus view off, the final alpha of 0 depends on the gun view going.
    rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "IsActive", "false");
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(1500, 3);
    ProgressionsPanel* panel = rig.Panel();
    panel->UpdateView(0.0f);
    ASSERT_TRUE(On(panel->gunProgressView.Get()));
    // The gun is unlocked elsewhere and its view goes; nothing is started again.
    rig.unlock.guns.SetUnlocked("Artillery");
    // The view is switched off by hand, as a later UpdateView does not start views again; it finds
    // none on and drops the alpha to 0.
    panel->gunProgressView.Get()->gameObject()->SetActive(false);
    panel->UpdateView(0.0f);
    EXPECT_FALSE(On(panel->gunProgressView.Get()));
    EXPECT_FLOAT_EQ(ProgressViewRig::Alpha(panel), 0.0f);
}

} // namespace
} // namespace Game::Meta::ProgressionsPanel_test
