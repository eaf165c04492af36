/*
 * Checks two small UI components against a real UI rig: one that sizes a list by its children, and
 * one that moves a fill's anchor. Both take their settings from public fields that are read on
 * activation. The tests therefore switch the object off, add and configure the component, and
 * switch it on again.
 */
#include "game/core/util/ui/ContentDependentSize.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/util/ui/AnchorProgressBar.h"

namespace Game::Core::ContentDependentSize_test {
namespace {

TEST(ContentDependentSize, SizesToTheCountedChildren) {
    struct Case {
        int children;
        int inactive;
        bool onlyActive;
        float height;
    };
    // margin 10, item 20 scaled by 1.5, separation 4.
    const Case cases[] = {{0, 0, false, 6.0f}, {3, 1, true, 10.0f + 60.0f + 4.0f}, {3, 1, false, 10.0f + 90.0f + 8.0f}};
    for (const Case& c : cases) {
        engine::testing::UiRig rig;
        engine::RectTransform* list = engine::UiFactory::CreateRect("List", rig.root());
        for (int i = 0; i < c.children; ++i) {
            auto* item = engine::UiFactory::CreateRect("Item", list);
            // Switches off the first `inactive` items. With 3 items and 1 off, two count under
            // onlyActive: 10 + 2 * 30 + 4 = 74.
            item->gameObject()->SetActive(i >= c.inactive);
        }
        // Added to an active object, the component would be enabled before its fields are set and
        // would size the list from the defaults.
        list->gameObject()->SetActive(false);
        auto* sizer = list->gameObject()->AddComponent<ContentDependentSize>();
        sizer->margin = 10.0f;
        sizer->itemSize = 20.0f;
        sizer->itemSizeScale = 1.5f;
        sizer->separation = 4.0f;
        sizer->onlyActive = c.onlyActive;
        list->gameObject()->SetActive(true); // resizes when enabled
        // The height is checked because `horizontal` keeps its default of false.
        EXPECT_FLOAT_EQ(list->rect().height, c.height) << c.children << " " << c.onlyActive;
    }
}

TEST(AnchorProgressBar, ClampsAndMovesTheFillsRightAnchor) {
    engine::testing::UiRig rig;
    engine::RectTransform* fill = engine::UiFactory::CreateRect("Fill", rig.root());
    fill->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(0.3f, 1.0f));
    auto* object = engine::GameObject::Create("Bar", rig.root());
    // Awake copies the fill's current anchor into the value, so the fill has to be assigned before
    // the bar wakes up.
    object->SetActive(false);
    auto* bar = object->AddComponent<AnchorProgressBar>();
    bar->fill = fill;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f); // read at creation
    struct Case {
        float set, read;
    };
    const Case cases[] = {{0.5f, 0.5f}, {1.4f, 1.0f}, {-0.2f, 0.0f}};
    for (const Case& c : cases) {
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->Value(), c.read);
        EXPECT_FLOAT_EQ(fill->anchorMax().x, c.read);
        EXPECT_FLOAT_EQ(fill->anchorMax().y, 1.0f);
    }
}

} // namespace
} // namespace Game::Core::ContentDependentSize_test
