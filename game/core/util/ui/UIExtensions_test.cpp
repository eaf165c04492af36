/*
 * Checks the counting label and the UI hit test on a small UI rig with hand-stepped frames. The
 * counting tests start the routine in a TaskGroup, advance the engine by fixed steps and compare
 * the label's text frame by frame. The group's task count then tells whether the routine has ended
 * or is still waiting.
 */
#include "game/core/util/ui/UIExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core::UIExtensions_test {
namespace {

// Steps the engine one frame at a time and keeps what the label showed.
struct LabelFilm {
    engine::Engine& engine;
    engine::Text* label;
    std::vector<std::string> Run(int frames, float dt) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // The text is read after the tick, so each entry is what that frame left on the label.
            engine.Tick(dt);
            seen.push_back(label->text());
        }
        return seen;
    }
};

TEST(UIExtensions, AddPointsSlowlyCountsUpFrameByFrame) {
    engine::testing::UiRig rig;
    engine::Text* label = engine::UiFactory::CreateText("Points", rig.root(), "");
    kit::TaskGroup tasks;
    tasks.Run(UIExtensions::AddPointsSlowly(label, 100, 50, 1.0f));
    EXPECT_EQ(label->text(), "100"); // the first step is at once

    // At 0.75 s, 37.5 rounds up to the even 38. At 1.0 s the limit is reached but not passed, so
    // 150 is still a counted value; the fifth frame writes the end and finishes the task.
    LabelFilm film{rig.engine, label};
    // 0.25 s frames: 100 + 50 * elapsed, rounded half to even (12.5 -> 12).
    EXPECT_EQ(film.Run(5, 0.25f), (std::vector<std::string>{"112", "125", "138", "150", "150"}));
    EXPECT_EQ(tasks.Count(), 0u);
}

TEST(UIExtensions, AddPointsSlowlyStandsStillWhileTheGameIsPaused) {
    engine::testing::UiRig rig;
    engine::Text* label = engine::UiFactory::CreateText("Points", rig.root(), "");
    kit::TaskGroup tasks;
    tasks.Run(UIExtensions::AddPointsSlowly(label, 100, 50, 1.0f));
    LabelFilm film{rig.engine, label};
    film.Run(1, 0.25f);
    engine::Time::SetTimeScale(0.0f);
    // With game time standing still the elapsed time stays at 0.25 s, so each frame works out the
    // same 112.
    EXPECT_EQ(film.Run(3, 0.25f), (std::vector<std::string>{"112", "112", "112"}));
    engine::Time::SetTimeScale(1.0f);
    // The paused routine is still waiting, not finished.
    EXPECT_EQ(tasks.Count(), 1u);
}

TEST(UIExtensions, AddPointsSlowlyWithIconWritesUnitsAndTheCurrency) {
    engine::testing::UiRig rig;
    engine::Text* label = engine::UiFactory::CreateText("Points", rig.root(), "");
    kit::TaskGroup tasks;
    const std::string icon = "<sprite name=\"EGP\">";
    tasks.Run(UIExtensions::AddPointsSlowlyWithIcon(label, 0, 1500, icon, 0.5f));
    LabelFilm film{rig.engine, label};
    // 1500 points in 0.5 s give 750 after one frame and 1500 after two; the third frame is past
    // the limit and repeats the end value.
    EXPECT_EQ(film.Run(3, 0.25f), (std::vector<std::string>{"750" + icon, "1.5K" + icon, "1.5K" + icon}));
}

TEST(UIExtensions, AddPointsSlowlyEndsWhenItsLabelGoes) {
    engine::testing::UiRig rig;
    engine::Text* label = engine::UiFactory::CreateText("Points", rig.root(), "");
    kit::TaskGroup tasks;
    tasks.Run(UIExtensions::AddPointsSlowly(label, 0, 10, 1.0f));
    engine::Object::Destroy(label->gameObject());
    rig.engine.Run(3, 0.25f);
    EXPECT_EQ(tasks.Count(), 0u);
}

TEST(UIExtensions, IsOverUICountsOnlyUiGraphics) {
    engine::testing::UiRig rig;
    auto* image = engine::UiFactory::CreateImage("Panel", rig.root());
    // With anchors and pivot at zero the panel spans 100 to 300 on both axes, so (150, 150) lies
    // inside it and (900, 1500) outside.
    image->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    image->rectTransform()->SetPivot(engine::Vector2(0.0f));
    image->rectTransform()->SetAnchoredPosition(engine::Vector2(100.0f, 100.0f));
    image->rectTransform()->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
    rig.engine.Tick(0.02f);
    EXPECT_TRUE(UIExtensions::IsOverUI(engine::Vector2(150.0f, 150.0f)));
    EXPECT_FALSE(UIExtensions::IsOverUI(engine::Vector2(900.0f, 1500.0f)));
}

} // namespace
} // namespace Game::Core::UIExtensions_test
