/*
 * Runs GenerateCells several times on one view with different cell counts, checking the stripes'
 * positions, sizes and colors and that each run replaces the stripes of the last. Later steps rely
 * on the stripes left by earlier ones, so their order matters.
 */
#include "game/battle/hud/zoom/ZoomStripesView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::ZoomStripesView_test {
namespace {

TEST(ZoomStripesView, MainStripesSpanTheContainerWithFinerOnesBetween) {
    engine::Engine engine;
    ZoomStripesView* view = ZoomStripesView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    view->_cellCount = 4;
    view->_subCellCount = 2;
    view->GenerateCells();
    // The height comes from the 600 given to the root in Create, which the stretched container
    // takes over.
    EXPECT_FLOAT_EQ(view->_containerHeight, 600.0f);
    std::vector<float> mains;
    std::vector<float> subs;
    for (const auto& stripe : view->_currentStripes) {
        auto* rect = engine::RectTransform::Of(stripe->transform());
        EXPECT_TRUE(stripe->activeSelf());
        (stripe->name() == "____" ? mains : subs).push_back(rect->anchoredPosition().y);
        if (stripe->name() == "__") {
            EXPECT_EQ(rect->sizeDelta(), view->_stripeDefB.StripeDimensions);
            EXPECT_EQ(stripe->GetComponent<engine::Image>()->color(), view->_stripeDefB.StripeColor);
        }
    }
    EXPECT_EQ(mains, (std::vector<float>{0.0f, 150.0f, 300.0f, 450.0f, 600.0f}));
    // Each cell is 150 high and split in two, so a finer stripe stands in the middle of each: 75,
    // then 150 + 75 = 225, and so on.
    EXPECT_EQ(subs, (std::vector<float>{75.0f, 225.0f, 375.0f, 525.0f}));

    // Again: the old stripes go first, even when one was destroyed already.
    engine::Object::DestroyImmediate(view->_currentStripes[2].Get());
    view->_cellCount = 1;
    // A single sub-cell has no inner edge, so only the two main stripes at the ends of the one
    // cell are expected.
    view->_subCellCount = 1;
    view->GenerateCells();
    EXPECT_EQ(view->_currentStripes.size(), 2u);
    // Counting the children as well as the list shows that the old stripes have left the hierarchy
    // and not just the vector.
    EXPECT_EQ(view->transform()->childCount(), 4) << "container, sample and the two new stripes";

    view->_cellCount = 0;
    view->GenerateCells();
    ASSERT_EQ(view->_currentStripes.size(), 1u) << "no cells: one stripe at the bottom";
    EXPECT_EQ(engine::RectTransform::Of(view->_currentStripes[0]->transform())->anchoredPosition().y, 0.0f);
    // A negative count stops generation after the flush, so even the single stripe of the previous
    // step disappears.
    view->_cellCount = -1;
    view->GenerateCells();
    EXPECT_TRUE(view->_currentStripes.empty());
}

} // namespace
} // namespace Game::Core::UI::ZoomStripesView_test
