/*
 * Scrolls one wide view through six positions and reads the alpha of a left and a right fade after
 * a frame at each. The fades get different sides and bounds, so the table shows both directions of
 * the same mapping.
 */
#include "game/menus/common/ScrollRectSideMaskView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::ScrollRectSideMaskView_test {
namespace {

using engine::testing::UiRig;

TEST(ScrollRectSideMaskView, EachSideFadesInAsContentLiesBeyondIt) {
    UiRig ui;
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("Cards", ui.root(), false);
    UiRig::Place(scroll->GetComponent<engine::RectTransform>(), engine::Rect(0.0f, 0.0f, 400.0f, 200.0f));
    // Content 2000 wide in a 400 view leaves 1600 to scroll, so the positions below are real ones.
    scroll->content->SetSizeDelta(engine::Vector2(2000.0f, 200.0f));
    ScrollRectSideMaskView* sides[2] = {};
    for (int side = 0; side < 2; ++side) {
        engine::Image* fade = engine::UiFactory::CreateImage(side == 0 ? "Left" : "Right", ui.root());
        fade->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
        // Inactive while being wired, so that Start finds _img and can read its colour.
        fade->gameObject()->SetActive(false);
        auto* mask = fade->gameObject()->AddComponent<ScrollRectSideMaskView>();
        mask->_side = side == 0 ? ScrollRectSideMaskView::Side::left : ScrollRectSideMaskView::Side::right;
        mask->_scrollRect = scroll;
        mask->_img = fade;
        mask->_bounds = side == 0 ? engine::Vector2(0.0f, 0.2f) : engine::Vector2(0.8f, 1.0f);
        fade->gameObject()->SetActive(true);
        sides[side] = mask;
    }
    struct Case {
        float position, left, right;
    };
    // The left fade covers 0 to 0.2 and the right one 1.0 down to 0.8, so 0.1 and 0.9 are their
    // midpoints, with alpha 0.5.
    for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{0.1f, 0.5f, 1.0f}, Case{0.2f, 1.0f, 1.0f},
                          Case{0.5f, 1.0f, 1.0f}, Case{0.9f, 1.0f, 0.5f}, Case{1.0f, 1.0f, 0.0f}}) {
        scroll->SetHorizontalNormalizedPosition(c.position);
        // The alpha is written in Update, so a frame must pass before it is read.
        ui.Frame();
        EXPECT_NEAR(sides[0]->_img->color().a, c.left, 1e-4f) << c.position;
        EXPECT_NEAR(sides[1]->_img->color().a, c.right, 1e-4f) << c.position;
        EXPECT_FLOAT_EQ(sides[0]->_img->color().b, 0.3f) << "the colour it had, only its alpha changes";
    }
}

} // namespace
} // namespace Game::Menus::ScrollRectSideMaskView_test
