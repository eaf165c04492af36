/*
 * Tests the press scaling of MyButton and the self-starting shine of AutoplayFlash, each on a
 * small canvas in its own engine. The button is driven by direct pointer calls, the shine by one
 * engine tick.
 */
#include "game/meta/shop/liveops/MyButton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/liveops/AutoplayFlash.h"

namespace Game::Meta::Shop::MyButton_test {
namespace {

TEST(LiveOpsMyButton, APressShrinksAPressableButtonUntilItIsLetGo) {
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Buy", canvas->transform());
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<MyButton>();
    // A scale other than 1 shows that release restores the button's own size: a reset to 1 would
    // fail here.
    rect->SetLocalScale(engine::Vector3(2.0f));
    engine.Tick(1.0f / 60.0f);
    struct Case {
        bool pressable;
        float pressed;
    };
    // Pressable goes from 2 to 2 * 0.95 = 1.9 and back; not pressable stays at 2 throughout. Both
    // cases use the same button, so the second also relies on the first having restored it.
    for (const Case c : {Case{true, 2.0f * MyButton::PressedScale}, Case{false, 2.0f}}) {
        button->SetInteractable(c.pressable);
        engine::PointerEventData press;
        button->OnPointerDown(press);
        EXPECT_FLOAT_EQ(rect->localScale().x, c.pressed) << c.pressable;
        button->OnPointerUp(press);
        EXPECT_FLOAT_EQ(rect->localScale().x, 2.0f) << c.pressable;
    }
}

TEST(LiveOpsAutoplayFlash, TheShineStartsWhenTheObjectStarts) {
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Button", canvas->transform());
    auto* flasher = rect->gameObject()->AddComponent<Menus::ButtonMaskedFlasher>();
    flasher->_rect = rect;
    flasher->_flash = engine::UiFactory::CreateRect("Flash", rect);
    rect->gameObject()->AddComponent<AutoplayFlash>();
    // Adding the component is not enough to flash; the start comes with the tick below.
    EXPECT_FALSE(flasher->IsFlashing());
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(flasher->IsFlashing());
}

} // namespace
} // namespace Game::Meta::Shop::MyButton_test
