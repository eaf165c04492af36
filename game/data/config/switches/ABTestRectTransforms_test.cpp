/*
 * Checks two ways of switching a layout: an ABTestRectTransforms that moves one element between
 * stored placements, and a V27ABHelper that shows one of two objects. The fixture's engine exists
 * before any object is created, and the second test ticks it to reach the first frame.
 */
#include "game/data/config/switches/ABTestRectTransforms.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/data/config/switches/V27ABHelper.h"

namespace Pellan::PellanKeltaIntegration::Load::ABTestRectTransforms_test {
namespace {

class AbLayoutTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(AbLayoutTest, AnElementSwitchesBetweenItsAuthoredPlaces) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Banner", nullptr);
    auto* ab = rect->gameObject()->AddComponent<ABTestRectTransforms>();
    ab->SetTarget(rect);
    rect->SetAnchoredPosition({10.0f, 20.0f});
    rect->SetSizeDelta({300.0f, 80.0f});
    // Storing copies the values, so moving the element afterwards for the test placement leaves
    // the control placement as it was.
    ab->SetControlValues();
    rect->SetAnchoredPosition({-5.0f, 40.0f});
    rect->SetSizeDelta({200.0f, 120.0f});
    ab->SetTestValues();

    // The element still stands at the test placement, so going to control first makes both
    // switches real moves.
    ab->ActivateCohortSetting(false);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(300.0f, 80.0f));
    ab->ActivateCohortSetting(true);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(-5.0f, 40.0f));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(200.0f, 120.0f));
}

TEST_F(AbLayoutTest, TheALayoutWinsWhenTheScreenStarts) {
    engine::GameObject* a = engine::GameObject::Create("LayoutA");
    engine::GameObject* b = engine::GameObject::Create("LayoutB");
    // Starts with A hidden and B shown, the reverse of the expected end, so both checks after the
    // tick need a real change.
    a->SetActive(false);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<V27ABHelper>()->SetLayouts({a}, {b});
    EXPECT_TRUE(b->activeSelf()) << "nothing changes before the first frame";
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ABTestRectTransforms_test
