#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/armory/ShardedVehicleSelector.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Weapons {
class VehicleHandler;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Menus {

// The sharded armory's row of vehicle selectors, in vehicle-type order, one
// for each vehicle the player may see. A tap shows the vehicle (an unlocked
// one, or one sold in the armory) or leads to where it is obtained. The row
// follows swaps (the mark), unlocks (the look, or a new selector at the end)
// and each vehicle's level and stars.
class ArmoryShardedVehicleSelectionPanel final : public Lumarth::UIFramework::UIScreen<>,
                                                 public IArmoryShardedVehicleSelectionPanel {
public:
    static constexpr std::string_view TemplateName = "ArmoryShardedVehicleSelectionPanel";

    engine::Ref<ShardedVehicleSelector> shardedVehicleSelectorPrefab;
    engine::Ref<engine::Transform> vehicleSelectorGroup;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }

    void Initialize(Blueprints availableVehicles, const std::string& selectedId) override;
    void CreateVehicleSelector(const Player::PlayerVehicleBlueprint& vehicleBlueprint);
    void CreateVehicleSelector(const std::string& vehicleId);
    void SetSelectionState(const std::string& vehicleId, bool isSelected);
    void SetSelected(const std::string& vehicleId);
    void OnSelectorClicked(const std::string& vehicleId);
    bool CanSelectBoatWithPointsPurchase(const std::string& vehicleId) const;
    void OpenOfferPopup(const std::string& vehicleId);
    kit::Task<> ShowRewardCalendarScreen(const std::string& vehicleId);
    kit::Task<> ShowBoatBundleInInfiniteOffers();

    // The selectors on show, in row order.
    std::vector<ShardedVehicleSelector*> Selectors() const;
    ShardedVehicleSelector* FindSelector(const std::string& vehicleId) const;
    const std::string& SelectedId() const { return _state->selectedId; }

protected:
    void OnOpening() override;
    void OnClosed() override;

private:
    void Inject();
    void DisposeExistingSelectors();

    struct State {
        kit::SignalBus* signalBus = nullptr;
        Core::UIManager* uiManager = nullptr;
        Weapons::VehicleHandler* vehicleHandler = nullptr;
        Data::DataManager* dataManager = nullptr;
        Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
        std::map<std::string, engine::Ref<ShardedVehicleSelector>> vehicleSelectors;
        std::vector<std::string> order;
        std::map<std::string, kit::CompositeDisposable> selectorSubscriptionHandles;
        kit::CompositeDisposable eventHandles;
        std::string selectedId;
        bool built = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
