/*
 * Keeps the armory's panels in step with the vehicle the menu scene shows. Opening subscribes to
 * vehicle swaps, fills the panels, and only then requests the vehicle named in the opening
 * properties, if there is one; later swap signals refill the info and purchase panels. Closing
 * takes this down again, and once closed the screen requests the player's selected vehicle if
 * another is on show. The services are looked up once into the shared state and may be null, so
 * their users check them first.
 */
#include "game/menus/armory/ArmoryShardedScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/armory/ShardedArmoryConfig.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Core::MetaSignals;

namespace {

// The panel, opened when it is not open yet; null when it can be neither.
template <class T> T* TryGetPanel(Core::UIManager& ui) {
    T* panel = nullptr;
    // An open panel is reused; one that is closed, or open but not obtainable, goes on to TryOpen.
    // Callers must still check for null.
    if (ui.IsOpen<T>() && ui.TryGetScreen<T>(panel)) {
        return panel;
    }
    return ui.TryOpen<T>();
}

// The player's stored choice, which can differ from the vehicle on show. Missing data and a
// missing selection both give an empty string, which OnClosed takes as nothing to return to.
std::string SelectedVehicleId() {
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    if (!data) {
        data = Data::DataManager::Instance();
    }
    const Data::VehicleData* vehicles = data ? data->Find<Data::VehicleData>() : nullptr;
    return vehicles && vehicles->SelectedVehicleId ? *vehicles->SelectedVehicleId : std::string();
}

} // namespace

bool ArmoryShardedScreen::TestActive() const {
    return ShardedArmoryConfig::IsActive(ShardedArmoryConfig::Find());
}

void ArmoryShardedScreen::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.ui = FindMenuService<Core::UIManager>();
    state.vehicleHandler = FindMenuService<Weapons::VehicleHandler>();
    state.vehicleManager = FindMenuService<MenuVehicleManager>();
}

// Without a vehicle manager this falls back to the selected vehicle, so OnClosed then finds both
// ids equal and requests no swap.
std::string ArmoryShardedScreen::DisplayedVehicleId() const {
    const MenuVehicleManager* manager = _state->vehicleManager;
    return manager ? manager->DisplayedVehicleId() : SelectedVehicleId();
}

void ArmoryShardedScreen::OnOpening() {
    State& state = *_state;
    // A null ui means OnCreated has not run or found no UIManager, so all the services are looked
    // up again.
    if (!state.ui) {
        OnCreated();
    }
    // Ends an earlier subscription first, so that one swap never refills the panels twice.
    state.vehicleSwapped.Dispose();
    if (state.bus) {
        state.vehicleSwapped = state.bus->Subscribe<MetaSignals::VehicleSwappedSignal>(
            [this](const MetaSignals::VehicleSwappedSignal& signal) { OnVehicleSwapped(signal); });
    }
    InitializeAll();
    if (!state.bus) {
        return;
    }
    // Comes after the subscription and the filling: a swap signal raised even during this Fire
    // reaches OnVehicleSwapped, and InitializeAll cannot put the former vehicle back over it.
    if (Properties && Properties->VehicleId && !Properties->VehicleId->empty()) {
        state.bus->Fire(MetaSignals::SwapVehicleRequestSignal(*Properties->VehicleId));
    }
    state.bus->TryFire(Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal(false));
}

void ArmoryShardedScreen::OnOpened() {
    if (_state->bus) {
        _state->bus->TryFire(Core::ArmoryOpenedSignal{});
    }
}

void ArmoryShardedScreen::InitializeAll() {
    State& state = *_state;
    if (!state.ui) {
        return;
    }
    const std::string displayed = DisplayedVehicleId();
    // The row is opened even without a vehicle handler; it just stays unfilled, as it needs the
    // blueprints.
    if (auto* row = TryGetPanel<IArmoryShardedVehicleSelectionPanel>(*state.ui); row && state.vehicleHandler) {
        row->Initialize(state.vehicleHandler->Blueprints(), displayed);
    }
    if (auto* info = TryGetPanel<IArmoryShardedVehicleInfoPanel>(*state.ui)) {
        info->Initialize(displayed);
    }
    if (auto* purchase = TryGetPanel<IArmoryShardedPurchasePanel>(*state.ui)) {
        purchase->Initialize(displayed);
    }
}

// Takes the id from the signal, so it does not matter whether the vehicle manager has already
// moved on. The vehicle row is not refilled here.
void ArmoryShardedScreen::OnVehicleSwapped(const MetaSignals::VehicleSwappedSignal& signal) {
    State& state = *_state;
    if (!state.ui) {
        return;
    }
    if (auto* info = TryGetPanel<IArmoryShardedVehicleInfoPanel>(*state.ui)) {
        info->Initialize(signal.VehicleId);
    }
    if (auto* purchase = TryGetPanel<IArmoryShardedPurchasePanel>(*state.ui)) {
        purchase->Initialize(signal.VehicleId);
    }
}

void ArmoryShardedScreen::OnClosing() {
    State& state = *_state;
    if (state.ui) {
        state.ui->TryClose<IArmoryShardedVehicleSelectionPanel>();
        state.ui->TryClose<IArmoryShardedVehicleInfoPanel>();
        state.ui->TryClose<IArmoryShardedPurchasePanel>();
    }
    // Has to end before OnClosed requests its swap: a live handler would answer that swap through
    // TryGetPanel, which opens the panels just closed.
    state.vehicleSwapped.Dispose();
    // Opened on a vehicle once: the next plain opening shows the displayed one.
    Properties.reset();
    if (state.bus) {
        state.bus->TryFire(Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal(true));
    }
}

void ArmoryShardedScreen::OnClosed() {
    State& state = *_state;
    const std::string selected = SelectedVehicleId();
    // With A selected and B on show, A is requested; with A on show there is nothing to do.
    if (state.bus && !selected.empty() && DisplayedVehicleId() != selected) {
        state.bus->Fire(MetaSignals::SwapVehicleRequestSignal(selected));
    }
}

Lumarth::UIFramework::ScreenInfo ArmoryShardedScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a size delta of 0 stretch the root over its whole parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<ArmoryShardedScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
