/*
 * Checks the scale and screen placement of canvases built by the UI factory, with a whole engine
 * behind them. Results are read only after a canvas update, forced directly or reached through a
 * tick, because that is when the scaler's fields and the screen size take effect. A table of
 * screens covers the matching modes, and single tests cover a screen change, nesting, a moved
 * parent and the constant mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine::CanvasScaler_test {
namespace {

using Mode = CanvasScaler::ScreenMatchMode;

// One row: a screen, the matching settings and the scale they must give. The name becomes part of
// the test's name, so it must be unique and hold no spaces. The match value has an effect only in
// MatchWidthOrHeight mode.
struct ScaleCase {
    const char* name;
    Vector2 screen;
    Mode mode;
    float match;
    float scale;
};

class ScaleForScreen : public ::testing::TestWithParam<ScaleCase> {};

// The canvas keeps the 1080×1920 reference's proportions and covers the
// whole screen, whose pixels are the canvas's world units.
TEST_P(ScaleForScreen, FitsTheRootCanvasToTheScreen) {
    const ScaleCase& c = GetParam();
    Engine engine;
    engine.Service<ScreenService>().SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    // The scaler's fields are plain data, so setting them does nothing until this update.
    Canvas::ForceUpdateCanvases();

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const RectTransform* rt = canvas->rectTransform();
    // The rectangle is in canvas units: 1080x2400 at scale 1.25 must measure 864x1920.
    EXPECT_NEAR(rt->rect().width, c.screen.x / c.scale, 1e-2f);
    EXPECT_NEAR(rt->rect().height, c.screen.y / c.scale, 1e-2f);
    // Corner 0 must land on the screen's origin and corner 2 on the opposite corner, both in
    // pixels.
    const auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f);
    EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasScaler, ScaleForScreen,
    ::testing::Values(ScaleCase{"Reference", {1080, 1920}, Mode::MatchWidthOrHeight, 0, 1},
                      ScaleCase{"HalfSize", {540, 960}, Mode::Expand, 0, 0.5f},
                      ScaleCase{"TallPhoneMatchWidth", {1080, 2400}, Mode::MatchWidthOrHeight, 0, 1},
                      ScaleCase{"TallPhoneMatchHeight", {1080, 2400}, Mode::MatchWidthOrHeight, 1, 1.25f},
                      // Half way on a log scale: the geometric mean of 1 and 1.25.
                      ScaleCase{"TallPhoneMatchHalf", {1080, 2400}, Mode::MatchWidthOrHeight, 0.5f, 1.118034f},
                      ScaleCase{"TallPhoneExpand", {1080, 2400}, Mode::Expand, 0, 1},
                      ScaleCase{"TallPhoneShrink", {1080, 2400}, Mode::Shrink, 0, 1.25f},
                      ScaleCase{"TabletExpand", {1536, 2048}, Mode::Expand, 0, 1.0666667f},
                      ScaleCase{"TabletShrink", {1536, 2048}, Mode::Shrink, 0, 1.4222222f}),
    [](const auto& info) { return std::string(info.param.name); });

// The first tick relies on the engine's starting screen giving a scale of 1. Then 2160/1080 and
// 3840/1920 are both 2, and the canvas stays 2160/2 = 1080 units wide.
TEST(CanvasScaler, FollowsAScreenChangeAtTheNextCanvasUpdate) {
    Engine engine;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    engine.Service<ScreenService>().SetResolution(2160, 3840);
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 1080.0f);
}

// Both ratios are one half (540/1080 and 960/1920), so the result does not depend on how they are
// matched.
TEST(CanvasScaler, ANestedCanvasReadsItsRootsFactor) {
    Engine engine;
    engine.Service<ScreenService>().SetResolution(540, 960);
    Canvas* root = UiFactory::CreateCanvas("Canvas");
    Canvas* nested = UiFactory::CreateCanvas("Nested", 0, root->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(root->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
}

// Fitting has to undo the holder's offset and its scale of 2, or the corners would miss the
// screen's.
TEST(CanvasScaler, ACanvasUnderAMovedObjectStillCoversTheScreen) {
    Engine engine;
    Transform* holder = GameObject::Create("MissionUi")->transform();
    holder->SetLocalPosition({300, -40, 5});
    holder->SetLocalScale({2, 2, 2});
    Canvas* canvas = UiFactory::CreateCanvas("Hud", 0, holder);
    Canvas::ForceUpdateCanvases();
    const auto corners = canvas->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, 1080.0f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1920.0f, 1e-2f);
}

// The reference resolution plays no part here: 1080 pixels at a factor of 3 leave 360 units.
TEST(CanvasScaler, ConstantPixelSizeUsesItsOwnFactor) {
    Engine engine;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 3.0f;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 360.0f);
}

} // namespace
} // namespace engine::CanvasScaler_test
