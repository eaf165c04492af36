/*
 * Checks how ContentHolder spreads elements over rows, and how TakeSizeFromContent resizes a row
 * after its content. Each case builds a fresh HolderRig, which sets up an engine, a canvas, a
 * holder and a row template in code. Tests add elements through the holder and then read back its
 * children list and the scene's child counts; where deferred work matters they tick the engine
 * first.
 */
#include "game/meta/shop/liveops/ContentHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/liveops/TakeSizeFromContent.h"

namespace Game::Meta::Shop::ContentHolder_test {
namespace {

// A holder whose rows are `rowWidth` wide (and follow their content's
// height), and elements of a given width to place in it.
struct HolderRig {
    // Members are initialised in the order declared, and later ones use earlier ones: the holder's
    // rect needs the canvas, and the holder component needs that rect. Reordering them would read
    // pointers not yet set.
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* holderRect = engine::UiFactory::CreateRect("Holder", canvas->transform());
    ContentHolder* holder = holderRect->gameObject()->AddComponent<ContentHolder>();
    engine::RectTransform* rowTemplate = engine::UiFactory::CreateRect("Row", canvas->transform());

    explicit HolderRig(float rowWidth) {
        // The height of 10 differs from the element heights used below, so a row that followed its
        // content can be told from one that did not.
        rowTemplate->SetSizeDelta(engine::Vector2(rowWidth, 10.0f));
        rowTemplate->gameObject()->AddComponent<TakeSizeFromContent>();
        holder->element = rowTemplate->gameObject();
        holder->isHorizontalLayout = true;
    }
    engine::GameObject* Element(float width, float height = 50.0f) {
        // The template hangs under the canvas, not the holder, so only the copies the holder makes
        // are counted in its rows.
        engine::RectTransform* rect = engine::UiFactory::CreateRect("Item", canvas->transform());
        rect->SetSizeDelta(engine::Vector2(width, height));
        return rect->gameObject();
    }
    // The element count of each row.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (const auto& row : holder->children) {
            // A row whose transform is gone is reported as -1, which can never equal an expected
            // count.
            rows.push_back(row.Transform ? row.Transform->childCount() : -1);
        }
        return rows;
    }
};

// In the 250, 60, 40 case the first row has 50 left, so 60 opens a second row. The 40 would still
// fit in the first, but only the last row is looked at, so it joins the 60 and the counts are 1
// and 2. With four elements of 99, the third still sees 102 free, while the fourth sees 3 and
// moves on.
TEST(LiveOpsContentHolder, AnElementJoinsARowOnlyWhileItsFreeSizeIsStrictlyGreater) {
    struct Case {
        float rowWidth;
        std::vector<float> elements;
        std::vector<int> rows;
    };
    const Case cases[] = {
        // Two of 100 fill 200 of 300: the 100 left is not more than 100.
        {300.0f, {100.0f, 100.0f, 100.0f}, {2, 1}},
        {300.0f, {99.0f, 99.0f, 99.0f, 99.0f}, {3, 1}},
        {300.0f, {250.0f, 60.0f, 40.0f}, {1, 2}},
        // An element wider than the row still gets a row of its own.
        {100.0f, {150.0f, 150.0f}, {1, 1}},
    };
    for (const Case& c : cases) {
        HolderRig rig(c.rowWidth);
        for (float width : c.elements) {
            ASSERT_NE(rig.holder->AddElementObject(rig.Element(width)), nullptr);
        }
        EXPECT_EQ(rig.Rows(), c.rows) << "row width " << c.rowWidth;
        ASSERT_FALSE(rig.holder->children.empty());
        EXPECT_EQ(rig.holder->children.front().Transform->name(), "Element-1");
        // Row names count from 1, so the last row's number equals the number of rows.
        EXPECT_EQ(rig.holder->children.back().Transform->name(), "Element-" + std::to_string(c.rows.size()));
    }
}

TEST(LiveOpsContentHolder, RowsFollowTheirLastElementAndCleanUpStartsAgain) {
    HolderRig rig(300.0f);
    engine::GameObject* made = rig.holder->AddElementObject(rig.Element(100.0f, 80.0f));
    ASSERT_NE(made, nullptr);
    // A copy of the entry is taken, so the checks below do not depend on a reference into the
    // vector.
    ContentHolder::RowInfo row = rig.holder->children.front();
    ASSERT_TRUE(row.TakeSizeFromContent);
    EXPECT_EQ(row.TakeSizeFromContent->content.Get(), engine::RectTransform::Of(made->transform()));
    // Called directly, so the size can be checked without running a frame.
    row.TakeSizeFromContent->Follow();
    EXPECT_FLOAT_EQ(row.Transform->size().y, 80.0f);
    EXPECT_FLOAT_EQ(row.Transform->size().x, 300.0f) << "only the height follows";

    rig.holder->CleanUp();
    // The list is empty at once, while the scene's child count is read only after a tick has let
    // the destruction finish.
    EXPECT_TRUE(rig.holder->children.empty());
    rig.engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(rig.holderRect->childCount(), 0);
    rig.holder->AddElementObject(rig.Element(100.0f));
    // Numbering restarts because it comes from the size of the cleared list.
    EXPECT_EQ(rig.holder->children.front().Transform->name(), "Element-1");
}

// Sizes start at 300 by 10 and the content is 120 by 80, so each axis shows on its own whether it
// followed. With only the vertical flag set, for example, the result is 300 by 80.
TEST(LiveOpsTakeSizeFromContent, FollowsOnlyTheAxesItIsAskedTo) {
    struct Case {
        bool horizontal;
        bool vertical;
        float width;
        float height;
    };
    const Case cases[] = {
        {false, true, 300.0f, 80.0f},
        {true, false, 120.0f, 10.0f},
        {true, true, 120.0f, 80.0f},
        {false, false, 300.0f, 10.0f},
    };
    for (const Case& c : cases) {
        HolderRig rig(300.0f);
        engine::RectTransform* row = rig.rowTemplate;
        auto* follower = row->gameObject()->GetComponent<TakeSizeFromContent>();
        follower->isHorizontal = c.horizontal;
        follower->isVertical = c.vertical;
        // With no content set, following must leave the width alone even when the horizontal flag
        // is on.
        follower->Follow();
        EXPECT_FLOAT_EQ(row->size().x, 300.0f) << "nothing to follow yet";
        follower->content = engine::RectTransform::Of(rig.Element(120.0f, 80.0f)->transform());
        // Here the engine's tick does the following, not a direct call, so the component's own
        // update is covered.
        rig.engine.Tick(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(row->size().x, c.width) << c.horizontal << c.vertical;
        EXPECT_FLOAT_EQ(row->size().y, c.height) << c.horizontal << c.vertical;
    }
}

TEST(LiveOpsContentHolder, AHolderWithoutARowTemplateIsItsOwnRow) {
    HolderRig rig(300.0f);
    rig.holder->element = nullptr;
    // Two elements of 200 would not share a row of 300, so five of them in one row show that width
    // plays no part without a row template.
    for (int i = 0; i < 5; ++i) {
        rig.holder->AddElementObject(rig.Element(200.0f));
    }
    ASSERT_EQ(rig.holder->children.size(), 1u);
    EXPECT_EQ(rig.holder->children.front().Transform.Get(), rig.holderRect);
    EXPECT_EQ(rig.holderRect->childCount(), 5);
    // A missing template gives null and adds nothing.
    EXPECT_EQ(rig.holder->AddElementObject(nullptr), nullptr);
}

} // namespace
} // namespace Game::Meta::Shop::ContentHolder_test
