/*
 * Builds the category row and links it both ways with the shop's horizontal scroll. Opening the
 * shop measures where each section starts and sorts these positions; from then on Update turns the
 * scroll position into a section and tells the buttons when it changes. A tap only asks the screen
 * to scroll, and the selection follows through Update. The state shared by these steps is valid
 * once Initialize has found at least one button.
 */
#include "game/meta/shop/categories/ShopCategoryBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/categories/ShopCategoryButton.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

namespace {

bool CategoryBarSwitchedOn() {
    using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    // Until the configuration has finished loading, the default-constructed section supplies the
    // answer.
    if (!config || !config->InitFinished()) {
        return PurchaseConfigurationV3().ShopCategoryBar;
    }
    return config->Get<PurchaseConfigurationV3>().ShopCategoryBar;
}

} // namespace

ShopCategoryBar* ShopCategoryBar::Build(engine::RectTransform& parent, engine::ScrollRect* scroll) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("ShopCategoryBar", &parent);
    rect->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 120.0f));
    auto* bar = rect->gameObject()->AddComponent<ShopCategoryBar>();
    bar->_scrollRect = scroll;
    engine::RectTransform* container = engine::UiFactory::CreateStretched("_container", rect);
    container->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(12.0f);
    bar->_container = container;
    // The row's order, left to right.
    const std::pair<ShopSectionType, const char*> sections[] = {
        {ShopSectionType::SpecialOffer, "SpecialOffer"}, {ShopSectionType::LootBox, "LootBox"},
        {ShopSectionType::Currency, "Currency"},         {ShopSectionType::Zeradov, "Zeradov"},
        {ShopSectionType::Ammo, "Ammo"},                 {ShopSectionType::Vehicle, "Vehicle"},
        {ShopSectionType::Fuel, "Fuel"}};
    for (const auto& [section, sectionName] : sections) {
        const std::string name = std::string("CategoryButton") + sectionName;
        engine::Button* button = engine::UiFactory::CreateButton(name, container);
        button->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(130.0f);
        auto* category = button->gameObject()->AddComponent<ShopCategoryButton>();
        category->_section = section;
        category->_button = button;
        category->_idle = engine::UiFactory::CreateStretched("_idle", button->transform())->gameObject();
        category->_selected = engine::UiFactory::CreateStretched("_selected", button->transform())->gameObject();
        // Starts unselected; SetCurrentSection later informs the button which section is current.
        category->_selected->SetActive(false);
        bar->_buttons.emplace_back(category);
    }
    return bar;
}

// Reads only the configuration and none of the fields, so it doesn't matter whether Build has
// filled them in yet.
void ShopCategoryBar::Awake() { gameObject()->SetActive(CategoryBarSwitchedOn()); }

void ShopCategoryBar::OnOpened(ShopScreen& screen) {
    // A bar that was switched off, or that hid itself for lack of buttons, is not set up while it
    // stays inactive.
    if (!gameObject()->activeSelf()) {
        return;
    }
    Initialize(screen);
    if (engine::RectTransform* container = _container.Get()) {
        container->SetLocalScale(engine::Vector3(OpenedScale));
        container->SetAnchoredPosition(engine::Vector2(OpenedX, OpenedY));
    }
}

void ShopCategoryBar::Initialize(ShopScreen& screen) {
    State& state = *_state;
    state.shopScreen = &screen;
    // Cleared first, so opening the shop again replaces the measured positions instead of adding
    // duplicates.
    state.sectionPositions.clear();
    for (const engine::Ref<ShopCategoryButton>& ref : _buttons) {
        if (ShopCategoryButton* button = ref.Get()) {
            state.sectionPositions.emplace_back(screen.GetNormalizedPositionOfSection(button->SectionType()).x,
                                                button->SectionType());
        }
    }
    if (state.sectionPositions.empty()) {
        // Nothing to navigate to: an empty bar would only cover the row.
        if (!state.emptyLogged) {
            state.emptyLogged = true;
            kit::Log::Warning(EmptyBarLog);
        }
        // Stops Update from working on an empty list if the bar had been set up before.
        state.initialized = false;
        gameObject()->SetActive(false);
        return;
    }
    // SectionAt needs ascending positions, which the button order does not guarantee. The stable
    // sort keeps sections at the same x in button order.
    std::stable_sort(state.sectionPositions.begin(), state.sectionPositions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The leftmost section is selected at first; if the shop is scrolled elsewhere, the next
    // Update corrects it.
    SetCurrentSection(state.sectionPositions.front().second);
    for (const engine::Ref<ShopCategoryButton>& ref : _buttons) {
        if (ShopCategoryButton* button = ref.Get()) {
            button->OnClick = [this](ShopSectionType section) { OnButtonClicked(section); };
        }
    }
    state.initialized = true;
}

void ShopCategoryBar::SetCurrentSection(ShopSectionType section) {
    _state->currentSection = section;
    // Every button hears of the change, not just the new one, so the previous one can drop its
    // selection.
    for (const engine::Ref<ShopCategoryButton>& ref : _buttons) {
        if (ShopCategoryButton* button = ref.Get()) {
            button->OnSectionChanged(section);
        }
    }
}

void ShopCategoryBar::OnButtonClicked(ShopSectionType section) {
    State& state = *_state;
    // A tap on the current section does nothing. For another one currentSection stays unchanged
    // here, as setting it would be undone by the next Update while the scroll is still on its way.
    if (section != state.currentSection && state.shopScreen) {
        state.shopScreen->AnimateToSection(section);
    }
}

void ShopCategoryBar::Update() {
    State& state = *_state;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!state.initialized || !scroll) {
        return;
    }
    // With sections at 0, 0.4 and 0.8, a scroll position of 0.395 plus the lead of 0.01 gives
    // 0.405, which passes 0.4 but not 0.8, so the second section is found.
    const ShopSectionType found =
        SectionAt(state.sectionPositions, scroll->horizontalNormalizedPosition(), state.currentSection);
    if (found != state.currentSection) {
        SetCurrentSection(found);
    }
}

} // namespace Game::Meta::Shop
