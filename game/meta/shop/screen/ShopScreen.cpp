/*
 * Builds the shop screen in code and runs it while it is open. RegisterTemplate registers
 * BuildTemplate, which lays the sections out in one scrolling row and wires their cards, and the
 * loot box card prefabs beside it. On opening, the screen opens its sections, listens for card
 * clicks and starts DelayedLayout, which waits for the layout before it scrolls to the requested
 * section. A click on a card with a product goes through OnCardClicked to the purchase.
 */
#include "game/meta/shop/screen/ShopScreen.h"

#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UITransition.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/meta/shop/cards/IBundleOfferShopCard.h"
#include "game/meta/shop/categories/ShopCategoryBar.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/cards/ShopTorpedoCard.h"
#include "game/meta/shop/cards/ShopTorpedoCardItem.h"
#include "game/meta/shop/lootboxcards/ShardsContentHint.h"
#include "game/meta/shop/screen/ShopScreenTransition.h"
#include "game/meta/shop/screen/ShopSection.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/CountdownView.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"
#include "game/meta/shop/cards/ShopVehicleFleetCard.h"
#include "game/meta/shop/cards/SupplyOfferShopCard.h"
#include "game/meta/shop/lootboxcards/ShopAmmoLootboxCard.h"
#include "game/meta/shop/sections/ShopCurrencySection.h"
#include "game/meta/shop/sections/ShopFuelSection.h"
#include "game/meta/shop/sections/ShopLootBoxSection.h"
#include "game/meta/shop/sections/ShopSpecialOfferSection.h"
#include "game/meta/shop/sections/ShopTorpedoSection.h"
#include "game/meta/shop/sections/ShopVehicleSection.h"
#include "game/meta/shop/sections/ShopZeradovSection.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {
namespace {

// One size shared by the row's slots and the loot box cards, so that both line up in a section.
constexpr float CardWidth = 220.0f;
constexpr float CardHeight = 320.0f;
constexpr float Spacing = 24.0f;

// A card's place in the row.
engine::RectTransform* LaidOut(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta({CardWidth, CardHeight});
    auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(CardWidth);
    element->SetMinHeight(CardHeight);
    return rect;
}

// Where the row lays a card out: in a slot of its own, which its section
// hides to close the gap the card leaves, or, for the cards that are hidden
// by themselves (the offers', the vehicles'), the card itself.
enum class Slot { Own, None };

// Builds a card with the fields set below, so TCard must have them all. With Slot::Own the section
// gets an object such as "KeyCard0Slot" and the card "KeyCard0" is stretched inside it; with
// Slot::None the card is a direct child of the section. Code that reaches for the card's parent
// depends on this choice.
template <class TCard> TCard* MakeCard(engine::Transform* section, const std::string& name, Slot slot = Slot::Own) {
    engine::RectTransform* body = slot == Slot::Own
                                      ? engine::UiFactory::CreateStretched(name, LaidOut(name + "Slot", section))
                                      : LaidOut(name, section);
    auto* card = body->gameObject()->AddComponent<TCard>();
    card->_priceText = engine::UiFactory::CreateText("_priceText", body, "");
    card->_countText = engine::UiFactory::CreateText("_countText", body, "");
    card->_nameText = engine::UiFactory::CreateText("_nameText", body, "");
    card->_button = engine::UiFactory::CreateButton("_button", body);
    // The badge and the particle start hidden, so a card that has not been filled shows neither.
    engine::RectTransform* badge = engine::UiFactory::CreateRect("_discountBadge", body);
    card->_discountBadge = badge->gameObject();
    card->_discountText = engine::UiFactory::CreateText("_discountText", badge, "");
    badge->gameObject()->SetActive(false);
    engine::RectTransform* particle = engine::UiFactory::CreateRect("_purchaseParticle", body);
    card->_purchaseParticle = particle->gameObject();
    particle->gameObject()->SetActive(false);
    return card;
}

// The fitter makes the section as wide as its visible cards ask: three cards take 3 * 220 + 2 * 24
// = 708 before any padding. When a card's slot is hidden, the section narrows and the gap closes.
template <class TSection> TSection* MakeSection(engine::Transform* content, const std::string& name) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, content);
    auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(Spacing);
    auto* fitter = rect->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rect->gameObject()->AddComponent<TSection>();
}

// Adds the given number of item views, each with a count and a name, and lists them in the card's
// _items in the order they were made.
ShopTorpedoCard* MakeTorpedoCard(engine::Transform* section, const std::string& name, int items) {
    auto* card = MakeCard<ShopTorpedoCard>(section, name);
    for (int i = 0; i < items; ++i) {
        engine::RectTransform* itemRect = engine::UiFactory::CreateRect("_item" + std::to_string(i), card->transform());
        auto* item = itemRect->gameObject()->AddComponent<ShopTorpedoCardItem>();
        item->_count = engine::UiFactory::CreateText("_count", itemRect, "");
        item->_name = engine::UiFactory::CreateText("_name", itemRect, "");
        card->_items.emplace_back(item);
    }
    return card;
}

// Turns the given root into the whole screen. The sections are added to _sections in the order
// they stand in the row, and the transition at the end relies on that list being complete.
void BuildTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    auto* screen = root.AddComponent<ShopScreen>();
    screen->_closeButton = engine::UiFactory::CreateButton("_closeButton", rect, "X");
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_scrollRect", rect, false);
    auto* scrollRect = scroll->gameObject()->GetComponent<engine::RectTransform>();
    scrollRect->SetSizeDelta({1080.0f, 1400.0f});
    screen->_scrollRect = scroll;
    engine::RectTransform* content = scroll->content.Get();
    // The content is itself a row that grows with its sections, which gives the scroll view its
    // width. The gap between sections is 2 * 24 = 48, twice the gap between cards.
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({40, 40, 0, 0});
    row->SetSpacing(2.0f * Spacing);
    auto* fit = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

    // Left to right: the offers and the boxes first, then the hard currency,
    // the zeradov, the torpedoes, the vehicles and the fuel.
    auto* offers = MakeSection<ShopSpecialOfferSection>(content, "SpecialOfferSection");
    offers->_bundleOfferCards.emplace_back(
        MakeCard<SupplyOfferShopCard>(offers->transform(), "SupplyOfferCard", Slot::None));
    offers->_bundleOfferCards.emplace_back(
        MakeCard<ShopVehicleFleetCard>(offers->transform(), "FleetOfferCard", Slot::None));
    // This card uses a slot of its own, unlike the other offer cards here, and carries two items.
    offers->_torpedoCards.emplace_back(MakeTorpedoCard(offers->transform(), "TorpedoOfferCard", 2));
    for (int i = 0; i < 2; ++i) {
        offers->_cards.emplace_back(
            MakeCard<ShopCard>(offers->transform(), "OfferCard" + std::to_string(i), Slot::None));
    }
    screen->_sections.emplace_back(offers);

    auto* boxes = MakeSection<ShopLootBoxSection>(content, "LootBoxSection");
    // The section's own transform is the parent for loot boxes, so they share the row with the key
    // cards made below.
    boxes->_lootboxParent = boxes->transform();
    for (int i = 0; i < 2; ++i) {
        boxes->_keyCards.emplace_back(MakeCard<ShopCard>(boxes->transform(), "KeyCard" + std::to_string(i)));
    }
    screen->_sections.emplace_back(boxes);

    auto* currency = MakeSection<ShopCurrencySection>(content, "CurrencySection");
    for (int i = 0; i < 3; ++i) {
        currency->_cards.emplace_back(MakeCard<ShopCard>(currency->transform(), "CurrencyCard" + std::to_string(i)));
    }
    screen->_sections.emplace_back(currency);

    auto* zeradov = MakeSection<ShopZeradovSection>(content, "ZeradovSection");
    for (int i = 0; i < 3; ++i) {
        // The default Slot::Own matters here: the card's parent is its slot, so hiding the parent
        // hides one card. With Slot::None the parent would be the section, and the whole section
        // would disappear.
        auto* card = MakeCard<ShopSkipitCard>(zeradov->transform(), "ZeradovCard" + std::to_string(i));
        // The section leaves the cards it has no product for as they are:
        // hidden, until a product fills them.
        card->transform()->parent()->gameObject()->SetActive(false);
        zeradov->_zeradovCards.emplace_back(card);
    }
    screen->_sections.emplace_back(zeradov);

    auto* torpedoes = MakeSection<ShopTorpedoSection>(content, "TorpedoSection");
    // One entry for each card: TorpedoCard0 and TorpedoCard1 hold one item, TorpedoCard2 two and
    // TorpedoCard3 three.
    const int itemCounts[] = {1, 1, 2, 3};
    int index = 0;
    for (int items : itemCounts) {
        torpedoes->_cards.emplace_back(
            MakeTorpedoCard(torpedoes->transform(), "TorpedoCard" + std::to_string(index++), items));
    }
    screen->_sections.emplace_back(torpedoes);

    auto* vehicles = MakeSection<ShopVehicleSection>(content, "VehicleSection");
    // The section copies its first card beside it, and its cards hide
    // themselves once their vehicles are owned: each card is its own place.
    vehicles->_cards.emplace_back(MakeCard<ShopVehicleCard>(vehicles->transform(), "VehicleCard", Slot::None));
    vehicles->_fleetCard = MakeCard<ShopVehicleFleetCard>(vehicles->transform(), "FleetCard", Slot::None);
    screen->_sections.emplace_back(vehicles);

    auto* fuel = MakeSection<ShopFuelSection>(content, "FuelSection");
    for (int i = 0; i < 3; ++i) {
        fuel->_cards.emplace_back(MakeCard<ShopCard>(fuel->transform(), "FuelCard" + std::to_string(i)));
    }
    screen->_sections.emplace_back(fuel);
    screen->_categoryBar = ShopCategoryBar::Build(*rect, scroll);

    // The sections grow in one after another as the shop opens, and the
    // shown ones shrink away as it closes.
    auto* transition = root.AddComponent<ShopScreenTransition>();
    // Runs after the last section has been added, because the transition gets just the transforms
    // listed at this point, from left to right.
    for (const engine::Ref<ShopSection>& section : screen->_sections) {
        transition->_shopButtons.emplace_back(section->transform());
    }
    screen->transition = transition;
}

// The shop's card of a loot box, as its rewardable names it.
void BuildLootBoxCard(engine::GameObject& root) {
    // The card stands in a section's row without a slot, so it sets its own size and preferred
    // width, the same as those of the other cards.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({CardWidth, CardHeight});
    auto* element = root.AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(CardWidth);
    auto* card = root.AddComponent<ShopAmmoLootboxCard>();
    card->_titleText = engine::UiFactory::CreateText("_titleText", rect, "");
    card->_buttonsContainer = engine::UiFactory::CreateRect("_buttonsContainer", rect)->gameObject();
    card->_freeButton = engine::UiFactory::CreateButton("_freeButton", card->_buttonsContainer->transform());
    // Each pair holds the address of a field of the card and the name of its button, so one loop
    // body builds both buttons and stores each result in its own field.
    for (auto [price, name] : {std::pair{&card->_purchaseButtonPoints, "_purchaseButtonPoints"},
                               std::pair{&card->_purchaseButtonKey, "_purchaseButtonKey"}}) {
        engine::Button* button = engine::UiFactory::CreateButton(name, card->_buttonsContainer->transform());
        auto* currency = button->gameObject()->AddComponent<Core::UI::PurchaseButtonCurrency>();
        currency->button = button;
        *price = currency;
    }
    // The countdown is a text whose object also carries the view component; the card keeps the
    // view and not the text.
    engine::Text* countdown = engine::UiFactory::CreateText("_countdownView", rect, "");
    card->_countdownView = countdown->gameObject()->AddComponent<Menus::CountdownView>();
}

// Visits the tree depth first and offers the type to each hint it meets; the hint itself decides
// in HighlightIf. A hidden object ends its branch, so hints below it are not reached even if they
// are active themselves.
void HighlightHints(engine::Transform* node, ShardsContentType type) {
    if (!node || !node->gameObject()->activeSelf()) {
        return;
    }
    if (auto* hint = node->gameObject()->GetComponent<ShardsContentHint>()) {
        hint->HighlightIf(type);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        HighlightHints(node->GetChild(i), type);
    }
}

} // namespace

Lumarth::UIFramework::ScreenInfo ShopScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The screen's template has to be registered before Get asks for it by the same name below.
    engine.Prefabs().Register(name, BuildTemplate);
    for (const char* box : {"ShopCards/LootBox_Ammo_small", "ShopCards/LootBox_Ammo_medium", "ShopCards/LootBox_Ammo_big"}) {
        // A box card that is already registered under this name is kept, so this plain one serves
        // only where there is no other.
        if (!engine.Prefabs().Contains(box)) {
            engine.Prefabs().Register(box, BuildLootBoxCard);
        }
    }
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// True unless the configuration exists, has finished loading and has Enabled set. With no manager,
// or before loading ends, the result is therefore true, and the short-circuit keeps Get from being
// called too early.
bool ShopScreen::TestActive() const {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    return !(config && config->InitFinished() &&
             config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled);
}

void ShopScreen::OnCreated() {
    ShopScreenBase::OnCreated();
    // The menu scene's manager is preferred and the project's is the fallback. Both lookups can
    // fail, so _uiManager may stay null and is tested before use.
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, _uiManager) || !_uiManager) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _uiManager);
    }
}

void ShopScreen::OnOpening() {
    ShopScreenBase::OnOpening();
    for (const engine::Ref<ShopSection>& ref : _sections) {
        // Sections are opened in row order, and each is heard only after its own OnOpening has
        // run. An empty reference is skipped.
        if (ShopSection* section = ref.Get()) {
            section->OnOpening();
            section->CardClicked() += [this](ShopCard* card) { OnCardClicked(card); };
        }
    }
    // Cleared before the task starts and set again at its very end, so the flag stays false while
    // the layout and the first scroll are still pending.
    _layoutSettled = false;
    RunTask(DelayedLayout(), "ShopScreen.DelayedLayout");
}

void ShopScreen::OnClosing() {
    ShopScreenBase::OnClosing();
    for (const engine::Ref<ShopSection>& ref : _sections) {
        if (ShopSection* section = ref.Get()) {
            section->OnClosing();
        }
    }
}

// Works in steps across two frames, because the scroll target is computed from the sections'
// rects. The first wait gives the opened sections a frame, then the rebuild lays out the content,
// and the second wait comes before positions are read. Scrolling right away could use widths from
// before the cards were shown or hidden.
kit::Task<> ShopScreen::DelayedLayout() {
    co_await kit::NextFrame();
    ForceRebuildScroll();
    co_await kit::NextFrame();
    // The local shared pointer keeps the properties alive for the rest of the task, even if the
    // member is replaced. Missing properties count as no requested section.
    const std::shared_ptr<ShopScreenProperties> props = Properties;
    const ShopSectionType type = props ? props->SectionType : ShopSectionType::None;
    if (type != ShopSectionType::None) {
        ScrollToSection(type);
    } else {
        // Without a requested section the row goes to its start, at once and without animation.
        ShopScreenBase::ScrollToSection(engine::Vector2(0.0f, 0.0f), false);
    }
    // The bar is told after the scroll has been set, so it starts from the position the player
    // will see.
    if (ShopCategoryBar* bar = _categoryBar.Get()) {
        bar->OnOpened(*this);
    }
    // Comes after the layout steps, when the sections have shown or hidden their cards, because
    // the search passes over hidden objects.
    if (props && props->HighlightShards != ShardsContentType::None) {
        HighlightHints(transform(), props->HighlightShards);
    }
    _layoutSettled = true;
}

// The first section of the type that has a rect decides. If none is found the result is (0, 0),
// the same position as the start, so asking for an absent section scrolls there instead of
// failing.
engine::Vector2 ShopScreen::GetNormalizedPositionOfSection(ShopSectionType sectionType) const {
    for (const engine::Ref<ShopSection>& ref : _sections) {
        ShopSection* section = ref.Get();
        if (section && section->SectionType() == sectionType) {
            if (auto* rect = section->gameObject()->GetComponent<engine::RectTransform>()) {
                return ShopScreenBase::GetNormalizedPositionOfSection(*rect);
            }
        }
    }
    return {0.0f, 0.0f};
}

// Jumps straight to the section, as the opening needs; AnimateToSection uses the same target but
// moves there visibly.
void ShopScreen::ScrollToSection(ShopSectionType sectionType) {
    ShopScreenBase::ScrollToSection(GetNormalizedPositionOfSection(sectionType), false);
}

void ShopScreen::AnimateToSection(ShopSectionType sectionType) {
    ShopScreenBase::ScrollToSection(GetNormalizedPositionOfSection(sectionType), true);
}

void ShopScreen::OnCardClicked(ShopCard* card) {
    // A card that has not been given a product has nothing to sell, so its click is ignored.
    if (!card || !card->Product) {
        return;
    }
    // The dialog event is sent first, ahead of both the closing and the purchase, with the
    // product's bundle identifier.
    PurchaseDialogEvent(card->Product->BundleId);
    // The cast tests whether the card also implements the bundle offer interface, whatever its
    // class. For such a card the shop is closed before the purchase starts; other cards, or a
    // missing manager, leave it open.
    if (dynamic_cast<IBundleOfferShopCard*>(card) && _uiManager) {
        _uiManager->Close<IShopScreen>();
    }
    Purchase(*card);
}

} // namespace Game::Meta::Shop
