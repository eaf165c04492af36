/*
 * Moves a left handle along a three-tick arc and checks its anchored position and its turn, first
 * through direct zoom shares and then through a fake zoom panel's limits and field of view. The
 * fixture's Make starts the rig, builds the arc, adds the handle and copies the left tick
 * positions, so the expectations come from the ticks themselves. A test calls Make before it uses
 * view, handle or positions, which are null or empty until then.
 */
#include "game/battle/hud/zoom/CircularIndicatorHandle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/zoom/CircularIndicatorHandler.h"

namespace Game::Core::UI::CircularIndicatorHandle_test {
namespace {

using Testing::FakeZoomPanel;
using Testing::HudScreensRig;

// Three ticks over 60 degrees, each arc at 270 from the centre.
const CircularIndicatorPatternParameters ThreeTicks{3, 60.0f, engine::Vector2(20.0f, 40.0f), 0.5f, true, 1.0f};

// The handle's turn about z, in -180..180.
float Turn(const engine::RectTransform& handle) {
    const float z = handle.eulerAngles().z;
    // A turn read back as 240 becomes -120 and one read back as 300 becomes -60, the form in which
    // the expectations are written.
    return z > 180.0f ? z - 360.0f : z;
}

void ExpectAt(const engine::RectTransform& handle, engine::Vector2 position, float turn, const char* name) {
    EXPECT_NEAR(handle.anchoredPosition().x, position.x, 1e-3f) << name;
    EXPECT_NEAR(handle.anchoredPosition().y, position.y, 1e-3f) << name;
    EXPECT_NEAR(Turn(handle), turn, 1e-3f) << name;
}

class Handle : public ::testing::Test {
protected:
    Handle() : rig([](engine::Engine& engine) { return std::vector{FakeZoomPanel::RegisterTemplate(engine)}; }) {}
    void Make(const CircularIndicatorPatternParameters& pattern = ThreeTicks) {
        rig.Start();
        view = CircularIndicatorHandler::Create(rig.hud.canvas->transform(), pattern);
        handle = CircularIndicatorHandle::Create(*view);
        positions = view->GetLeftIndicatorPositions();
    }
    engine::RectTransform& Left() { return *handle->_leftHandle; }

    HudScreensRig rig;
    CircularIndicatorHandler* view = nullptr;
    CircularIndicatorHandle* handle = nullptr;
    std::vector<engine::Vector2> positions;
};

TEST_F(Handle, ItSlidesAlongTheLeftTicksAndTurnsFromMinus120ToMinus60) {
    Make();
    ASSERT_EQ(positions.size(), 3u);
    // A share of 0.75 over two gaps is 1.5 gaps, so the handle belongs midway between positions[1]
    // and positions[2]; its turn is -120 + 60 × 0.75 = -75.
    const engine::Vector2 halfwayOn = (positions[1] + positions[2]) * 0.5f;
    struct Case {
        const char* name;
        float t;
        engine::Vector2 position;
        float turn;
    };
    const Case cases[] = {
        {"the first tick", 0.0f, positions[0], -120.0f},
        {"the middle tick", 0.5f, positions[1], -90.0f},
        {"halfway between the second and the third", 0.75f, halfwayOn, -75.0f},
        {"the last tick", 1.0f, positions[2], -60.0f},
        {"below 0 counts as 0", -0.5f, positions[0], -120.0f},
        {"above 1 counts as 1", 1.5f, positions[2], -60.0f},
    };
    for (const Case& c : cases) {
        handle->SetLeftHandlePos(c.t);
        ExpectAt(Left(), c.position, c.turn, c.name);
    }
    // Nothing drives a right handle it does not have.
    handle->SetRightHandlePos(0.5f);
}

// With one tick the position cannot change, but the turn still follows the share: 0.3 gives -120 +
// 18 = -102.
TEST_F(Handle, OneTickHoldsTheHandleOnItWithoutDividingByZero) {
    Make({1, 60.0f, engine::Vector2(20.0f, 40.0f), 0.5f, true, 1.0f});
    ASSERT_EQ(positions.size(), 1u);
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        handle->SetLeftHandlePos(t);
        EXPECT_FALSE(std::isnan(Left().anchoredPosition().x));
        ExpectAt(Left(), positions[0], -120.0f + 60.0f * t, "one tick");
    }
}

TEST_F(Handle, TheFieldOfViewMovesItFromMinZoomToMaxZoom) {
    Make();
    rig.Step(3);
    ExpectAt(Left(), engine::Vector2(0.0f), 0.0f, "no zoom panel yet: where it was put");
    auto* zoom = dynamic_cast<FakeZoomPanel*>(rig.ui->Open<IZoomPanel>());
    ASSERT_NE(zoom, nullptr);
    // MinZoom is the larger number here, so the share grows as the field of view shrinks: 50 gives
    // (80 - 50) / (80 - 20) = 0.5, the middle tick.
    zoom->SetLimits(80.0f, 20.0f);
    rig.Step(2);
    ExpectAt(Left(), positions[0], -120.0f, "at MinZoom, 80");
    zoom->SetFov(50.0f);
    ExpectAt(Left(), positions[1], -90.0f, "halfway");
    zoom->SetFov(20.0f);
    ExpectAt(Left(), positions[2], -60.0f, "at MaxZoom, 20");
    // The share would be 75 / 60 = 1.25 here, so this relies on the clamp to 1.
    zoom->SetFov(5.0f);
    ExpectAt(Left(), positions[2], -60.0f, "past MaxZoom");

    // Switched off, it no longer follows.
    handle->SetEnabled(false);
    // A handle still following would jump to the first tick at -120, so staying on the last one
    // shows that it has let go.
    zoom->SetFov(80.0f);
    ExpectAt(Left(), positions[2], -60.0f, "switched off");
}

TEST_F(Handle, EqualZoomLimitsKeepItOnTheFirstTick) {
    Make();
    auto* zoom = dynamic_cast<FakeZoomPanel*>(rig.ui->Open<IZoomPanel>());
    ASSERT_NE(zoom, nullptr);
    // The span between the limits is 0, so no share can be divided out of it. The values below
    // stand at the limit, under it and over it, and must all give the first tick.
    zoom->SetLimits(80.0f, 80.0f);
    rig.Step(2);
    for (const float fov : {80.0f, 40.0f, 100.0f}) {
        zoom->SetFov(fov);
        ExpectAt(Left(), positions[0], -120.0f, "equal limits");
    }
}

} // namespace
} // namespace Game::Core::UI::CircularIndicatorHandle_test
