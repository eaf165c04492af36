#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/armory/IapPurchaseSection.h"
#include "game/menus/armory/QualityStarsView.h"
#include "game/menus/armory/ShardedPurchaseSection.h"
#include "game/menus/armory/VehicleUpgradeSection.h"
#include "game/menus/common/LevelUI.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class VehicleHandler;
}

namespace Game::Menus {

// The sharded armory's panel for the vehicle on show: name, level and stars,
// then the upgrade section of an unlocked vehicle, or the shard and store
// sections of a locked one it may obtain. An unlock of the vehicle on show
// switches it to the upgrade section.
class ArmoryShardedPurchasePanel final : public Lumarth::UIFramework::UIScreen<>, public IArmoryShardedPurchasePanel {
public:
    static constexpr std::string_view TemplateName = "ArmoryShardedPurchasePanel";

    engine::Ref<VehicleUpgradeSection> _upgradeSection;
    engine::Ref<ShardedPurchaseSection> _shardedPurchaseSection;
    engine::Ref<IapPurchaseSection> _iapPurchaseSection;
    engine::Ref<Core::UI::LevelUI> _vesselLevelView;
    engine::Ref<QualityStarsView> _vesselQualityView;
    engine::Ref<engine::Text> _unitName;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }

    void Initialize(const std::string& vehicleId) override;
    engine::RectTransform* UpgradeButton() override;
    void MakeUpgradeFree() override;

    void SetPanelState(bool isUnlocked);
    // The first product holding exactly one vehicle reward, this vehicle's.
    static IapPurchaseButton::ProductPtr GetProduct(const std::string& id);
    // The shards the first three sharded levels ask, by shard id in the
    // order first met; empty without such levels.
    ShardedPurchaseButton::RewardList GetExtraShardReward() const;
    void UpdateLevel(uint32_t level);
    void UpdateQualityLevel(uint32_t qualityLevel);
    void OnVehicleUnlocked() { SetPanelState(true); }
    void DisposeHandles();

    const std::string& CurrentVehicleId() const { return _state->currentVehicleId; }

protected:
    void OnCreated() override;
    void OnClosed() override;

private:
    void WatchProgress();

    struct State {
        kit::SignalBus* bus = nullptr;
        Weapons::VehicleHandler* vehicleHandler = nullptr;
        std::string currentVehicleId;
        const Player::PlayerVehicleBlueprint* vehicleBp = nullptr;
        kit::Disposable vehicleUnlockStream;
        kit::Disposable levelChangeHandle;
        kit::Disposable qualityLevelChangeHandle;
        bool watchingLevel = false;
        bool watchingQuality = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
