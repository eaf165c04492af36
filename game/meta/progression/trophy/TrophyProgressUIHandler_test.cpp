#include "game/meta/progression/trophy/TrophyProgressUIHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::TrophyProgressUIHandler_test {
namespace {

using Levels = std::vector<int32_t>;

// The handler over a rig's road with the panel and the menu counted: "open"
// and "close" as the handler asks for them; the test plays the menu's
// opening and closing through the hooks the handler registered.
struct HandlerRig {
    testing::TrophyRig rig;
    TrophyProgressUIHandler handler;
    std::vector<std::string> panel;
    std::function<void()> menuOpening;
    std::function<void()> menuClosing;
    bool regular = true;

    bool Start(int32_t level, bool enabled = true) {
        if (!rig.Start()) {
            return false;
        }
        rig.Road({"|", "trophy-small|ammo-small"}, {"trophy-small|"});
        rig.StartAt(1, enabled);
        rig.progress.SetLevel(level);
        TrophyProgressUIHandler::Screens screens;
        screens.OpenPanel = [this] { panel.push_back("open"); };
        screens.ClosePanel = [this] { panel.push_back("close"); };
        screens.HookMenu = [this](kit::CompositeDisposable&, std::function<void()> opening,
                                  std::function<void()> closing) {
            menuOpening = std::move(opening);
            menuClosing = std::move(closing);
        };
        handler.Use(rig.screens.bus, rig.rewards, &rig.data, screens, [this] { return regular; });
        handler.OnAllInitFinished();
        return true;
    }
};

TEST(TrophyPanelOpening, TheMenuOpensThePanelAboveLevelZeroAndGrantsAtEveryLevel) {
    struct Case {
        int32_t level;
        bool regular;
        std::vector<std::string> panel;
        Levels granted;
    };
    const Case cases[] = {
        {2, true, {"open"}, {2}},
        {0, true, {}, {}},  // the grant at level 0 is shown in the next test
        {2, false, {}, {}}, // another progression: neither the panel nor the grant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HandlerRig h;
        ASSERT_TRUE(h.Start(c.level));
        h.regular = c.regular;
        ASSERT_TRUE(h.menuOpening);
        h.menuOpening();
        EXPECT_EQ(h.panel, c.panel);
        EXPECT_EQ(h.rig.trophy.Lootboxes(), c.granted);
    }
}

TEST(TrophyPanelOpening, LevelZeroStillRunsTheGrant) {
    HandlerRig h;
    ASSERT_TRUE(h.Start(0));
    // Level 0 never carries a box, so the grant shows itself by recording
    // the road's start of a save that has none yet.
    h.rig.trophy.IsFeatureUnlocked = false;
    h.menuOpening();
    EXPECT_TRUE(h.panel.empty());
    EXPECT_TRUE(h.rig.trophy.IsFeatureUnlocked) << "the grant ran at level 0";
    EXPECT_EQ(h.rig.trophy.FeatureUnlockLevel, 0);
}

TEST(TrophyPanelOpening, TheMenuClosingAndAnotherProgressionCloseThePanel) {
    HandlerRig h;
    ASSERT_TRUE(h.Start(2));
    h.menuOpening();
    h.menuClosing();
    h.rig.screens.bus->Fire(Core::MissionProgressTypeChangedSignal{Core::MissionProgressType::Regular});
    h.rig.screens.bus->Fire(Core::MissionProgressTypeChangedSignal{Core::MissionProgressType::RaidEvent});
    EXPECT_EQ(h.panel, (std::vector<std::string>{"open", "close", "open", "close"}));

    h.handler.Dispose();
    h.rig.screens.bus->Fire(Core::MissionProgressTypeChangedSignal{Core::MissionProgressType::Regular});
    EXPECT_EQ(h.panel.size(), 4u) << "a disposed handler hears nothing";
}

TEST(TrophyPanelOpening, ARoadSwitchedOffRegistersNothing) {
    HandlerRig h;
    ASSERT_TRUE(h.Start(2, false));
    EXPECT_FALSE(h.menuOpening);
    h.rig.screens.bus->Fire(Core::MissionProgressTypeChangedSignal{Core::MissionProgressType::Regular});
    EXPECT_TRUE(h.panel.empty());
}

} // namespace
} // namespace Game::Meta::TrophyProgressUIHandler_test
