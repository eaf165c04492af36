#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/armory/ArmoryShardedVehicleDescriptionView.h"
#include "game/menus/armory/StatViewHandler.h"
#include "game/menus/common/SettingsToggleButton.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Weapons {
class VehicleHandler;
}

namespace Game::Menus {

// What the info panel offers of a vehicle: a locked one to be bought shows
// only its description, a locked one the player has access to opens on the
// description with the stats a tap away, an unlocked one opens on its stats.
enum class ArmoryShardedVehicleState : int32_t { Purchasable = 0, Accessible = 1, Upgradable = 2 };

// The sharded armory's information on the vehicle on show, on two pages
// behind a toggle: the description with its extras, and the stats with the
// previews of the vehicle's next level, which follow its level.
class ArmoryShardedVehicleInfoPanel final : public Lumarth::UIFramework::UIScreen<>,
                                            public IArmoryShardedVehicleInfoPanel {
public:
    static constexpr std::string_view TemplateName = "ArmoryShardedVehicleInfoPanel";

    // Editor fields.
    engine::Ref<SettingsToggleButton> _toggle;
    engine::Ref<ArmoryShardedVehicleDescriptionView> _descriptionView;
    engine::Ref<StatViewHandler> _statsPanel;

    // `fillBundle` fills the description's list of extras; none leaves it as built.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine,
                                                             ArmoryShardedVehicleDescriptionView::BundleFill fillBundle = nullptr,
                                                             void (*buildBundle)(engine::GameObject& list) = nullptr);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }

    // A vehicle without blueprint or configuration keeps the previous one's content.
    void Initialize(const std::string& vehicleId) override;
    // Throws std::out_of_range naming "state" for a value outside the enum.
    void HandleViewStates(ArmoryShardedVehicleState state);
    void UpdateStatPreviews(uint32_t vehicleLevel);
    void SetToggleVisibility(bool visible);
    void OnToggled(bool showStats);

    const std::string& VehicleId() const { return _state->vehicleId; }

protected:
    void OnCreated() override;
    void OnClosed() override;

private:
    // Follows the vehicle's level once it has one: a vehicle never raised
    // gets its stored level only with the first level bought.
    void WatchLevel();
    kit::Task<> WatchLevelNextFrame();

    struct State {
        kit::SignalBus* bus = nullptr;
        Weapons::VehicleHandler* vehicleHandler = nullptr;
        std::string vehicleId;
        std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> stats;
        std::vector<std::vector<uint32_t>> levelIncrements;
        kit::Disposable toggleHandle;
        kit::Disposable vehicleLevelHandle;
        bool watchingLevel = false;
        kit::Disposable upgrades;
        std::unique_ptr<kit::TaskGroup> levelWatch = std::make_unique<kit::TaskGroup>();
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
