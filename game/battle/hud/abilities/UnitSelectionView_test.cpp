/*
 * Plays the marker's arrival on a bare canvas by ticking the engine in fixed steps, and reads
 * scale, alpha and effects between the steps.
 */
#include "game/battle/hud/abilities/UnitSelectionView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::UnitSelectionView_test {
namespace {

struct Marker {
    engine::Engine engine;
    UnitSelectionView* view = UnitSelectionView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest whole tick, so a quotient just under 6 for 0.12
        // seconds still gives 6 ticks.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine.Tick(0.02f);
        }
    }
    float Scale() const { return view->transform()->localScale().x; }
    float Alpha() const { return view->_images.front()->color().a; }
    bool EffectsShown() const { return view->_vfx->activeSelf(); }
};

TEST(UnitSelectionView, EachSwitchOnShrinksItInFadesItInAndThenShowsItsEffects) {
    Marker marker;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FLOAT_EQ(marker.Scale(), UnitSelectionView::StartScale) << round;
        EXPECT_FALSE(marker.EffectsShown()) << round;
        marker.Seconds(0.04f);
        EXPECT_FLOAT_EQ(marker.Alpha(), 0.0f) << "clear until 0.05 s";
        EXPECT_FLOAT_EQ(marker.Scale(), UnitSelectionView::StartScale);
        marker.Seconds(0.12f);
        // 8 ticks make 0.16 seconds, which is (0.16 - 0.05) / 0.25 = 0.44 of the way. Eased out,
        // that is 1 - 0.56 * 0.56 = 0.69 for the alpha, and a scale of about 1.08.
        EXPECT_GT(marker.Alpha(), 0.5f) << "easing out: most of the way at half time";
        EXPECT_LT(marker.Alpha(), 1.0f);
        EXPECT_LT(marker.Scale(), UnitSelectionView::StartScale);
        EXPECT_FALSE(marker.EffectsShown());
        marker.Seconds(0.2f);
        EXPECT_FLOAT_EQ(marker.Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(marker.Scale(), 1.0f);
        EXPECT_TRUE(marker.EffectsShown()) << "once the arrival has ended";
        // Off and on again: the arrival plays anew.
        marker.view->gameObject()->SetActive(false);
        // Enabling resets the scale and hides the effects at once, so the next round can check
        // both before any tick.
        marker.view->gameObject()->SetActive(true);
    }
}

TEST(UnitSelectionView, ItsLabelShowsWhereItStands) {
    Marker marker;
    marker.view->transform()->SetLocalPosition(engine::Vector3(12.345f, -6.5f, 3.0f));
    marker.Seconds(0.02f);
    // Two decimals each: 12.345 rounds up to 12.35, -6.5 is padded to -6.50, and z is left out.
    EXPECT_EQ(marker.view->_text->text(), "12.35 -6.50");
}

} // namespace
} // namespace Game::Core::UI::UnitSelectionView_test
