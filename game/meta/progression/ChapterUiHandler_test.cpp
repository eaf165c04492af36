/*
 * Checks when the handler opens and closes the chapter panel and when it hides the compass,
 * without any real screens. UiRig starts a chapter game, gives the handler callbacks over its own
 * flags and lets it subscribe. The tests then call the menu methods, fire signals or tick frames,
 * and read the flags and the compass object back.
 */
#include "game/meta/progression/ChapterUiHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/meta/progression/testing/ChapterRig.h"

namespace Game::Meta::ChapterUiHandler_test {
namespace {

using testing::ChapterGame;

// The handler over a game whose panel and HUD compass are plain flags.
struct UiRig {
    ChapterGame game;
    ChapterUiHandler handler;
    bool panelOpen = false;
    bool regular = true;
    engine::GameObject* compass = nullptr;
    bool hudOpen = false;

    void Start(int32_t level, bool active = true, const std::string& firstChapter = "") {
        if (firstChapter.empty()) {
            game.Start(level, {}, active);
        } else {
            game.Start(level, {}, active, true, firstChapter);
        }
        game.bus.DeclareSignal<Core::MissionProgressTypeChangedSignal>();
        game.bus.DeclareSignal<MissionLoadCompleteSignal>();
        compass = engine::GameObject::Create("Compass");
        // Use leaves the menu hook empty, so the tests call OnMenuOpening and OnMenuClosing
        // themselves. The callbacks read the rig's fields at call time, so a test can change them
        // after Start.
        handler.Use(&game.bus, &game.handler, &game.rig.data,
                    {[this] { return panelOpen; }, [this] { panelOpen = true; }, [this] { panelOpen = false; },
                     [this] { return hudOpen ? compass : nullptr; }},
                    [this] { return regular; });
        handler.OnAllInitFinished();
    }
};

TEST(ChapterUi, ThePanelOpensWithTheMenuInTheRegularProgressionPastTheTutorial) {
    struct Case {
        const char* name;
        int32_t level;
        bool regular;
        bool active;
        bool open;
    };
    // Each closed case differs from the first in one condition only, so a failure points at the
    // check that broke.
    const Case cases[] = {
        {"regular", 3, true, true, true},
        {"the tutorial is next", 0, true, true, false},
        {"a raid is chosen", 3, false, true, false},
        {"chapters off", 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiRig rig;
        rig.regular = c.regular;
        rig.Start(c.level, c.active);
        rig.handler.OnMenuOpening();
        EXPECT_EQ(rig.panelOpen, c.open);
        rig.handler.OnMenuClosing();
        EXPECT_FALSE(rig.panelOpen);
    }

    UiRig rig;
    rig.Start(3);
    rig.handler.OnMenuOpening();
    rig.regular = false;
    rig.game.bus.Fire(Core::MissionProgressTypeChangedSignal(Core::MissionProgressType::FourXMap));
    EXPECT_FALSE(rig.panelOpen);
    // The flag must change before the signal is fired, because the handler asks it again before
    // opening.
    rig.regular = true;
    rig.game.bus.Fire(Core::MissionProgressTypeChangedSignal(Core::MissionProgressType::Regular));
    EXPECT_TRUE(rig.panelOpen);
}

TEST(ChapterUi, TheCompassIsHiddenEveryFrameOfASearchAndDestroyMission) {
    // Two flags together show that the mission type is tested by bit and not by equality.
    const std::string searchAndDestroy =
        R"({"id": "A", "missions": [{"type": "SearchAndDestroy, Naval", "chunks": [{"level_identifier": {"design_id": 100, "level_type": 1}}]}]})";
    for (bool search : {true, false}) {
        SCOPED_TRACE(search);
        UiRig rig;
        rig.Start(1, true, search ? searchAndDestroy : testing::Chapter("A", 100, 5));
        rig.game.bus.Fire(MissionLoadCompleteSignal{});
        rig.game.rig.bed.Tick();
        EXPECT_TRUE(rig.compass->activeSelf()) << "no HUD open, nothing to hide";
        rig.hudOpen = true;
        rig.game.rig.bed.Tick();
        EXPECT_EQ(rig.compass->activeSelf(), !search);
        // Stands for other code showing the compass again; one that was hidden only once would
        // stay visible after the next tick.
        rig.compass->SetActive(true);
        rig.game.rig.bed.Tick();
        EXPECT_EQ(rig.compass->activeSelf(), !search) << "again each frame";
        rig.game.End(true);
        // Ending the mission does not show the compass, so the test does, and the tick proves that
        // the hook is gone.
        rig.compass->SetActive(true);
        rig.game.rig.bed.Tick();
        EXPECT_TRUE(rig.compass->activeSelf()) << "the mission is over";
    }
}

} // namespace
} // namespace Game::Meta::ChapterUiHandler_test
