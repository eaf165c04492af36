#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/player/types/VehicleLevelData.h"
#include "game/menus/armory/ProgressView.h"
#include "game/menus/armory/ShardedPurchaseButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"

namespace engine {
class RectTransform;
}
namespace Game::Data {
class DataManager;
class VehicleProgressData;
} // namespace Game::Data

namespace Game::Menus {

// Raises an unlocked vehicle one level at a time: a bar of its level and
// exactly one button, in shards for a sharded level (which also adds a
// star), in upgrade points otherwise. A bought level adds its counts to each
// of the vehicle's upgrade types; the last level hides both buttons.
class VehicleUpgradeSection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _upgradePanelObject;
    engine::Ref<ShardedPurchaseButton> _shardedPurchaseButton;
    engine::Ref<Core::UI::PurchaseButtonCurrency> _purchaseButtonCurrency;
    engine::Ref<ProgressView> _progressView;
    engine::Ref<engine::GameObject> _upgradeVfx;
    // Called after a bought level has been stored.
    std::function<void()> OnLevelBought;

    static Pellan::PellanKeltaIntegration::AnalyticsPlacement LevelUpgradePlacement();
    static Pellan::PellanKeltaIntegration::AnalyticsPlacement StarUpgradePlacement();
    static uint32_t GetUpgradeCost(const Player::VehicleLevelData& levelData);

    void Initialize();
    void Initialize(const std::string& vehicleId);
    void SetActive(bool isActive);
    void UpdateLevel(uint32_t level);
    void MakeUpgradeFree();
    engine::RectTransform* UpgradeButton() const;
    void HandlePurchaseButtonWithActualCost();
    void HandlePurchaseButtonWithCost(uint32_t cost) { HandlePurchaseButtons(cost); }
    void HandlePurchaseButtonActivation();
    void HandlePurchaseButtons(uint32_t cost);
    void DisablePurchaseButtons();
    void OnPurchaseComplete();
    void ResetVariables();
    void ResetButtonSubscriptions();

    const std::optional<std::string>& VehicleId() const { return _state->vehicleId; }
    // How often the upgrade effect was restarted.
    int UpgradeVfxPlays() const { return _state->vfxPlays; }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override { ResetVariables(); }

private:
    void WatchLevel();

    struct State {
        bool initialized = false;
        Player::IUpgradeController* upgradeController = nullptr;
        Data::VehicleProgressData* vehicleProgressData = nullptr;
        std::optional<std::string> vehicleId;
        const Player::VehicleUpgradeConfigurationData* configurationData = nullptr;
        std::optional<Player::VehicleLevelData> levelData;
        int32_t maxLevel = 0;
        kit::Disposable levelChangeHandle;
        bool watching = false;
        int vfxPlays = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
