/*
 * Drives toggles, sliders and buttons with simulated taps, presses and drags, then checks their
 * state and what their listeners were told. The rigs place controls at fixed rectangles, and the
 * pointer positions in the tests are worked out from those numbers. Listeners append to a list or
 * count calls, so a missing, extra or misordered notification fails a test as surely as a wrong
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::Controls_test {
namespace {

using testing::UiRig;

// Three toggles in one group, 100 units square, with left edges at x 100, 300 and 500. Tab0 is
// created on. The listeners capture this, so a rig must stay where it was built.
struct ToggleRig : UiRig {
    ToggleGroup* group = UiFactory::CreateRect("Tabs", root())->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;

    explicit ToggleRig(bool allowSwitchOff = false) {
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            Toggle* t = UiFactory::CreateToggle("Tab" + std::to_string(i), root(), i == 0);
            Place(t->rectTransform(), Rect(100.0f + 200.0f * i, 100, 100, 100));
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool on) { heard.push_back("Tab" + std::to_string(i) + (on ? " on" : " off")); });
            tabs.push_back(t);
        }
        Frame();
        // Drops whatever the set-up itself reported, so a test sees only the changes it makes.
        heard.clear();
    }
    // One digit per tab in creation order: "001" means only Tab2 is on.
    std::string States() const {
        std::string s;
        for (Toggle* t : tabs) {
            s += t->isOn() ? '1' : '0';
        }
        return s;
    }
    // Aims at a tab's centre: x is 150, 350 or 550.
    void TapTab(int i) { TapAt({150.0f + 200.0f * i, 150}); }
};

TEST(Toggle, AClickFlipsItAndShowsTheMark) {
    UiRig ui;
    Toggle* music = UiFactory::CreateToggle("Music", ui.root(), false);
    UiRig::Place(music->rectTransform(), Rect(0, 0, 100, 100));
    std::vector<bool> heard;
    music->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    ui.TapAt({50, 50});
    EXPECT_TRUE(music->isOn());
    EXPECT_FLOAT_EQ(music->graphic->canvasRendererAlpha(), 1.0f);
    ui.TapAt({50, 50});
    EXPECT_FALSE(music->isOn());
    EXPECT_FLOAT_EQ(music->graphic->canvasRendererAlpha(), 0.0f);
    // A third change of state, yet the list below still holds just the two taps.
    music->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(Toggle, AGroupKeepsOneOn) {
    ToggleRig ui;
    ui.TapTab(2);
    EXPECT_EQ(ui.States(), "001");
    // Order counts: the tab switched off reports before the one switched on.
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Tab0 off", "Tab2 on"}));
    ui.heard.clear();
    ui.TapTab(2);
    EXPECT_EQ(ui.States(), "001") << "the last one on stays on";
    EXPECT_TRUE(ui.heard.empty());
    EXPECT_EQ(ui.group->GetFirstActiveToggle(), ui.tabs[2]);
}

TEST(Toggle, AGroupThatAllowsNoneLetsTheLastOneGo) {
    ToggleRig ui(true);
    ui.TapTab(0);
    EXPECT_EQ(ui.States(), "000");
    EXPECT_FALSE(ui.group->AnyTogglesOn());
    // Allowing none does not allow two: switching Tab2 on from code also switches Tab1 off.
    ui.tabs[1]->SetIsOn(true);
    ui.tabs[2]->SetIsOn(true);
    EXPECT_EQ(ui.States(), "001");
    ui.group->SetAllTogglesOff();
    EXPECT_EQ(ui.States(), "000");
}

// The slider spans x 100 to 700, so on its starting range a pointer at x stands for (x - 100) /
// 600.
struct SliderRig : UiRig {
    Slider* slider = UiFactory::CreateSlider("Volume", root());
    std::vector<float> heard;
    SliderRig() {
        Place(slider->rectTransform(), Rect(100, 100, 600, 40));
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        Frame();
    }
};

// The second 4.4 is no change and goes unreported, 25 is clamped to 10, and 3.6 rounds to 4.
// Switching to whole numbers reports nothing because 10 is whole already, and -2 becomes 0
// silently.
TEST(Slider, ValueIsClampedRoundedAndReportedOnChangeOnly) {
    SliderRig ui;
    ui.slider->SetMaxValue(10);
    ui.slider->SetValue(4.4f);
    ui.slider->SetValue(4.4f);
    ui.slider->SetValue(25);
    ui.slider->SetWholeNumbers(true);
    ui.slider->SetValue(3.6f);
    ui.slider->SetValueWithoutNotify(-2);
    EXPECT_EQ(ui.heard, (std::vector<float>{4.4f, 10.0f, 4.0f}));
    EXPECT_FLOAT_EQ(ui.slider->value(), 0.0f);
}

// The anchors expected at a value of 0.25, which the table's numbers assume.
struct FillCase {
    Slider::Direction direction;
    Vector2 fillMin, fillMax, handleAnchor;
};

class SliderVisuals : public ::testing::TestWithParam<FillCase> {};

TEST_P(SliderVisuals, FillAndHandleFollowTheValue) {
    SliderRig ui;
    ui.slider->SetDirection(GetParam().direction);
    ui.slider->SetValue(0.25f);
    const RectTransform* fill = ui.slider->fillRect.Get();
    const RectTransform* handle = ui.slider->handleRect.Get();
    EXPECT_EQ(fill->anchorMin(), GetParam().fillMin);
    EXPECT_EQ(fill->anchorMax(), GetParam().fillMax);
    EXPECT_EQ(handle->anchorMin(), GetParam().handleAnchor);
}

// Reversed directions measure from the far end: the fill runs from 1 - 0.25 = 0.75 to 1, and the
// handle sits at 0.75.
INSTANTIATE_TEST_SUITE_P(
    Slider, SliderVisuals,
    ::testing::Values(FillCase{Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
                      FillCase{Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
                      FillCase{Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
                      FillCase{Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}}));

// The presses map to (550 - 100) / 600 = 0.75 and (250 - 100) / 600 = 0.25, while x 900 lies past
// the right end and is clamped to 1. The last tap, at the left end, would give 0 if the slider
// still reacted.
TEST(Slider, PressAndDragSetTheValueFromThePointer) {
    SliderRig ui;
    ui.Press({550, 120}); // three quarters along
    EXPECT_FLOAT_EQ(ui.slider->value(), 0.75f);
    ui.MoveTo({250, 120}); // no threshold for sliders: the first move drags
    EXPECT_FLOAT_EQ(ui.slider->value(), 0.25f);
    ui.MoveTo({900, 120});
    EXPECT_FLOAT_EQ(ui.slider->value(), 1.0f);
    ui.Lift();
    ui.slider->SetInteractable(false);
    ui.TapAt({100, 120});
    EXPECT_FLOAT_EQ(ui.slider->value(), 1.0f);
}

// The listener added to the prefab's own button must not reach the instance, which starts with
// none. Of the three taps, the first listener hears one before it is removed by id, the second
// hears two before its handle is disposed, and the last tap reaches neither.
TEST(Button, ListenersCanBeRemovedAndAreNotCopied) {
    UiRig ui;
    ui.engine.Prefabs().Register("BuyButton", [](GameObject& root) {
        UiRig::Place(root.AddComponent<RectTransform>(), Rect(0, 0, 200, 100));
        root.AddComponent<Image>();
        root.AddComponent<Button>();
    });
    auto* original = ui.engine.Prefabs().Get("BuyButton")->GetComponent<Button>();
    int originalClicks = 0;
    original->onClick.AddListener([&originalClicks] { ++originalClicks; });

    auto* button = ui.engine.Prefabs().Instantiate<Button>("BuyButton", {.parent = ui.root()});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    int first = 0;
    int second = 0;
    const auto id = button->onClick.AddListener([&first] { ++first; });
    kit::Disposable handle = button->onClick.Subscribe([&second] { ++second; });
    ui.TapAt({100, 50});
    button->onClick.RemoveListener(id);
    ui.TapAt({100, 50});
    handle.Dispose();
    ui.TapAt({100, 50});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(originalClicks, 0);
}

} // namespace
} // namespace engine::Controls_test
