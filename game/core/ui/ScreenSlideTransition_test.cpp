#include "game/core/ui/ScreenSlideTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Lumarth::UIFramework::ScreenSlideTransition_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

struct SlideRig {
    engine::Engine engine;
    engine::RectTransform* screen;
    ScreenSlideTransition* slide;
    std::vector<std::string> journal;

    SlideRig() {
        engine::RectTransform* canvas = engine::UiFactory::CreateCanvas("Canvas")->rectTransform();
        screen = engine::UiFactory::CreateRect("Screen", canvas);
        screen->SetSizeDelta(engine::Vector2(400.0f, 200.0f));
        screen->SetAnchoredPosition(engine::Vector2(10.0f, 20.0f));
        slide = screen->gameObject()->AddComponent<ScreenSlideTransition>();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
    std::function<void()> Noting(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

TEST(ScreenSlideTransition, EachDirectionSlidesByTheTargetsOwnSize) {
    SlideRig rig;
    struct Case {
        ScreenSlideTransition::Direction direction;
        engine::Vector2 offset;
    };
    const Case cases[] = {
        {ScreenSlideTransition::Direction::Left, {-400.0f, 0.0f}},
        {ScreenSlideTransition::Direction::Right, {400.0f, 0.0f}},
        {ScreenSlideTransition::Direction::Top, {0.0f, 200.0f}},
        {ScreenSlideTransition::Direction::Bottom, {0.0f, -200.0f}},
        {static_cast<ScreenSlideTransition::Direction>(0), {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenSlideTransition::Offset(*rig.screen, c.direction), c.offset) << static_cast<int>(c.direction);
    }
}

TEST(ScreenSlideTransition, OpensFromTheSideInUnscaledTimeAndEndsWhereItStarted) {
    SlideRig rig;
    rig.slide->openDirection = ScreenSlideTransition::Direction::Right;
    rig.engine.GetTime().timeScale = 0.0f; // a paused game still animates its screens
    rig.slide->AnimateOpen(rig.screen, rig.Noting("opened"));
    EXPECT_EQ(rig.screen->anchoredPosition(), engine::Vector2(410.0f, 20.0f));
    rig.Frame(14);
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_GT(rig.screen->anchoredPosition().x, 10.0f);
    rig.Frame(1); // 0.25 s is 15 frames
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"opened"}));
    EXPECT_EQ(rig.screen->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
}

TEST(ScreenSlideTransition, AbortThenOpenDuringACloseFinishesTheCloseFirst) {
    SlideRig rig;
    rig.slide->closeDirection = ScreenSlideTransition::Direction::Bottom;
    rig.slide->AnimateClose(rig.screen, rig.Noting("closed"));
    rig.Frame(5);
    ASSERT_LT(rig.screen->anchoredPosition().y, 20.0f);

    // The order in which a screen calls them.
    rig.slide->Abort();
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(rig.screen->anchoredPosition(), engine::Vector2(10.0f, 20.0f)); // back home
    rig.slide->AnimateOpen(rig.screen, rig.Noting("opened"));
    EXPECT_EQ(rig.screen->anchoredPosition(), engine::Vector2(-390.0f, 20.0f)); // its own start
    rig.Frame(15);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"closed", "opened"}));
    EXPECT_EQ(rig.screen->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
}

} // namespace
} // namespace Lumarth::UIFramework::ScreenSlideTransition_test
