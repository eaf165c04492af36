#pragma once

#include <memory>
#include <vector>

#include "game/battle/flow/health/types/HealthFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class LevelsConfiguration;
}

namespace Game {

class IMissionConfigHandler;
class MissionVehicleHandler;

// Which mission comes next for a progression: the first bound handler that
// can handle it builds the mission, the vehicle handler gives it the
// player's vehicle with its current health from the progression's HP
// provider, and every chunk's torpedo budget is fitted to that vehicle. Menus and analytics call it to preview the next mission too;
// every call builds a new mission and vehicle record.
class MissionConfigManager final : public Core::IInitializableAfterConfig, public IMissionConfigManager {
public:
    MissionConfigManager();
    ~MissionConfigManager() override;

    void Inject(kit::DiContainer& container);
    void Use(std::vector<IMissionConfigHandler*> handlers, std::vector<IVehicleHpProvider*> hpProviders,
             MissionVehicleHandler* vehicleHandler);

    // None when the handler builds none. Throws std::logic_error for a
    // progression no handler answers (fleet battles never reach here).
    std::shared_ptr<MissionConfig> GetNextMissionConfig(Core::MissionProgressType progressType) override;
    void OnMissionSuccess(Core::MissionProgressType progressType) override;
    // The first provider for the progression, else the default one (found
    // once and kept). Throws std::logic_error without any default provider.
    IVehicleHpProvider& GetHpProvider(Core::MissionProgressType progressType);

    // The level-order check: every design of the level order should have its
    // level file. Diagnostic only: a missing file is one logged error naming
    // the mission, an entry that is no number one logged error, and nothing
    // changes.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    static void CheckLevelOrder(const Pellan::PellanKeltaIntegration::Load::LevelsConfiguration& levels);

private:
    IMissionConfigHandler& SelectHandler(Core::MissionProgressType progressType);

    std::vector<IMissionConfigHandler*> _handlers;
    std::vector<IVehicleHpProvider*> _hpProviders;
    MissionVehicleHandler* _vehicleHandler = nullptr;
    IVehicleHpProvider* _defaultHpProvider = nullptr;
};

} // namespace Game
