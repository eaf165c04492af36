/*
 * Puts together the ammunition section in code and drives it as it opens. RegisterTemplate
 * registers Build as a prefab under the screen's name; Build lays out the grid, a hidden card
 * template and a filler, and wires them into an inventory view. OnOpening fills the list through
 * Init, and OnOpened then lights up a named card, which has to exist by that time.
 */
#include "game/menus/armory/AmmoInventoryScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/armory/AmmoInventoryItemViewV3.h"
#include "game/menus/armory/AmmoInventoryView.h"
#include "game/menus/doobers/RewardReceiver.h"

namespace Game::Menus {
namespace {

engine::GameObject* Group(const char* name, engine::Transform* parent) {
    return engine::UiFactory::CreateRect(name, parent)->gameObject();
}

} // namespace

AmmoInventoryScreen* AmmoInventoryScreen::Build(engine::RectTransform& root) {
    const bool wasActive = root.gameObject()->activeSelf();
    // The root is switched off while it is put together and gets its earlier state back at the
    // end, so nothing in it becomes active with its references still unset.
    root.gameObject()->SetActive(false);
    root.SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root.SetSizeDelta(engine::Vector2(0.0f));

    // Two columns of cards on the 1080 x 1920 reference screen, below the top pane.
    engine::RectTransform* list = engine::UiFactory::CreateRect("_itemsContainer", &root);
    list->SetSizeDelta(engine::Vector2(1000.0f, 1300.0f));
    list->SetAnchoredPosition(engine::Vector2(0.0f, -100.0f));
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Two cells and a gap take 480 + 30 + 480 = 990 of the 1000 width. Six places make three rows,
    // 3 * 400 + 2 * 30 = 1260 of the 1300 height, so there is little room for larger cells.
    grid->SetCellSize(engine::Vector2(480.0f, 400.0f));
    grid->SetSpacing(engine::Vector2(30.0f, 30.0f));

    // The templates lie outside the grid, switched off.
    engine::RectTransform* templates = engine::UiFactory::CreateRect("_templates", &root);
    templates->gameObject()->SetActive(false);
    engine::RectTransform* cardRect = engine::UiFactory::CreateRect("_prefab", templates);
    auto* card = cardRect->gameObject()->AddComponent<AmmoInventoryItemViewV3>();
    card->_torpedoImage = engine::UiFactory::CreateImage("_torpedoImage", cardRect);
    card->_titleText = engine::UiFactory::CreateText("_titleText", cardRect, "");
    engine::GameObject* unlocked = Group("_unlockedView", cardRect);
    engine::RectTransform* counter = engine::UiFactory::CreateRect("_rewardReceiver", unlocked->transform());
    card->_rewardReceiver = counter->gameObject()->AddComponent<RewardReceiver>();
    card->_numText = engine::UiFactory::CreateText("_numText", counter, "");
    card->_unlockedViews = {unlocked};
    engine::GameObject* locked = Group("_lockedView", cardRect);
    card->_lockedText = engine::UiFactory::CreateText("_lockedText", locked->transform(), "");
    card->_lockedViews = {locked};
    engine::GameObject* highlight = Group("highlightUnlock", cardRect);
    highlight->SetActive(false);
    card->highlightUnlock = highlight;
    engine::GameObject* filler = Group("_fillerPrefab", templates);

    auto* view = list->gameObject()->AddComponent<AmmoInventoryView>();
    view->_itemsContainer = list;
    view->_prefab = card;
    view->_fillerPrefab = filler;
    view->_fillToAmount = FillToAmount;
    // Keeps Init from destroying the object when the compact inventory is not configured.
    view->_isScreenCompatible = true;
    // The screen builds it on every opening.
    view->_manualInit = true;

    auto* screen = root.gameObject()->AddComponent<AmmoInventoryScreen>();
    screen->_inventory = view;
    root.gameObject()->SetActive(wasActive);
    return screen;
}

Lumarth::UIFramework::ScreenInfo AmmoInventoryScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // Registration has to come before Get, which looks the name up. Build's result is not needed
    // here, as the screen is a component of the root.
    engine.Prefabs().Register(
        name, [](engine::GameObject& root) { static_cast<void>(Build(*root.AddComponent<engine::RectTransform>())); });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a run that never opens the section builds none.
    info.LoadOnDemand = true;
    return info;
}

void AmmoInventoryScreen::OnOpening() {
    if (AmmoInventoryView* inventory = _inventory.Get()) {
        inventory->Init();
    }
}

void AmmoInventoryScreen::OnOpened() {
    AmmoInventoryView* inventory = _inventory.Get();
    // Without properties, or with an empty id, the screen opens with no card lit.
    if (inventory && Properties && !Properties->UnlockAmmoId.empty()) {
        inventory->HighlightUnlock(Properties->UnlockAmmoId);
    }
}

} // namespace Game::Menus
