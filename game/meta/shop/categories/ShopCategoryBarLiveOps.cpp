/*
 * Builds a category row whose buttons come from the shop window's active pages instead of a fixed
 * list. OnOpened stores the screen, window and signal bus, then creates the buttons; Refresh
 * rebuilds them from the same stored references. Each rebuild clears the old buttons, groups pages
 * without navigation under the preceding button, measures positions and selects the leftmost
 * section. Update then follows the scroll position, using indices into the button list to identify
 * sections.
 */
#include "game/meta/shop/categories/ShopCategoryBarLiveOps.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/categories/ShopCategoryBar.h"
#include "game/meta/shop/categories/ShopCategoryButtonLiveOps.h"
#include "game/meta/shop/liveops/PageViewBase.h"
#include "game/meta/shop/liveops/PageViewOffers.h"
#include "game/meta/shop/liveops/ShopWindow.h"
#include "game/meta/shop/screen/ShopScreenBase.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

namespace {

// Fills the root of the registered template, from which CreateCategoryButtons instantiates a
// button per navigable page.
void BuildLiveOpsCategoryButton(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(150.0f, 100.0f));
    root.AddComponent<engine::LayoutElement>()->SetPreferredWidth(150.0f);
    auto* category = root.AddComponent<ShopCategoryButtonLiveOps>();
    engine::Button* button = engine::UiFactory::CreateButton("_button", rect);
    category->_button = button;
    category->_idle = engine::UiFactory::CreateStretched("_idle", button->transform())->gameObject();
    category->_selected = engine::UiFactory::CreateStretched("_selected", button->transform())->gameObject();
    category->_selected->SetActive(false);
    category->_label = engine::UiFactory::CreateText("_label", button->transform(), "");
    engine::RectTransform* badge = engine::UiFactory::CreateRect("_badge", rect);
    badge->SetSizeDelta(engine::Vector2(36.0f, 36.0f));
    badge->SetAnchoredPosition(engine::Vector2(60.0f, 40.0f));
    // Hidden in the template, so a new button shows no badge until something turns it on.
    badge->gameObject()->SetActive(false);
    category->_badge = badge->gameObject();
}

} // namespace

ShopCategoryBarLiveOps* ShopCategoryBarLiveOps::Build(engine::Engine& engine, engine::RectTransform& parent,
                                                      engine::ScrollRect* scroll) {
    const std::string name(ButtonTemplateName);
    // The registration outlives a single bar, so a second Build on the same engine reuses the
    // template already there.
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(name, BuildLiveOpsCategoryButton);
    }
    engine::RectTransform* rect = engine::UiFactory::CreateRect("ShopCategoryBarLiveOps", &parent);
    rect->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 120.0f));
    auto* bar = rect->gameObject()->AddComponent<ShopCategoryBarLiveOps>();
    bar->_scrollRect = scroll;
    bar->_buttonTemplate = engine.Prefabs().Get(name);
    engine::RectTransform* container = engine::UiFactory::CreateStretched("_container", rect);
    bar->_container = container;
    engine::RectTransform* content = engine::UiFactory::CreateStretched("_content", container);
    content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(12.0f);
    bar->_content = content;
    return bar;
}

void ShopCategoryBarLiveOps::OnOpened(ShopScreenBase& screen, ShopWindow& window, kit::SignalBus* bus) {
    // Must precede Initialize, which passes the bus on to each button it creates.
    _state->bus = bus;
    Initialize(screen, window);
    if (engine::RectTransform* container = _container.Get()) {
        container->SetLocalScale(engine::Vector3(ShopCategoryBar::OpenedScale));
        container->SetAnchoredPosition(engine::Vector2(ShopCategoryBar::OpenedX, ShopCategoryBar::OpenedY));
    }
}

void ShopCategoryBarLiveOps::Initialize(ShopScreenBase& screen, ShopWindow& window) {
    _state->shopScreen = &screen;
    _state->shopWindow = &window;
    // Old buttons have to go first: creation appends to the same lists, and a second opening would
    // otherwise double them.
    CleanUpButtons();
    CreateCategoryButtons();
    _state->initialized = true;
}

// Relies on the references stored by OnOpened. Without a window no button can be made, and the bar
// hides itself.
void ShopCategoryBarLiveOps::Refresh() {
    CleanUpButtons();
    CreateCategoryButtons();
}

void ShopCategoryBarLiveOps::CleanUpButtons() {
    if (engine::RectTransform* content = _content.Get()) {
        // Runs from the last child to the first, so the remaining indices stay valid even if a
        // child leaves the list.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            // Out of the layout at once; gone at the end of the frame.
            child->SetActive(false);
            engine::Object::Destroy(child);
        }
    }
    _state->buttons.clear();
    _state->sectionPositions.clear();
    // Minus one means no section; the old index could otherwise point at an unrelated button after
    // the rebuild.
    _state->currentSection = -1;
}

// Pages keep the window's order. For example, page A with navigation, B without and C with it give
// two buttons, A's also holding B.
void ShopCategoryBarLiveOps::CreateCategoryButtons() {
    State& state = *_state;
    ShopWindow* window = state.shopWindow.Get();
    engine::GameObject* buttonTemplate = _buttonTemplate.Get();
    engine::RectTransform* content = _content.Get();
    if (window && buttonTemplate && content) {
        for (const engine::Ref<PageViewBase>& ref : window->ActivePages) {
            PageViewBase* page = ref.Get();
            // An offers page without slots is dropped before the navigation check, so it neither
            // gets a button nor joins another page's group.
            if (!page || (dynamic_cast<PageViewOffers*>(page) && page->GetSlotsCount() == 0)) {
                continue;
            }
            if (!page->ShouldShowNavigation()) {
                // Grouped under the button before it; before the first one it has none.
                if (!state.buttons.empty()) {
                    state.buttons.back()->AddAdditionalPage(page);
                }
                continue;
            }
            engine::GameObject* made = engine::Object::Instantiate(buttonTemplate, content);
            auto* button = made ? made->GetComponent<ShopCategoryButtonLiveOps>() : nullptr;
            if (!button) {
                continue;
            }
            button->Init(page, state.bus);
            button->OnClick = [this](PageViewBase* clicked) { OnButtonClicked(clicked); };
            state.buttons.emplace_back(button);
        }
    }
    // A separate pass after the loop, because a button may still receive additional pages while
    // later pages are being read.
    for (const engine::Ref<ShopCategoryButtonLiveOps>& button : state.buttons) {
        button->UpdatePageBadge();
    }
    if (state.buttons.empty()) {
        if (!state.emptyLogged) {
            state.emptyLogged = true;
            kit::Log::Warning(EmptyBarLog);
        }
        // Hiding is not final: a later Refresh or OnOpened that finds pages shows the bar again.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (size_t i = 0; i < state.buttons.size(); ++i) {
        // The index refers to state.buttons and not to the sorted list, so sorting can't break the
        // link. With buttons 0, 1 and 2 at x 0.5, 0 and 0.9, the sorted indices are 1, 0, 2 and
        // button 1 is selected first.
        state.sectionPositions.emplace_back(PositionOf(state.buttons[i]->PageView()), static_cast<int>(i));
    }
    std::stable_sort(state.sectionPositions.begin(), state.sectionPositions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    SetCurrentSection(state.sectionPositions.front().second);
}

// Falls back to 0, the left end, when the screen, the page or its rectangle is missing, so such a
// button still has a place in the order.
float ShopCategoryBarLiveOps::PositionOf(PageViewBase* page) const {
    ShopScreenBase* screen = _state->shopScreen;
    auto* rect = page ? page->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return screen && rect ? screen->GetNormalizedPositionOfSection(*rect).x : 0.0f;
}

PageViewBase* ShopCategoryBarLiveOps::CurrentSection() const {
    const State& state = *_state;
    const int index = state.currentSection;
    // Covers the -1 left by CleanUpButtons as well as a button that no longer exists; callers get
    // null for both.
    if (index < 0 || index >= static_cast<int>(state.buttons.size()) || !state.buttons[index]) {
        return nullptr;
    }
    return state.buttons[index]->PageView();
}

void ShopCategoryBarLiveOps::SetCurrentSection(int index) {
    // Stored before the lookup, since CurrentSection derives the page from this index.
    _state->currentSection = index;
    PageViewBase* page = CurrentSection();
    for (const engine::Ref<ShopCategoryButtonLiveOps>& button : _state->buttons) {
        if (button) {
            button->OnSectionChanged(page);
        }
    }
}

void ShopCategoryBarLiveOps::OnButtonClicked(PageViewBase* page) {
    State& state = *_state;
    // Compares pages, not indices, because a button reports the page it was clicked for. The
    // selection itself is left to Update.
    if (page == CurrentSection() || !state.shopScreen) {
        return;
    }
    auto* rect = page ? page->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // A page without a rectangle scrolls to the start, matching the fallback position used for
    // sorting.
    state.shopScreen->ScrollToSection(
        rect ? state.shopScreen->GetNormalizedPositionOfSection(*rect) : engine::Vector2(0.0f, 0.0f), true);
}

void ShopCategoryBarLiveOps::Update() {
    State& state = *_state;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!state.initialized || !scroll) {
        return;
    }
    const int current = state.currentSection;
    // With a single button SectionAt returns the current index, so the selection made at creation
    // stays.
    const int found = ShopCategoryBar::SectionAt(state.sectionPositions, scroll->horizontalNormalizedPosition(), current);
    if (found != current) {
        SetCurrentSection(found);
    }
}

} // namespace Game::Meta::Shop
