/*
 * Checks the text that number views write into their label, and the hint box's text, position and
 * visibility. Each number goes through a helper that builds a small UI, wires one view to a label
 * and returns what the label then reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/MultiplyByTenNumberView.h"
#include "game/battle/hud/weapons/SingleTextNumberView.h"

namespace Game::Core::Panels::NumberViews_test {
namespace {

// Only a view with a showDigits field receives the flag; for others it is ignored. The text is
// returned by value, as the UI is gone once the call ends.
template <class TView> std::string Shown(float value, bool showDigits = false) {
    engine::testing::UiRig ui;
    engine::Text* label = engine::UiFactory::CreateText("Number", ui.root(), "");
    auto* view = label->gameObject()->AddComponent<TView>();
    view->numberTmp = label;
    if constexpr (requires { view->showDigits; }) {
        view->showDigits = showDigits;
    }
    view->SetTextFields(value);
    return label->text();
}

TEST(NumberViews, SingleTextShowsInfinityFromItsLimitAndOneDecimalWhenAsked) {
    struct Case {
        float value;
        bool showDigits;
        const char* shown;
    };
    // The limit itself already shows infinity, with or without digits. Exactly 2.25 becomes 2.3,
    // so this view does not round half to even, which would give 2.2.
    const Case cases[] = {
        {100000.0f, false, "∞"}, {250000.0f, true, "∞"}, {99999.0f, false, "99999"},
        {12.5f, false, "12.5"},  {3.0f, false, "3"},     {3.0f, true, "3.0"},
        {2.25f, true, "2.3"},    {0.0f, true, "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown<SingleTextNumberView>(c.value, c.showDigits), c.shown) << c.value;
    }
}

TEST(NumberViews, MultiplyByTenRoundsTheProductHalfToEven) {
    EXPECT_EQ(Shown<MultiplyByTenNumberView>(1.25f), "12");
    EXPECT_EQ(Shown<MultiplyByTenNumberView>(0.25f), "2");
    // As a float 0.35 lies just below its decimal value, but the single precision product rounds
    // to exactly 3.5, which goes to 4. A double product would stay under 3.5 and show 3.
    EXPECT_EQ(Shown<MultiplyByTenNumberView>(0.35f), "4");
    EXPECT_EQ(Shown<MultiplyByTenNumberView>(3.0f), "30");
}

TEST(HintBox, SetsItsTextAndPutsTheBubbleAtEitherPosition) {
    engine::testing::UiRig ui;
    engine::RectTransform* bubble = engine::UiFactory::CreateRect("HintBox", ui.root());
    auto* box = bubble->gameObject()->AddComponent<UI::HintBox>();
    box->hintTmp = engine::UiFactory::CreateText("Hint", bubble, "");
    box->_hintBoxRect = bubble;
    box->_pos_Top = engine::Vector2(0.0f, 120.0f);
    box->_pos_Bottom = engine::Vector2(10.0f, -80.0f);
    box->SetText("New torpedo!");
    // The positions differ in both coordinates, so a swapped pair or a forgotten x would show.
    box->SetArrowPosition(false);
    EXPECT_EQ(box->hintTmp->text(), "New torpedo!");
    EXPECT_EQ(bubble->anchoredPosition(), engine::Vector2(10.0f, -80.0f));
    box->SetArrowPosition(true);
    EXPECT_EQ(bubble->anchoredPosition(), engine::Vector2(0.0f, 120.0f));
    box->SetActive(false);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Core::Panels::NumberViews_test
