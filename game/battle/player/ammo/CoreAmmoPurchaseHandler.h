#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class CoreAmmoPurchaseConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data
namespace Game::Weapons {
class AmmoBlueprint;
class AmmoHandler;
} // namespace Game::Weapons

namespace Game::Player {

// Sells ammunition during a mission: when the player has run out of one
// that has a price row, the HUD's purchase button opens a popup that sells
// the configured rounds for upgrade points, the level paused meanwhile. The
// price climbs with the purchases of that ammunition in the mission.
//
// Bought rounds go into the player's saved inventory. Unless the ammunition
// is premium, the next level's start replaces the level's rounds by its own
// grant, so what was bought lasts for the level it was bought in.
class CoreAmmoPurchaseHandler final : public Core::IInitializableAfter<Data::DataManager>, public kit::IDisposable {
public:
    explicit CoreAmmoPurchaseHandler(kit::DiContainer& container);
    // The configuration is read from the project's ConfigManager unless
    // given (tests).
    CoreAmmoPurchaseHandler(kit::SignalBus& bus, Weapons::AmmoHandler& ammoHandler, Core::UIManager* uiManager,
                            Pellan::PellanKeltaIntegration::Load::CoreAmmoPurchaseConfiguration* config);
    ~CoreAmmoPurchaseHandler() override;
    CoreAmmoPurchaseHandler(const CoreAmmoPurchaseHandler&) = delete;
    CoreAmmoPurchaseHandler& operator=(const CoreAmmoPurchaseHandler&) = delete;

    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    // The same with the inventory handed in; `isAvailable` replaces the
    // inventory's own test (unlocked and usable by the ammunition section),
    // for tests without a started configuration.
    void UseInventory(Data::PlayerAmmoInventoryData& ammoData,
                      std::function<bool(const std::string&)> isAvailable = {});
    void Dispose() override;

    bool CanPurchase(const std::string& ammoType) const;
    void OnAddButtonPressed(const std::string& ammoType);
    int32_t GetPurchasedCount(const std::string& ammoType) const;

private:
    kit::Task<void> ShowPopup(Weapons::AmmoBlueprint* ammo);

    kit::SignalBus* _bus;
    Weapons::AmmoHandler* _ammoHandler;
    Core::UIManager* _uiManager;
    Pellan::PellanKeltaIntegration::Load::CoreAmmoPurchaseConfiguration* Config() const;

    mutable Pellan::PellanKeltaIntegration::Load::CoreAmmoPurchaseConfiguration* _config;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Data::PlayerAmmoInventoryData* _ammoData = nullptr;
    std::function<bool(const std::string&)> _isAvailable;
    std::unordered_map<std::string, int32_t> _purchaseCounts;
    kit::Disposable _missionStarted;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Player
