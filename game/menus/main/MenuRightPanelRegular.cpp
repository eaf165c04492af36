/*
 * Runs the main menu's right column outside the raid: a raid badge above a scrolling list filled
 * by a callback. Registering a template stores a builder that creates the object tree and wires
 * the panel's references. The panel then looks up its services on creation, decides what is
 * visible at each opening, and measures the list again on opening and on each widget display
 * signal. Both layouts share one tree builder.
 */
#include "game/menus/main/MenuRightPanelRegular.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/DataManager.h"
#include "game/events/timed/types/IRaidEventController.h"
#include "game/menus/main/GoToSectionButton.h"
#include "game/menus/main/HintView.h"
#include "game/menus/main/MenuServices.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

// The service pointers may stay null; OnOpening checks them at each use, and without a bus the
// list is measured on opening alone.
void MenuRightPanelRegular::OnCreated() {
    State& state = *_state;
    state.data = FindMenuService<Data::DataManager>();
    state.raid = FindMenuService<::Game::Events::IRaidEventController>();
    if (kit::SignalBus* bus = FindMenuService<kit::SignalBus>()) {
        state.widgetsChanged = bus->Subscribe<Core::MenuWidgetDisplayUpdatedSignal>([this] { Relayout(); });
    }
}

// The subscription's handler captures this, so it must end before the panel does. It is made on
// creation, not on opening, and so is released here rather than on closing.
void MenuRightPanelRegular::OnDestroyed() {
    _state->widgetsChanged.Dispose();
}

void MenuRightPanelRegular::OnOpening() {
    State& state = *_state;
    if (GoToSectionButton* raid = _raidWidget.Get()) {
        // Without a raid controller both flags are false and the badge is hidden. A raid that is
        // enabled but locked gives true && (false || redesign), so it shows in the redesigned menu
        // alone.
        raid->gameObject()->SetActive(
            RaidWidgetShown(state.raid && state.raid->IsEnabled(), state.raid && state.raid->IsUnlocked(),
                            MenuConfiguration::Read().V35MenuRedesign));
    }
    if (engine::ScrollRect* scroll = _widgetsScroll.Get()) {
        // Level 0 hides the list, and so does a missing data manager.
        scroll->gameObject()->SetActive(state.data && state.data->CurrentLevel() > 0);
    }
    // Comes last so that the list is measured with the active state just set.
    Relayout();
}

void MenuRightPanelRegular::Relayout() {
    engine::RectTransform* container = _widgetsContainer.Get();
    engine::ScrollRect* scroll = _widgetsScroll.Get();
    if (!container || !scroll) {
        return;
    }
    // The height read below is current only after this rebuild; without it a widget just shown or
    // hidden would not be counted yet.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    auto* view = scroll->GetComponent<engine::RectTransform>();
    // The comparison is strict: in a view 500 high, content of 500 stays fixed and content of 501
    // scrolls. A missing view turns scrolling off.
    scroll->vertical = view && container->rect().height > view->rect().height;
}

void MenuRightPanelRegular::BuildTree(engine::GameObject& root, MenuRightPanelRegular& panel,
                                      const EventWidgets& eventWidgets) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with no size delta make the root fill its parent.
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    engine::Button* raidButton = engine::UiFactory::CreateButton("_raidWidget", rect, "Raid");
    auto* raidRect = raidButton->GetComponent<engine::RectTransform>();
    raidRect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
    raidRect->SetAnchoredPosition(engine::Vector2(420.0f, 300.0f));
    // The component sits on the button's own object, so OnOpening hides the whole button by
    // switching off the badge's object.
    auto* raid = raidButton->gameObject()->AddComponent<GoToSectionButton>();
    raid->_button = raidButton;
    panel._raidWidget = raid;
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_widgetsScroll", rect);
    auto* scrollRect = scroll->GetComponent<engine::RectTransform>();
    scrollRect->SetSizeDelta(engine::Vector2(220.0f, 500.0f));
    scrollRect->SetAnchoredPosition(engine::Vector2(420.0f, -50.0f));
    panel._widgetsScroll = scroll;
    engine::RectTransform* content = scroll->content.Get();
    if (content) {
        content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    }
    panel._widgetsContainer = content;
    // The callback is empty by default, and calling an empty std::function throws, hence the
    // check. It runs after the layout group is in place.
    if (content && eventWidgets) {
        eventWidgets(*content);
    }
}

Lumarth::UIFramework::ScreenInfo MenuRightPanelRegular::RegisterTemplate(engine::Engine& engine,
                                                                         EventWidgets eventWidgets) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [eventWidgets = std::move(eventWidgets)](engine::GameObject& root) {
        // The transform must be added first, as BuildTree fetches it from the root and uses it
        // unchecked.
        root.AddComponent<engine::RectTransform>();
        BuildTree(root, *root.AddComponent<MenuRightPanelRegular>(), eventWidgets);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

Lumarth::UIFramework::ScreenInfo MenuRightPanelCompactRegular::RegisterTemplate(engine::Engine& engine,
                                                                                EventWidgets eventWidgets) {
    // This class's TemplateName hides the inherited one, so the two layouts register under
    // different names.
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [eventWidgets = std::move(eventWidgets)](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        BuildTree(root, *root.AddComponent<MenuRightPanelCompactRegular>(), eventWidgets);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
