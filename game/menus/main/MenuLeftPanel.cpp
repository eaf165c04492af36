/*
 * Builds the main menu's left column of buttons and decides at each opening which of them show and
 * which are locked. RegisterTemplate stores a builder that makes the object tree, wires its parts
 * into the panel's fields and then places the badges. OnCreated looks up the services once and
 * ties the clicks to signals on the bus; OnOpening gathers the facts, passes them to Arrange and
 * applies the result. Services may be absent, so their pointers are checked before use. Both
 * layouts share this code and differ in component type, template name and TestActive.
 */
#include "game/menus/main/MenuLeftPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/DataManager.h"
#include "game/events/timed/types/IRaidEventController.h"
#include "game/menus/armory/BadgeArmory.h"
#include "game/menus/common/GenericDooberTargetMono.h"
#include "game/menus/main/ShopButtonController.h"
#include "game/menus/main/GoToSectionButton.h"
#include "game/menus/main/HintView.h"
#include "game/menus/main/MenuServices.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

// Turns facts into visibility without touching the scene, so the rules can be checked by
// themselves. The lock flags are worked out even for a button that is not shown.
MenuLeftPanel::Arrangement MenuLeftPanel::Arrange(const Facts& facts) {
    Arrangement shown;
    // Level 0 is also what OnOpening passes when there is no player data; everything stays false,
    // the lock flags included.
    if (facts.level == 0) {
        return shown;
    }
    const MenuConfiguration& config = facts.config;
    // The start level itself is open: with a start level of 3, level 2 is locked and level 3 is
    // not.
    shown.portsLocked = facts.level < config.PortsStartLevel;
    shown.portsShown = config.PortsOn;
    shown.armoryShown = !facts.raidRunning;
    shown.ammoShown = !config.CompactAmmoInventory;
    shown.fleetLocked = !config.FleetUnlocked;
    // The compact layout shows the fleet locked before its unlock; the
    // regular one hides it until then.
    shown.fleetShown =
        !facts.raidRunning && config.FleetEnabled && (config.FleetUnlocked || config.V35MenuRedesign);
    return shown;
}

void MenuLeftPanel::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.data = FindMenuService<Data::DataManager>();
    state.raid = FindMenuService<::Game::Events::IRaidEventController>();
    // The handlers below copy this pointer instead of capturing the panel, so they use nothing of
    // the panel when they run.
    kit::SignalBus* bus = state.bus;
    if (engine::Button* armory = _armoryButton.Get()) {
        state.armoryClick = armory->onClick.Subscribe([bus] {
            if (bus) {
                bus->Fire(Core::ArmoryButtonPressedSignal{});
            }
        });
    }
    if (engine::Button* ammo = _ammoButton.Get()) {
        state.ammoClick = ammo->onClick.Subscribe([bus] {
            if (bus) {
                bus->Fire(Core::AmmoButtonPressedSignal{});
            }
        });
        // A first setting from the configuration alone; each opening decides again, with the level
        // taken into account.
        ammo->gameObject()->SetActive(!MenuConfiguration::Read().CompactAmmoInventory);
    }
    if (GoToSectionButton* fleet = _fleetButton.Get()) {
        fleet->OnUnlockedSelect = [bus] {
            if (bus) {
                bus->Fire(Fleet::FleetSignals::FleetManagementOpenRequestSignal{});
            }
        };
    }
    if (GoToSectionButton* ports = _portsButton.Get()) {
        ports->OnUnlockedSelect = [bus] {
            if (bus) {
                bus->Fire(Core::PortButtonPressedSignal{});
            }
        };
    }
}

void MenuLeftPanel::OnOpening() {
    State& state = *_state;
    Facts facts;
    // Without a DataManager the level is 0, which hides the armory, ammunition, fleet and ports
    // buttons. The shop button and the calendar container are not governed by Arrange.
    facts.level = state.data ? state.data->CurrentLevel() : 0;
    // Both must hold: a raid that is active but not yet started does not hide the armory or the
    // fleet.
    facts.raidRunning = state.raid && state.raid->IsRaidActive() && state.raid->IsRaidStarted();
    facts.config = MenuConfiguration::Read();
    const Arrangement shown = Arrange(facts);
    // Takes the base component so that plain buttons and section buttons go through one path; an
    // unset reference is skipped.
    auto show = [](engine::Component* button, bool visible) {
        if (button) {
            button->gameObject()->SetActive(visible);
        }
    };
    show(_armoryButton.Get(), shown.armoryShown);
    show(_ammoButton.Get(), shown.ammoShown);
    show(_portsButton.Get(), shown.portsShown);
    show(_fleetButton.Get(), shown.fleetShown);
    // With these buttons hidden there is no lock to describe, so the section buttons keep the
    // state they had.
    if (facts.level == 0) {
        return;
    }
    if (GoToSectionButton* ports = _portsButton.Get()) {
        ports->SetLockedState(shown.portsLocked);
        // The cast to unsigned makes the clamp necessary: a start level of -1 would otherwise
        // become 4294967295.
        ports->SetLockedInfo(UnlockConfiguration::Create(
            UnlockType::Level, static_cast<uint32_t>(std::max(facts.config.PortsStartLevel, 0))));
    }
    if (GoToSectionButton* fleet = _fleetButton.Get()) {
        fleet->SetLockedState(shown.fleetLocked);
        // Without a requirement the button keeps whatever lock information it had.
        if (facts.config.FleetUnlock) {
            fleet->SetLockedInfo(*facts.config.FleetUnlock);
        }
    }
}

// A step with no control on this panel gives null, as does an unset button, so callers must check
// the result.
engine::RectTransform* MenuLeftPanel::GetTutorialElement(::EMetaTutorialStep step) {
    engine::Component* control = nullptr;
    if (step == ::EMetaTutorialStep::OpenPorts) {
        control = _portsButton.Get();
    } else if (step == ::EMetaTutorialStep::OpenArmory || step == ::EMetaTutorialStep::OpenShardedArmory) {
        control = _armoryButton.Get();
    }
    return control ? control->GetComponent<engine::RectTransform>() : nullptr;
}

void MenuLeftPanel::OnClosing() {
    // Lets the ports button take down a hint left showing, so the next opening starts without it.
    if (GoToSectionButton* ports = _portsButton.Get()) {
        ports->OnClosing();
    }
}

void MenuLeftPanel::OnDestroyed() {
    _state->armoryClick.Dispose();
    _state->ammoClick.Dispose();
}

namespace {

// Makes a button that carries its own lock hint and returns the section component, with its
// references already filled in. UI automation finds the ports button by the name given here, so
// renaming it breaks those taps.
GoToSectionButton* SectionButton(const char* name, engine::Transform* parent, engine::Vector2 position) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, name);
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
    rect->SetAnchoredPosition(position);
    auto* section = button->gameObject()->AddComponent<GoToSectionButton>();
    section->_button = button;
    section->_alphaGroup = button->gameObject()->AddComponent<engine::CanvasGroup>();
    // The hint beside the button, hidden until a locked tap.
    engine::RectTransform* bubble = engine::UiFactory::CreateRect("_lockedHint", rect);
    bubble->SetSizeDelta(engine::Vector2(360.0f, 80.0f));
    // With centred pivots the button reaches 100 to the right of its middle and the 360 wide
    // bubble starts at 300 - 180 = 120, which leaves a gap of 20.
    bubble->SetAnchoredPosition(engine::Vector2(300.0f, 0.0f));
    auto* hint = bubble->gameObject()->AddComponent<HintView>();
    engine::Text* label = engine::UiFactory::CreateText("_label", bubble, "");
    // Keeps the label from catching pointer hits meant for controls behind it.
    label->raycastTarget = false;
    hint->_label = label;
    section->_lockedHint = hint;
    return section;
}

} // namespace

// The root must already carry a RectTransform, which is used here without a check. Taking the
// panel by its base type lets the compact layout be filled by the same code.
void MenuLeftPanel::BuildTree(engine::GameObject& root, MenuLeftPanel& panel) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the panel over its whole parent.
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    auto plain = [rect](const char* name, engine::Vector2 position) {
        engine::Button* button = engine::UiFactory::CreateButton(name, rect, name);
        auto* own = button->GetComponent<engine::RectTransform>();
        own->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
        own->SetAnchoredPosition(position);
        return button;
    };
    // The column steps by 150 with buttons 120 high, leaving 30 between neighbours: shop at 450,
    // armory 300, ammunition 150, fleet 0, ports -150, and the calendar container at -300.
    panel._armoryButton = plain("_armoryButton", engine::Vector2(-420.0f, 300.0f));
    engine::RectTransform* badge =
        engine::UiFactory::CreateRect("BadgeArmory", panel._armoryButton->GetComponent<engine::RectTransform>());
    badge->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
    badge->SetAnchoredPosition(engine::Vector2(90.0f, 50.0f));
    badge->gameObject()->AddComponent<BadgeArmory>();
    panel._ammoButton = plain("_ammoButton", engine::Vector2(-420.0f, 150.0f));
    // The trophy road's ammunition unlocks fly here.
    auto* ammoTarget = panel._ammoButton->gameObject()->AddComponent<GenericDooberTargetMono>();
    ammoTarget->_targetId = GenericDooberTargetType::MainMenuAmmoButton;
    panel._fleetButton = SectionButton("_fleetButton", rect, engine::Vector2(-420.0f, 0.0f));
    panel._portsButton = SectionButton("_portsButton", rect, engine::Vector2(-420.0f, -150.0f));
    engine::RectTransform* calendar = engine::UiFactory::CreateRect("RewardCalendarWidgetContainer", rect);
    calendar->SetAnchoredPosition(engine::Vector2(-420.0f, -300.0f));
    panel.RewardCalendarWidgetContainer = calendar;
    engine::Button* shop = plain("_shopButton", engine::Vector2(-420.0f, 450.0f));
    shop->gameObject()->AddComponent<ShopButtonController>()->_shopButton = shop;
    panel._shopButton = shop;
}

void MenuLeftPanel::PlacePortsBadge(MenuLeftPanel& panel, const PortsBadge& portsBadge) {
    GoToSectionButton* ports = panel._portsButton.Get();
    auto* rect = ports ? ports->GetComponent<engine::RectTransform>() : nullptr;
    // Calling an empty std::function throws, so a registration made without a badge has to be
    // caught here.
    if (portsBadge && rect) {
        portsBadge(*rect);
    }
}

void MenuLeftPanel::PlaceShopBadge(MenuLeftPanel& panel, const ShopBadge& shopBadge) {
    engine::Button* shop = panel._shopButton.Get();
    auto* rect = shop ? shop->GetComponent<engine::RectTransform>() : nullptr;
    if (shopBadge && rect) {
        shopBadge(*rect);
    }
}

Lumarth::UIFramework::ScreenInfo MenuLeftPanel::RegisterTemplate(engine::Engine& engine, PortsBadge portsBadge,
                                                                 ShopBadge shopBadge) {
    const std::string name(TemplateName);
    // The callbacks are moved into the builder, which then owns what it uses and does not depend
    // on this call's arguments.
    engine.Prefabs().Register(name, [portsBadge = std::move(portsBadge),
                                     shopBadge = std::move(shopBadge)](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* panel = root.AddComponent<MenuLeftPanel>();
        // The badges come after this step because they need the buttons BuildTree stores in the
        // panel.
        BuildTree(root, *panel);
        PlacePortsBadge(*panel, portsBadge);
        PlaceShopBadge(*panel, shopBadge);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Looked up by name, so the registration above must come first.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

Lumarth::UIFramework::ScreenInfo MenuLeftCompactPanel::RegisterTemplate(engine::Engine& engine, PortsBadge portsBadge,
                                                                        ShopBadge shopBadge) {
    // Inside this class TemplateName is the compact panel's own constant, which hides the base's.
    // The two layouts are thus registered under different names, and TestActive tells which one
    // applies.
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [portsBadge = std::move(portsBadge),
                                     shopBadge = std::move(shopBadge)](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* panel = root.AddComponent<MenuLeftCompactPanel>();
        BuildTree(root, *panel);
        PlacePortsBadge(*panel, portsBadge);
        PlaceShopBadge(*panel, shopBadge);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
