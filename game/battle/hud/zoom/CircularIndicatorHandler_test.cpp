/*
 * Checks the arcs against angles and sizes written out by hand for four patterns, then checks that
 * Populate replaces a whole set of ticks. The first test runs under a canvas and compares both
 * sides tick by tick, including names, turns, touch settings and the parents above them. The
 * second has no canvas, so the radius must come from the device's screen, and it follows the old
 * ticks through Refs taken before the rebuild.
 */
#include "game/battle/hud/zoom/CircularIndicatorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::CircularIndicatorHandler_test {
namespace {

constexpr float Pi = 3.14159265358979f;

// What is expected of one tick: its angle above the horizontal in degrees, negative below it, and
// whether it is a large one.
struct Tick {
    float phi;
    bool large;
};

struct Layout {
    const char* name;
    CircularIndicatorPatternParameters pattern;
    std::vector<Tick> ticks;
};

float Z(const engine::RectTransform& tick) {
    return tick.localEulerAngles().z;
}

// The angle read back in [0, 360).
float Turned(float degrees) {
    // fmod keeps the sign of its first argument, so 360 is added first: -15 would become 345,
    // while 405 comes back to 45.
    return std::fmod(degrees + 360.0f, 360.0f);
}

TEST(CircularIndicatorHandler, TheArcsRunFromTheTopTickDownWithLargeAndSmallTicksAlternating) {
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    // Radius: 1080 / 2 × 0.5 = 270; a small tick stands a quarter of 40 further out.
    const engine::Vector2 size(20.0f, 40.0f);
    // The angles are spelled out rather than computed. Five ticks over 60 have a step of 60 / 4 =
    // 15, and four over 90 a step of 90 / 3 = 30; smaller first makes ticks 0 and 2 the small
    // ones.
    const Layout layouts[] = {
        {"five over 60, larger first",
         {5, 60.0f, size, 0.5f, true, 0.5f},
         {{30.0f, true}, {15.0f, false}, {0.0f, true}, {-15.0f, false}, {-30.0f, true}}},
        {"four over 90, smaller first",
         {4, 90.0f, size, 0.5f, false, 0.5f},
         {{45.0f, false}, {15.0f, true}, {-15.0f, false}, {-45.0f, true}}},
        {"one tick stands at the top", {1, 40.0f, size, 0.5f, true, 0.5f}, {{20.0f, true}}},
        {"no ticks", {0, 40.0f, size, 0.5f, true, 0.5f}, {}},
    };
    for (const Layout& layout : layouts) {
        CircularIndicatorHandler* handler = CircularIndicatorHandler::Create(canvas->transform(), layout.pattern);
        EXPECT_FLOAT_EQ(handler->Radius(), 270.0f) << layout.name;
        // These sizes are asserted, not just expected, because the loop below indexes both lists
        // by the layout's ticks.
        ASSERT_EQ(handler->leftSideIndicators.size(), layout.ticks.size()) << layout.name;
        ASSERT_EQ(handler->rightSideIndicators.size(), layout.ticks.size()) << layout.name;
        const std::vector<engine::Vector2> left = handler->GetLeftIndicatorPositions();
        const std::vector<engine::Vector2> right = handler->GetRightIndicatorPositions();
        for (size_t i = 0; i < layout.ticks.size(); ++i) {
            const Tick& tick = layout.ticks[i];
            const std::string at = std::string(layout.name) + ", tick " + std::to_string(i);
            const float distance = tick.large ? 270.0f : 280.0f;
            const float radians = tick.phi * Pi / 180.0f;
            EXPECT_NEAR(left[i].x, -std::cos(radians) * distance, 1e-3f) << at;
            EXPECT_NEAR(left[i].y, std::sin(radians) * distance, 1e-3f) << at;
            EXPECT_NEAR(right[i].x, std::cos(radians) * distance, 1e-3f) << at;
            // The sides mirror each other about the vertical: x changes sign and the height is
            // shared.
            EXPECT_NEAR(right[i].y, left[i].y, 1e-3f) << at;
            const engine::RectTransform& l = *handler->leftSideIndicators[i];
            const engine::RectTransform& r = *handler->rightSideIndicators[i];
            // A small tick keeps the width of 20 and takes half the height, 40 × 0.5 = 20.
            EXPECT_EQ(l.sizeDelta(), tick.large ? size : engine::Vector2(20.0f, 20.0f)) << at;
            EXPECT_EQ(r.sizeDelta(), l.sizeDelta()) << at;
            EXPECT_NEAR(Z(l), Turned(90.0f - tick.phi), 1e-3f) << at;
            EXPECT_NEAR(Z(r), Turned(90.0f + tick.phi), 1e-3f) << at;
            EXPECT_EQ(l.gameObject()->name(), "left_indicator_" + std::to_string(i));
            EXPECT_EQ(r.gameObject()->name(), "right_indicator_" + std::to_string(i));
            // The sides differ here on purpose: BuildArc switches raycastTarget off on the left
            // and leaves the right image as it was created.
            EXPECT_FALSE(l.gameObject()->GetComponent<engine::Image>()->raycastTarget) << at;
            EXPECT_TRUE(r.gameObject()->GetComponent<engine::Image>()->raycastTarget) << at;
        }
        // This also runs for the pattern without ticks, so the parents must exist even when an arc
        // is empty.
        ASSERT_NE(handler->leftParent.Get(), nullptr);
        EXPECT_EQ(handler->leftParent->transform()->parent(), handler->mainParent->transform());
        EXPECT_EQ(handler->mainParent->transform()->parent(), handler->transform());
        EXPECT_EQ(handler->mainParent->gameObject()->name(), "Indicators");
        EXPECT_EQ(handler->rightParent->gameObject()->name(), "RightSideIndicators");
    }
}

TEST(CircularIndicatorHandler, RebuildingReplacesEveryTickAndWithoutACanvasTheScreenGivesTheRadius) {
    engine::Engine engine;
    // The resolution is set before Create because the component reads the screen size once, on
    // waking. The radius is then 800 / 2 × 0.25 = 100.
    engine.Service<engine::ScreenService>().SetResolution(800, 1200);
    // No canvas above: the screen's 800 pixels.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->AddComponent<engine::RectTransform>();
    CircularIndicatorHandler* handler =
        CircularIndicatorHandler::Create(holder->transform(), {3, 30.0f, engine::Vector2(10.0f), 0.25f, true, 1.0f});
    EXPECT_FLOAT_EQ(handler->Radius(), 100.0f);
    // These are copies of the Refs, not of the ticks, and are taken now because Populate clears
    // the handler's own list. They read null once their objects are destroyed.
    const std::vector<engine::Ref<engine::RectTransform>> old = handler->leftSideIndicators;
    const engine::Ref<engine::RectTransform> oldMain = handler->mainParent;

    handler->Populate({2, 30.0f, engine::Vector2(10.0f), 0.25f, true, 1.0f});
    for (const engine::Ref<engine::RectTransform>& tick : old) {
        EXPECT_EQ(tick.Get(), nullptr) << "the old ticks do not survive";
    }
    EXPECT_EQ(oldMain.Get(), nullptr);
    EXPECT_EQ(handler->leftSideIndicators.size(), 2u);
    // Exactly two children means that the new main parent holds one left and one right side, with
    // nothing added twice.
    EXPECT_EQ(handler->mainParent->transform()->childCount(), 2);
    EXPECT_EQ(handler->leftParent->transform()->childCount(), 2);
    const std::vector<engine::Vector2> left = handler->GetLeftIndicatorPositions();
    // Two ticks over 30 degrees stand at 15 and -15; the first is large and stays on the radius of
    // 100.
    EXPECT_NEAR(left[0].y, 100.0f * std::sin(15.0f * Pi / 180.0f), 1e-3f);
    EXPECT_NEAR(left[1].y, -102.5f * std::sin(15.0f * Pi / 180.0f), 1e-3f) << "small, a quarter of 10 further out";
}

} // namespace
} // namespace Game::Core::UI::CircularIndicatorHandler_test
