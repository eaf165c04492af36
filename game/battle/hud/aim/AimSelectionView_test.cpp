/*
 * Plays one marker through entrance, loop and exit by ticking a real engine, reading scales and
 * alphas between the steps. The waits are chosen around the view's 0.4 second sequences.
 */
#include "game/battle/hud/aim/AimSelectionView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::AimSelectionView_test {
namespace {

// The engine is declared first because members are initialised in order, and it must exist before
// the canvas and view are created.
struct Marker {
    engine::Engine engine;
    AimSelectionView* view = AimSelectionView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest count of 0.02 second ticks: 0.5 seconds gives about
        // 25.5, cut to 25.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine.Tick(0.02f);
        }
    }
    bool Shown() const { return view->_container->activeSelf(); }
};

TEST(AimSelectionView, ClosesInBreathesAndLetsGoOncePerActivation) {
    Marker marker;
    EXPECT_FALSE(marker.Shown());
    marker.view->SetPosition(engine::Vector3(12.0f, 34.0f, 0.0f));
    EXPECT_EQ(marker.view->_rootTransform->position(), engine::Vector3(12.0f, 34.0f, 0.0f));
    marker.view->ActivateCrosshair();
    EXPECT_TRUE(marker.Shown());
    EXPECT_FLOAT_EQ(marker.view->_crosshair2->transform()->localScale().x, 1.34f);
    // Just past the 0.40 second entrance, so the loop has begun and the outer ring is already
    // fading from 0.6, hence the tolerance on its alpha.
    marker.Seconds(0.45f);
    EXPECT_FLOAT_EQ(marker.view->_crosshair1->color().a, 1.0f);
    EXPECT_FLOAT_EQ(marker.view->_crosshair2->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(marker.view->_crosshair2->color().a, 0.6f, 0.05f) << "at 0.6, its breathing just begun";
    // Breathing now: the arrows shrink towards 0.85 and come back each second.
    marker.Seconds(0.5f);
    const float breathing = marker.view->_arrowsContainer->localScale().x;
    EXPECT_LT(breathing, 1.0f);
    EXPECT_GT(breathing, 0.85f);

    marker.view->ActivateCrosshair();
    EXPECT_NEAR(marker.view->_arrowsContainer->localScale().x, breathing, 1e-6f) << "a second activation does nothing";

    marker.view->DeactivateCrosshair();
    marker.view->DeactivateCrosshair();
    // Checked without a tick in between: the deactivation itself puts the arrows back to full
    // scale before its tweens run.
    EXPECT_FLOAT_EQ(marker.view->_arrowsContainer->localScale().x, 1.0f);
    marker.Seconds(0.45f);
    EXPECT_FALSE(marker.Shown()) << "hidden when the deactivation has ended";
    EXPECT_FLOAT_EQ(marker.view->_crosshair2->color().a, 0.0f);

    // And the next activation plays again.
    marker.view->ActivateCrosshair();
    EXPECT_TRUE(marker.Shown());
    marker.Seconds(0.45f);
    EXPECT_FLOAT_EQ(marker.view->_crosshair1->color().a, 1.0f);
    marker.view->SetState(false);
    EXPECT_FALSE(marker.Shown());
}

} // namespace
} // namespace Game::Core::UI::AimSelectionView_test
