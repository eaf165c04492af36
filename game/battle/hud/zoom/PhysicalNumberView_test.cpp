/*
 * Checks what the digit row shows for ordinary, very large and non-numeric values, and how it
 * finds its labels. One test uses a view from Create; others put the component on objects built by
 * hand, to control the order of the labels or to have none. FindDigitCount is checked on its own,
 * without an engine.
 */
#include "game/battle/hud/zoom/PhysicalNumberView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::Panels::PhysicalNumberView_test {
namespace {

// The texts are joined in the order the labels are found, not by place, which reads as the number
// for a view from Create because its labels are made from left to right.
std::string Shown(const engine::GameObject& view) {
    std::string shown;
    for (const engine::Text* label : view.GetComponentsInChildren<engine::Text>()) {
        shown += label->text();
    }
    return shown;
}

TEST(PhysicalNumberView, DigitsArePaddedRoundedHalfToEvenAndCappedAtNines) {
    engine::Engine engine;
    auto* view = PhysicalNumberView::Create("Digits", engine::UiFactory::CreateCanvas("Canvas")->transform(), 4);
    // Nothing has been shown yet, so the four labels must have been gathered when the view woke.
    ASSERT_EQ(view->FieldCount(), 4);
    struct Case {
        float value;
        const char* shown;
    };
    // One view takes the values in turn, so each call must overwrite what the last one left. 7.5
    // and 8.5 both go to the even 8; 9999.4 still fits, while 9999.5 rounds to 10000 and falls
    // back to nines.
    for (const Case c :
         {Case{0.6f, "0000"}, Case{0.0f, "0000"}, Case{-3.0f, "0000"}, Case{1.0f, "0001"}, Case{7.5f, "0008"},
          Case{8.5f, "0008"}, Case{9.6f, "0010"}, Case{42.5f, "0042"}, Case{9999.4f, "9999"}, Case{9999.5f, "9999"},
          Case{12345.0f, "9999"}, Case{std::numeric_limits<float>::quiet_NaN(), "0000"},
          Case{std::numeric_limits<float>::infinity(), "9999"}, Case{3.0e30f, "9999"}}) {
        view->SetTextFields(c.value);
        EXPECT_EQ(Shown(*view->gameObject()), c.shown) << c.value;
    }
    view->SetColor(engine::Color::red());
    for (const engine::Text* label : view->GetComponentsInChildren<engine::Text>()) {
        EXPECT_EQ(label->color(), engine::Color::red());
    }
}

TEST(PhysicalNumberView, LabelsAreReadLeftToRightByTheirPlaceOnScreen) {
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::GameObject* root = engine::UiFactory::CreateRect("Digits", canvas->transform())->gameObject();
    root->SetActive(false);
    // Made right to left, and one switched off, which is no digit.
    for (const float x : {60.0f, 0.0f, -60.0f}) {
        engine::UiFactory::CreateText("At" + std::to_string(static_cast<int>(x)), root->transform(), "")
            ->rectTransform()
            ->SetAnchoredPosition(engine::Vector2(x, 0.0f));
    }
    engine::UiFactory::CreateText("Off", root->transform(), "")->gameObject()->SetActive(false);
    auto* view = root->AddComponent<PhysicalNumberView>();
    // The labels are in place before the root is switched on, so the view finds them when it
    // wakes.
    root->SetActive(true);
    // 47 on three labels reads 0, 4, 7 from the left. Going by the order of creation would put the
    // 7 at -60 and the 0 at 60.
    view->SetTextFields(47.0f);
    EXPECT_EQ(view->FieldCount(), 3);
    EXPECT_EQ(root->transform()->Find("At-60")->gameObject()->GetComponent<engine::Text>()->text(), "0");
    EXPECT_EQ(root->transform()->Find("At0")->gameObject()->GetComponent<engine::Text>()->text(), "4");
    EXPECT_EQ(root->transform()->Find("At60")->gameObject()->GetComponent<engine::Text>()->text(), "7");
}

TEST(PhysicalNumberView, WithoutLabelsTheViewRemovesItself) {
    engine::Engine engine;
    engine::GameObject* root = engine::UiFactory::CreateRect("Empty", nullptr)->gameObject();
    root->AddComponent<PhysicalNumberView>();
    // Destroy does not take the component away at once, so a frame has to pass before the lookup.
    engine.Tick(0.02f);
    EXPECT_EQ(root->GetComponent<PhysicalNumberView>(), nullptr);
}

TEST(PhysicalNumberView, FindDigitCountCountsTheDigitsOfValuesFromOne) {
    struct Case {
        double value;
        int digits;
    };
    // 0.5 is below 1 from the start and counts no digit; 9.99 and 10 stand on either side of the
    // step from one digit to two.
    for (const Case c : {Case{0.5, 0}, Case{1.0, 1}, Case{9.99, 1}, Case{10.0, 2}, Case{12345.0, 5}}) {
        EXPECT_EQ(PhysicalNumberView::FindDigitCount(c.value), c.digits) << c.value;
    }
}

} // namespace
} // namespace Game::Core::Panels::PhysicalNumberView_test
