#pragma once

#include <cstdint>
#include <string>

#include "game/core/startup/IInitializableAfter.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"

namespace kit {
class SignalBus;
}

namespace Pellan::PellanKeltaIntegration::Load {
class LootBoxConfiguration;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Core {
class UIManager;
}

namespace Game::Data {
class DataManager;
}

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Meta::Shop {

// The main menu's rewarded-video loot box: whether it is on offer, and its
// opening. The offer is looked at only when the menu opens or ammunition
// unlocks, so a cooldown that runs out while the menu stays open shows at the
// next opening of the menu.
class MenuLootBoxController final : public Core::IInitializableAfter<Data::DataManager>, public kit::IDisposable {
public:
    static constexpr const char* LastLootboxTimeKey = "last_rewarded_lootbox_time_secs";

    MenuLootBoxController();
    ~MenuLootBoxController() override;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    const kit::IReadOnlyReactiveProperty<bool>& RewardedLootboxAvailable() const { return _rewardedLootboxAvailable; }

    // Starts the cooldown, then opens the box's screen. The video's placement
    // is not used: the grant is placed as the box's own.
    void OpenRewardedLootBox(const std::string& lootboxId, Pellan::PellanKeltaIntegration::Placement placementType);
    bool CanShow() const;
    void UpdateState();
    bool AnyPremiumTorpedoUnlocked() const;

private:
    // Unix seconds on the game's trusted clock: moving the device's clock
    // forward gives no box early.
    int64_t NowSeconds() const;

    Data::DataManager* _dataManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    kit::SignalBus* _bus = nullptr;
    const Online::ITimeProvider* _timeProvider = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration* _lootboxConfig = nullptr;
    kit::ReactiveProperty<bool> _rewardedLootboxAvailable{false};
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Meta::Shop
