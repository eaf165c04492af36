/*
 * Compares whole dumps with exact text, so names, order, indentation and the wording of each
 * component are all pinned. One test dumps two open canvases with many kinds of control, the other
 * a single subtree. Neither steps a frame: the dump itself has to bring the canvases up to date.
 */
#include "engine/ui/UiTreeDump.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::UiTreeDump_test {
namespace {

using testing::UiRig;

TEST(UiTreeDump, ShowsOpenCanvasesAndWhatTheirElementsShow) {
    UiRig ui;
    ui.canvas->gameObject()->SetName("[UIFrame]");
    ui.canvas->SetSortingOrder(10000);
    RectTransform* popups = UiFactory::CreateStretched("PopupLayer", ui.root());
    RectTransform* shop = UiFactory::CreateStretched("ShopPopup(Clone)", popups);
    auto* sprite = Object::Create<Sprite>("btn_green", Vector2(300, 100));
    Button* buy = UiFactory::CreateButton("BuyButton", shop, "Buy 100");
    buy->GetComponent<Image>()->SetSprite(sprite);
    Button* sold = UiFactory::CreateButton("SoldOut", shop);
    // Expected as "[Button disabled]", and without a label line, since no label text was passed.
    sold->SetInteractable(false);
    UiFactory::CreateToggle("Music", shop, true);
    UiFactory::CreateSlider("Volume", shop)->SetValue(0.5f);
    Image* fill = UiFactory::CreateImage("Cooldown", shop);
    fill->SetType(Image::Type::Filled);
    // Together with the red colour below this gives "fill=0.25 #FF0000FF", each channel as two hex
    // digits with alpha last.
    fill->SetFillAmount(0.25f);
    fill->SetColor(Color(1, 0, 0, 1));
    // The line break must come out as a backslash and an n, or the title would break the rule of
    // one line per element.
    Text* title = UiFactory::CreateText("Title", shop, "Shop\nDeals");
    title->SetBold(true);
    RectTransform* hidden = UiFactory::CreateRect("Offers", shop);
    // At alpha 0 the object keeps its own line, marked hidden, while the "Offer" text created
    // under it must not appear.
    hidden->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    UiFactory::CreateText("Offer", hidden, "not shown");
    // An inactive object leaves no line at all, unlike the faded one above.
    UiFactory::CreateRect("Closed", shop)->gameObject()->SetActive(false);

    // Created after the rig's canvas but listed before it, because order 5 sorts below 10000.
    Canvas* hud = UiFactory::CreateCanvas("Hud", 5);
    hud->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    UiFactory::CreateText("Targets", hud->transform(), "3");
    // Order 20 would place it between the other two; being inactive, it must be missing.
    Canvas* closed = UiFactory::CreateCanvas("Loading", 20);
    closed->gameObject()->SetActive(false);

    EXPECT_EQ(UiTreeDump::Dump(),
              "Hud [Canvas overlay order 5 1080x1920 scale 1] input-off\n"
              "  Targets \"3\"\n"
              "[UIFrame] [Canvas overlay order 10000 1080x1920 scale 1]\n"
              "  PopupLayer\n"
              "    ShopPopup(Clone)\n"
              "      BuyButton sprite=btn_green [Button]\n"
              "        Label \"Buy 100\"\n"
              "      SoldOut [Button disabled]\n"
              "      Music [Toggle on]\n"
              "        Checkmark\n"
              "      Volume [Slider 0.5 (0..1)]\n"
              "        Background\n"
              "        Fill Area\n"
              "          Fill\n"
              "        Handle Slide Area\n"
              "          Handle\n"
              "      Cooldown fill=0.25 #FF0000FF\n"
              "      Title \"Shop\\nDeals\" bold\n"
              "      Offers alpha=0 (hidden)\n");
}

TEST(UiTreeDump, DumpsOneSubtree) {
    UiRig ui;
    RectTransform* panel = UiFactory::CreateRect("Panel", ui.root());
    ScrollRect* list = UiFactory::CreateScrollView("List", panel);
    // The content gets its height before the scroll position is set, as that position is a
    // fraction and the dump must report the same 0.25.
    list->content->SetSizeDelta({0, 1600});
    list->SetVerticalNormalizedPosition(0.25f);
    // The given object starts at depth 0, so neither the canvas above it nor its indentation shows
    // up.
    EXPECT_EQ(UiTreeDump::Dump(panel->gameObject()),
              "Panel\n"
              "  List [ScrollRect v=0.25]\n"
              "    Viewport [RectMask2D]\n"
              "      Content\n");
}

} // namespace
} // namespace engine::UiTreeDump_test
