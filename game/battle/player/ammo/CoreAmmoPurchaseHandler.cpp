/*
 * Turns a press of the purchase button into one paused popup and one answer. A press passes the
 * CanPurchase gate, then a coroutine asks for the pause, opens the screen, waits for the answer,
 * raises the count if rounds were bought and asks for the level to go on. The counts per
 * ammunition choose the price and are emptied at each mission start. Nothing is sold until an
 * inventory has been handed over and the configuration can be read. The code here moves neither
 * points nor rounds; it only learns whether the sale was made.
 */
#include "game/battle/player/ammo/CoreAmmoPurchaseHandler.h"

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ICoreAmmoPurchaseScreen.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::Load::CoreAmmoPurchaseConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

CoreAmmoPurchaseHandler::CoreAmmoPurchaseHandler(kit::DiContainer& container)
    : CoreAmmoPurchaseHandler(container.Resolve<kit::SignalBus>(), container.Resolve<Weapons::Arsenal>().AmmoHandler(),
                              container.TryResolve<Core::UIManager>(), nullptr) {
    // The delegated constructor got a null configuration, so Config() looks it up through this
    // manager later. Without a manager it stays null and nothing is sold.
    _configManager = container.TryResolve<ConfigManager>();
}

CoreAmmoPurchaseHandler::CoreAmmoPurchaseHandler(kit::SignalBus& bus, Weapons::AmmoHandler& ammoHandler,
                                                 Core::UIManager* uiManager, CoreAmmoPurchaseConfiguration* config)
    : _bus(&bus),
      _ammoHandler(&ammoHandler),
      _uiManager(uiManager),
      _config(config),
      _tasks(std::make_unique<kit::TaskGroup>()) {}

// The popup coroutine and the mission subscription both use this object, so they are ended before
// its members go.
CoreAmmoPurchaseHandler::~CoreAmmoPurchaseHandler() { Dispose(); }

void CoreAmmoPurchaseHandler::OnInitFinishedFor(Data::DataManager& dataManager) {
    Data::PlayerAmmoInventoryData* inventory = dataManager.Find<Data::PlayerAmmoInventoryData>();
    if (inventory == nullptr) {
        kit::Log::Error("CoreAmmoPurchaseHandler: the player's data has no ammunition inventory; nothing is sold");
        return;
    }
    UseInventory(*inventory);
}

void CoreAmmoPurchaseHandler::UseInventory(Data::PlayerAmmoInventoryData& ammoData,
                                           std::function<bool(const std::string&)> isAvailable) {
    _ammoData = &ammoData;
    _isAvailable = std::move(isAvailable);
    _missionStarted = _bus->Subscribe<MissionStartedSignal>([this] { _purchaseCounts.clear(); });
}

void CoreAmmoPurchaseHandler::Dispose() {
    _missionStarted.Dispose();
    if (_tasks) {
        _tasks->KillAll();
    }
}

// Looks up without inserting, so asking about an ammunition never sold leaves the map alone. The 0
// it gives selects the first price.
int32_t CoreAmmoPurchaseHandler::GetPurchasedCount(const std::string& ammoType) const {
    const auto found = _purchaseCounts.find(ammoType);
    return found == _purchaseCounts.end() ? 0 : found->second;
}

CoreAmmoPurchaseConfiguration* CoreAmmoPurchaseHandler::Config() const {
    // Read at the first question: the configuration may start after the
    // mission container is made (in tests it does).
    if (_config == nullptr && _configManager != nullptr && _configManager->InitFinished()) {
        // Kept after the first successful read; until then each question tries again and gets
        // null.
        _config = &_configManager->Get<CoreAmmoPurchaseConfiguration>();
    }
    return _config;
}

bool CoreAmmoPurchaseHandler::CanPurchase(const std::string& ammoType) const {
    // Config() has to be asked first: it fills _config, which the last test of this line and the
    // price lookup below dereference.
    if (Config() == nullptr || _ammoData == nullptr || !_config->AmmoPurchaseEnabled) {
        return false;
    }
    const bool available = _isAvailable ? _isAvailable(ammoType) : _ammoData->IsAvailable(ammoType, true);
    // A single round left is enough to refuse the sale.
    if (!available || _ammoData->GetInventoryFor(ammoType) > 0) {
        return false;
    }
    return _config->GetAmountAndPriceFor(ammoType, GetPurchasedCount(ammoType)).second > 0;
}

void CoreAmmoPurchaseHandler::OnAddButtonPressed(const std::string& ammoType) {
    Weapons::AmmoBlueprint* ammo = nullptr;
    // The gate is asked again here because a press can arrive after the stock or the configuration
    // has changed.
    if (!CanPurchase(ammoType) || !_ammoHandler->TryGetBlueprint(ammoType, ammo) || ammo == nullptr) {
        return;
    }
    _tasks->Run(ShowPopup(ammo), "CoreAmmoPurchaseHandler.Popup");
}

kit::Task<void> CoreAmmoPurchaseHandler::ShowPopup(Weapons::AmmoBlueprint* ammo) {
    // A copy of its own, because the name is needed again after the wait, when the purchase is
    // counted.
    const std::string identifier = ammo->Identifier();
    _bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, true, false));
    // Amount and price are read once, before the wait, so the popup shows one fixed offer. With
    // prices 100, 200, 400 and one earlier purchase the offer is 200.
    const auto [amount, price] = _config->GetAmountAndPriceFor(identifier, GetPurchasedCount(identifier));
    auto props = std::make_shared<Core::UI::CoreAmmoPurchaseScreenProps>(ammo, amount, price);
    // An empty optional means no answer yet. It is shared because the callbacks held by the props
    // may outlive this coroutine.
    auto result = std::make_shared<std::optional<bool>>();
    // The first answer wins: a purchase followed by the popup's closing stays a purchase.
    kit::Disposable first = props->OnCompleted.Subscribe([result](bool bought) {
        if (!result->has_value()) {
            *result = bought;
        }
    });
    // A popup closed some other way (a scene change, another screen's close)
    // counts as not bought, so the level never stays paused behind it.
    props->OnClosed = [result] {
        if (!result->has_value()) {
            *result = false;
        }
    };
    if (_uiManager != nullptr) {
        _uiManager->Open<Core::UI::ICoreAmmoPurchaseScreen>(props);
    } else {
        *result = false;
    }
    auto answered = [result] { return result->has_value(); };
    co_await kit::WaitUntil(answered);
    if (result->value_or(false)) {
        ++_purchaseCounts[identifier];
    }
    // Sent after either answer; the count is already raised, so whoever hears it finds the next
    // price in force.
    _bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, false, false));
}

} // namespace Game::Player
