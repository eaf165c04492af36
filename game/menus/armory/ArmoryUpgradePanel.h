#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine
namespace Game::Data {
class DataManager;
}
namespace Game::Core {
struct UpgradeLvlChangedSignal;
class MetaSignals;
} // namespace Game::Core

class UpgradeController;

namespace Game::Menus {

class GetRewardButton;
class UpgradeButton;
class UpgradeSelector;
class UpgradeStats;

// The legacy armory's upgrade panel for the selected vehicle: its upgrade
// type selectors in a side scroll, its stat rows and the buy button. A tap on
// a selector (or a row) selects the type; buying a level, or any change of the
// balance, refreshes the marks, the rows and the button.
class ArmoryUpgradePanel : public Lumarth::UIFramework::UIScreen<>, public IArmoryUpgradePanel {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    static constexpr std::string_view TemplateName = "ArmoryUpgradePanel";

    // Editor fields: one stat container and one selector group per vehicle.
    std::map<std::string, engine::Ref<UpgradeStats>> upgradeStats;
    std::map<std::string, engine::Ref<engine::GameObject>> upgradeSelectors;
    engine::Ref<Menus::UpgradeButton> _upgradeButton;
    // The rewarded video for a big amount of points.
    engine::Ref<GetRewardButton> _rvUpgradeButton;
    engine::Ref<engine::ScrollRect> _selectorsScroll;

    // One vehicle's rows and selectors, as the template builds them.
    struct VehicleUpgrades {
        std::string vehicleId;
        std::vector<EAdsPlacementType> types;
    };
    using VehicleSource = std::function<std::vector<VehicleUpgrades>()>;
    // Without a source, the panel takes the vehicles of the project's vehicle
    // handler when it is made, each with its blueprint's upgrade types (or
    // its kind's when it lists none).
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, VehicleSource vehicles = {});
    static void AddVehicle(ArmoryUpgradePanel& panel, const VehicleUpgrades& vehicle);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    engine::RectTransform* UpgradeButton() override;
    engine::RectTransform* UpgradeSelectorOf(EAdsPlacementType type) override;
    UpgradeStats* CurrentStatsContainer() override { return _upgradeStats.Get(); }

    EAdsPlacementType SelectedUpgradeType() const { return _selectedUpgradeType; }
    void UpdateElementsForVehicle();
    void UpdateSelectedState(bool updateStats);
    void SelectUpgrade(EAdsPlacementType type);
    // Where the scroll goes for the selector at `index` of `count`: none when
    // no selector matched (index == count); a single selector is at the start.
    static std::optional<float> ScrollPositionFor(int index, int count);

    static constexpr float ScrollDuration = 0.25f;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    void OnStatUpgrade(const Core::UpgradeLvlChangedSignal& signal);

    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        ::UpgradeController* upgrades = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
    EAdsPlacementType _selectedUpgradeType = EAdsPlacementType::None;
    std::vector<engine::Ref<UpgradeSelector>> _selectors;
    bool _selectorsSet = false;
    engine::Ref<UpgradeStats> _upgradeStats;
};

} // namespace Game::Menus
