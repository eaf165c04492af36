/*
 * Checks the occlusion against a real scroll view and layout, stepping frames so that scrolling,
 * layout and LateUpdate run as in the game. ListRig builds a list with known sizes, so the rows
 * expected to stay active can be worked out by hand from the content's offset. The tests cover
 * scrolling, a rebuild after a row was added, a delayed Init, and lists with nothing to occlude.
 */
#include "game/core/ui/scroll/UIScrollOcclusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace Lumarth::UIFramework::UIScrollOcclusion_test {
namespace {

using engine::Vector2;

// A vertical list 600×800 centred at (400, 500) on screen, whose content
// stacks 100-high rows with a vertical layout group and grows with them.
struct ListRig : engine::testing::UiRig {
    // Declared before content, whose initialiser reads it; members are initialised in the order of
    // declaration.
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("List", root(), true);
    engine::RectTransform* content = scroll->content.Get();
    engine::VerticalLayoutGroup* layout = nullptr;
    engine::ContentSizeFitter* fitter = nullptr;

    explicit ListRig(int rows = 20) {
        engine::RectTransform* view = scroll->rectTransform();
        view->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        view->SetSizeDelta({600, 800});
        view->SetAnchoredPosition({400, 500});
        layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // The group places the rows but leaves their heights alone, which keeps the arithmetic at
        // one fixed row height.
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < rows; ++i) {
            AddRow();
        }
        // Lets the layout run, so a test starts with placed rows and a content height that is
        // already right.
        Frame();
    }
    engine::RectTransform* AddRow() {
        return engine::UiFactory::CreateImage("Row" + std::to_string(content->childCount()), content)->rectTransform();
    }
    engine::GameObject* Row(int i) const { return content->GetChild(i)->gameObject(); }
    // Rows whose object is active, by index.
    std::vector<int> ActiveRows() const {
        std::vector<int> rows;
        for (int i = 0; i < content->childCount(); ++i) {
            if (Row(i)->activeSelf()) {
                rows.push_back(i);
            }
        }
        return rows;
    }
    void ScrollTo(float offset) {
        content->SetAnchoredPosition({0, offset});
        Frame();
    }
    // Both ends are included: Range(2, 11) holds ten rows.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }
};

// Row k's centre is 350 - 100 k + offset above the view's centre; rows within
// half the view plus one row (500) stay on.
TEST(UIScrollOcclusion, AScrollSwitchesTheLayoutOffAndTheFarRowsWithIt) {
    ListRig rig;
    ASSERT_FLOAT_EQ(rig.content->rect().height, 2000.0f);
    auto* occlusion = rig.scroll->gameObject()->AddComponent<UIScrollOcclusion>();
    EXPECT_TRUE(occlusion->IsInitialised());
    EXPECT_EQ(occlusion->Items().size(), 20u);
    rig.Frame(3);
    EXPECT_EQ(rig.ActiveRows().size(), 20u) << "nothing happens before the first scroll";
    EXPECT_TRUE(rig.layout->enabled());

    // Taken before the scroll, to show that switching the layout off and hiding rows 0 and 1 moves
    // row 5 by the scroll offset alone.
    const float row5 = rig.Row(5)->transform()->position().y;
    rig.ScrollTo(300.0f);
    EXPECT_FALSE(rig.layout->enabled());
    EXPECT_FALSE(rig.fitter->enabled());
    EXPECT_TRUE(occlusion->HasDisabledGridComponents());
    EXPECT_FLOAT_EQ(occlusion->DisableMarginY(), 500.0f);
    // At offset 300 row 2 lies at 350 - 200 + 300 = 450 and row 11 at -450, both within 500; rows
    // 1 and 12 lie at 550 and -550.
    EXPECT_EQ(rig.ActiveRows(), ListRig::Range(2, 11));
    EXPECT_FLOAT_EQ(rig.Row(5)->transform()->position().y, row5 + 300.0f) << "the rows stay where the layout put them";
    EXPECT_FLOAT_EQ(rig.content->rect().height, 2000.0f);

    rig.ScrollTo(1200.0f);
    // Row 11 is now at 450 and row 10 at 550. The last row, 19, is at -350, so the end of the list
    // stays on.
    EXPECT_EQ(rig.ActiveRows(), ListRig::Range(11, 19));
    rig.ScrollTo(0.0f);
    // Scrolling back has to reactivate rows hidden earlier: row 0 is at 350, row 8 at -450 and row
    // 9 at -550.
    EXPECT_EQ(rig.ActiveRows(), ListRig::Range(0, 8));
}

TEST(UIScrollOcclusion, SetDirtyBringsEveryRowBackAndLaysThemOutOnceMore) {
    ListRig rig;
    auto* occlusion = rig.scroll->gameObject()->AddComponent<UIScrollOcclusion>();
    rig.ScrollTo(300.0f);
    ASSERT_EQ(rig.ActiveRows(), ListRig::Range(2, 11));

    // Added while the layout is off, so the row gets its place only through the rebuild that
    // SetDirty asks for.
    engine::RectTransform* added = rig.AddRow();
    occlusion->SetDirty();
    const int64_t layoutsBefore = rig.engine.Service<engine::UiSystem>().LayoutRebuildCount();
    rig.Frame();
    // The frame's LateUpdate brings back the hidden rows 0, 1 and 12 to 19, and the new row 20
    // joins the items.
    EXPECT_EQ(rig.ActiveRows(), ListRig::Range(0, 20));
    EXPECT_EQ(occlusion->Items().size(), 21u);
    EXPECT_TRUE(rig.layout->enabled());
    EXPECT_TRUE(rig.fitter->enabled());
    EXPECT_GT(rig.engine.Service<engine::UiSystem>().LayoutRebuildCount(), layoutsBefore);
    EXPECT_FLOAT_EQ(rig.content->rect().height, 2100.0f);
    EXPECT_FLOAT_EQ(added->position().y, rig.Row(19)->transform()->position().y - 100.0f) << "laid out under the rest";

    // Occlusion resumes with the next scroll.
    rig.ScrollTo(1300.0f);
    EXPECT_FALSE(rig.layout->enabled());
    // At offset 1300 row 12 is at 450 and the added row 20 at -350, which shows that the new row
    // is now tested like the others.
    EXPECT_EQ(rig.ActiveRows(), ListRig::Range(12, 20));
}

TEST(UIScrollOcclusion, WithInitOnAwakeItWaitsForInitAndRefusesASecondOne) {
    ListRig rig;
    engine::GameObject* list = rig.scroll->gameObject();
    // An inactive object does not wake its components, which leaves time to set initOnAwake before
    // Awake reads it.
    list->SetActive(false);
    auto* occlusion = list->AddComponent<UIScrollOcclusion>();
    occlusion->initOnAwake = true;
    list->SetActive(true);
    EXPECT_FALSE(occlusion->IsInitialised());
    rig.ScrollTo(300.0f);
    EXPECT_EQ(rig.ActiveRows().size(), 20u) << "a scroll before Init switches nothing off";
    EXPECT_TRUE(rig.layout->enabled());

    occlusion->Init();
    ASSERT_TRUE(occlusion->IsInitialised());
    // Added between the two Init calls, so a second Init that collected the items again would show
    // up as 21 of them.
    rig.AddRow();
    kit::LogCapture log;
    occlusion->Init();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "[UI_ScrollRectOcclusion] Control already initialized\nYou have to enable the "
                             "InitOnAwake setting on the control in order to use Init() when running"));
    EXPECT_EQ(occlusion->Items().size(), 20u) << "the first state is kept";
    // A new offset makes the list scroll again, and 10 units do not change the result: row 2 is at
    // 460 and row 11 at -440.
    rig.ScrollTo(310.0f);
    EXPECT_FALSE(rig.layout->enabled());
    std::vector<int> expected = ListRig::Range(2, 11);
    expected.push_back(20); // added after Init: not one of its items
    EXPECT_EQ(rig.ActiveRows(), expected);
}

TEST(UIScrollOcclusion, WithoutAScrollViewOrItemsItLeavesThingsAlone) {
    engine::testing::UiRig ui;
    // Captures from before both cases, so the count at the end covers them together.
    kit::LogCapture log;
    engine::RectTransform* plain = engine::UiFactory::CreateRect("Plain", ui.root());
    auto* lonely = plain->gameObject()->AddComponent<UIScrollOcclusion>();
    EXPECT_FALSE(lonely->IsInitialised());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[UI_ScrollRectOcclusion] No ScrollRect component found"));

    ListRig empty(0);
    auto* occlusion = empty.scroll->gameObject()->AddComponent<UIScrollOcclusion>();
    empty.ScrollTo(200.0f);
    // With no first item to measure, the margin keeps its initial zero, although the scroll still
    // switches the layout components off.
    EXPECT_FLOAT_EQ(occlusion->DisableMarginY(), 0.0f);
    EXPECT_TRUE(occlusion->HasDisabledGridComponents());
    // The one error is that of the object without a scroll view; an empty list is not an error.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Lumarth::UIFramework::UIScrollOcclusion_test
