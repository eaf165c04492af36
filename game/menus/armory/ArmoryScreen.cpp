/*
 * Switches the armory between the upgrade panel and the preview panel, driven by bus signals.
 * Opening subscribes first, then opens the selector and upgrade panels, and then asks for the
 * vehicle named in the properties, if there is one. The swap signal that comes back ends in
 * ShowVehicle, which picks the panel. Closing undoes all of it. The bus and UI manager are looked
 * up once on creation and either may be null, so they are checked before use. The selector panel
 * builds its entries from the vehicle blueprints, and both screens register their templates
 * through one shared helper.
 */
#include "game/menus/armory/ArmoryScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/armory/BoatSelector.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IArmoryBoatPreviewPanel.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/menus/main/MenuServices.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Core::MetaSignals;

// While no started configuration is at hand this answers true, the same answer as for upgrades
// that are switched off.
bool ArmoryScreen::TestActive() const {
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return true;
    }
    return !config->Get<Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfiguration>().IsActive;
}

void ArmoryScreen::OnCreated() {
    _state->bus = FindMenuService<kit::SignalBus>();
    _state->ui = FindMenuService<Core::UIManager>();
}

void ArmoryScreen::OnOpening() {
    State& state = *_state;
    // Subscribing comes before the swap request further down, so an answer sent during that very
    // call is still received.
    if (state.bus) {
        state.subscriptions.Add(state.bus->Subscribe<MetaSignals::VehicleSwappedSignal>(
            [this](const MetaSignals::VehicleSwappedSignal& signal) { ShowVehicle(signal.IsPreview, signal.VehicleId); }));
        // An unlock needs no vehicle id here: ShowVehicle reads the id only when it opens a
        // preview.
        state.subscriptions.Add(state.bus->Subscribe<Core::VehicleUnlockedSignal>([this] { ShowVehicle(false, {}); }));
    }
    if (state.ui) {
        state.ui->TryOpen<IArmoryBoatSelectorPanel>();
        state.ui->TryOpen<IArmoryUpgradePanel>();
    }
    if (!state.bus) {
        return;
    }
    // Missing properties, an unset id and an empty id all mean that no vehicle was asked for, so
    // the selection is left alone.
    if (Properties && Properties->VehicleId && !Properties->VehicleId->empty()) {
        state.bus->Fire(MetaSignals::SwapVehicleRequestSignal(*Properties->VehicleId));
    }
    state.bus->TryFire(Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal(false));
}

void ArmoryScreen::OnClosing() {
    State& state = *_state;
    // Dropped before the panels close, so a swap signal arriving during the closing cannot open
    // one of them again.
    state.subscriptions.Clear();
    if (state.ui) {
        state.ui->TryClose<IArmoryBoatSelectorPanel>();
        state.ui->TryClose<IArmoryUpgradePanel>();
        state.ui->TryClose<Core::IArmoryBoatPreviewPanel>();
    }
    // Opened on a vehicle once: the next plain opening keeps the selected one.
    Properties.reset();
    if (state.bus) {
        state.bus->TryFire(Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal(true));
    }
}

void ArmoryScreen::ShowVehicle(bool preview, const std::string& vehicleId) {
    Core::UIManager* ui = _state->ui;
    if (!ui) {
        return;
    }
    // In both cases the wanted panel is opened before the other one is closed. A preview that is
    // already open is left as it is, since vehicleId is handed over only on opening.
    if (preview) {
        if (!ui->IsOpen<Core::IArmoryBoatPreviewPanel>()) {
            ui->TryOpen<Core::IArmoryBoatPreviewPanel>(std::make_shared<Core::ArmoryBoatPreviewPanelProps>(vehicleId));
        }
        ui->TryClose<IArmoryUpgradePanel>();
        return;
    }
    if (!ui->IsOpen<IArmoryUpgradePanel>()) {
        ui->TryOpen<IArmoryUpgradePanel>();
    }
    ui->TryClose<Core::IArmoryBoatPreviewPanel>();
}

namespace {

template <class TScreen> Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine, std::string_view templateName) {
    const std::string name(templateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a zero size delta make the root fill its parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<TScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace

void ArmoryBoatSelectorPanel::AddSelectors() {
    auto* handler = FindMenuService<Weapons::VehicleHandler>();
    if (!handler) {
        return;
    }
    // Entries run downwards in steps of 140: the first sits at 600, the second at 460, the third
    // at 320. With a height of 120 that leaves a gap of 20.
    float y = 600.0f;
    for (const auto& blueprint : handler->Blueprints()) {
        const std::string id = blueprint->Identifier();
        // Made switched off, so that the entry decides with its vehicle set.
        engine::GameObject* entry = engine::GameObject::Create("BoatSelector_" + id, transform());
        entry->SetActive(false);
        auto* rect = entry->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
        rect->SetAnchoredPosition(engine::Vector2(-420.0f, y));
        y -= 140.0f;
        engine::Button* button = engine::UiFactory::CreateButton("_button", rect, id);
        button->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
        auto* selector = entry->AddComponent<BoatSelector>();
        selector->_subInfo = blueprint;
        selector->_button = button;
        selector->_selected = engine::UiFactory::CreateRect("_selected", rect)->gameObject();
        engine::Button* customize = engine::UiFactory::CreateButton("_customizeButton", rect, "");
        // The list never offers the customisation; the entry hides it too.
        customize->gameObject()->SetActive(false);
        selector->_customizeButton = customize;
        // Switched on last, when the button, the highlight and the customise button are set as
        // well as the vehicle.
        entry->SetActive(true);
    }
}

Lumarth::UIFramework::ScreenInfo ArmoryScreen::RegisterTemplate(engine::Engine& engine) {
    return Register<ArmoryScreen>(engine, TemplateName);
}

Lumarth::UIFramework::ScreenInfo ArmoryBoatSelectorPanel::RegisterTemplate(engine::Engine& engine) {
    return Register<ArmoryBoatSelectorPanel>(engine, TemplateName);
}

} // namespace Game::Menus
