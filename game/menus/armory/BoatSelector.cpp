/*
 * Runs one entry of the vehicle list from its creation to the tap. Awake looks up the menu
 * services and the vehicle's configuration, then HandleButtonActivation decides whether the entry
 * stays; Start hooks up the buttons and the swap signal. The lookups and subscriptions share one
 * Services block, whose removed flag carries the decision on to Start. Selecting only sends a swap
 * request over the bus, and the mark is refreshed when the swapped signal arrives.
 */
#include "game/menus/armory/BoatSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/events/leagues/types/ICustomizeScreen.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Core::MetaSignals;
namespace Load = Pellan::PellanKeltaIntegration::Load;

std::string BoatSelector::VehicleId() const { return _subInfo ? _subInfo->Identifier() : std::string(); }

void BoatSelector::Awake() {
    if (!_subInfo) {
        RemoveSelf();
        return;
    }
    Services& services = *_services;
    services.bus = FindMenuService<kit::SignalBus>();
    services.menuVehicleManager = FindMenuService<MenuVehicleManager>();
    services.data = FindMenuService<Data::DataManager>();
    services.ui = FindMenuService<Core::UIManager>();
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // Until the configuration has finished loading, vehicleConfig stays null, and then only an
    // owned vehicle keeps its entry here.
    if (config && config->InitFinished()) {
        const Load::VehicleConfigurationData* entry = nullptr;
        if (config->Get<Load::VehicleConfiguration>().GetDeserialized().TryGetConfigData(VehicleId(), entry)) {
            services.vehicleConfig = entry;
        }
    }
    // Has to come after the lookups, since the decision reads the player data and the
    // configuration. The call is virtual, so a derived entry applies its own rule at this point.
    HandleButtonActivation();
}

void BoatSelector::RemoveSelf() {
    // Start checks this flag, so an entry that is already on its way out subscribes to nothing.
    _services->removed = true;
    engine::Object::Destroy(gameObject());
}

const Load::VehicleConfigurationData* BoatSelector::VehicleConfig() const { return _services->vehicleConfig; }

bool BoatSelector::IsUnlocked() const {
    const auto* vehicles = _services->data ? _services->data->Find<Data::VehicleData>() : nullptr;
    return vehicles && vehicles->IsUnlocked(VehicleId());
}

void BoatSelector::HandleButtonActivation() {
    if (IsUnlocked()) {
        return;
    }
    const Load::VehicleConfigurationData* config = VehicleConfig();
    const auto* vehicles = _services->data ? _services->data->Find<Data::VehicleData>() : nullptr;
    // Being on sale is not enough: a locked vehicle must also count as accessed in the player's
    // data. Missing data or a missing configuration entry removes the entry too.
    const bool onSale = config && config->Enabled && config->SellInArmory;
    if (!(onSale && vehicles && vehicles->IsAccessed(VehicleId()))) {
        RemoveSelf();
    }
}

void BoatSelector::Start() {
    if (_services->removed) {
        return;
    }
    Services& services = *_services;
    if (engine::Button* button = _button.Get()) {
        services.click = button->onClick.Subscribe([this] { OnClick(); });
    }
    if (engine::Button* customize = _customizeButton.Get()) {
        services.customize = customize->onClick.Subscribe([this] {
            if (Core::UIManager* ui = _services->ui) {
                ui->TryOpen<Leagues::ICustomizeScreen>();
            }
        });
        customize->gameObject()->SetActive(false);
    }
    if (services.bus) {
        services.swapped = services.bus->Subscribe<MetaSignals::VehicleSwappedSignal>([this] { RefreshSelected(); });
    }
    // The signal reports later swaps only, so the mark for the vehicle already on show is set
    // here.
    RefreshSelected();
}

// The callbacks capture this, so they must be gone before the entry is.
void BoatSelector::OnDestroy() {
    _services->click.Dispose();
    _services->customize.Dispose();
    _services->swapped.Dispose();
}

void BoatSelector::RefreshSelected() {
    engine::GameObject* selected = _selected.Get();
    MenuVehicleManager* manager = _services->menuVehicleManager;
    if (selected) {
        // Without a manager no vehicle counts as on show, and the mark is switched off.
        selected->SetActive(manager && manager->DisplayedVehicleId() == VehicleId());
    }
}

void BoatSelector::Select() {
    if (kit::SignalBus* bus = _services->bus) {
        bus->Fire(MetaSignals::SwapVehicleRequestSignal(VehicleId()));
    }
}

bool BoatSelector::CanSelectBoatWithPointsPurchase() const {
    if (IsUnlocked()) {
        return true;
    }
    // Enabled and IsAccessed are not asked again, because the base HandleButtonActivation has
    // already removed a locked entry that failed them.
    const Load::VehicleConfigurationData* config = VehicleConfig();
    return config && config->SellInArmory;
}

void BoatSelector::OnClick() {
    if (CanSelectBoatWithPointsPurchase()) {
        Select();
        return;
    }
    if (Core::UIManager* ui = _services->ui) {
        auto props = std::make_shared<Meta::Shop::ShopScreenProperties>();
        props->SectionType = Meta::Shop::ShopSectionType::Vehicle;
        ui->TryOpen<Meta::Shop::IShopScreen>(props);
    }
}

} // namespace Game::Menus
