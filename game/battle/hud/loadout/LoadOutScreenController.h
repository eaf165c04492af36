#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BoostersConfiguration;
class LoadOutEconomyConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game {
class MissionManager;
}
namespace Game::Core {
class UIManager;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
}

namespace Game::Core::UI {

class CombinedModePurchaseButton;
class ILoadOutScreen;

// Opens the load-out before a level, when its gates let it: the free choice
// and the two supplies run as three processes, and the first to end closes
// the screen and cancels the others. A supply taken adds its extra torpedoes
// to the level's additional ones.
class LoadOutScreenController final : public kit::IDisposable {
public:
    explicit LoadOutScreenController(kit::DiContainer& container);
    // For a controller built by hand; the sections, the data and the mission
    // manager may be null (no load-out then, or no hard level).
    LoadOutScreenController(kit::SignalBus& bus, UIManager* uiManager, ::Game::MissionManager* missionManager,
                            Data::DataManager* dataManager,
                            Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration* loadOut,
                            Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* boosters);
    ~LoadOutScreenController() override;
    LoadOutScreenController(const LoadOutScreenController&) = delete;
    LoadOutScreenController& operator=(const LoadOutScreenController&) = delete;

    // Ends when the screen has closed, or at once when it does not open.
    kit::Task<void> TryOpen(std::shared_ptr<MissionChunkData> chunk);
    bool ShouldOpen(const MissionChunkData& chunk);
    void Dispose() override;

private:
    kit::Task<void> ConfigureSupplyButton(CombinedModePurchaseButton* button, int supplyType,
                                          std::shared_ptr<MissionChunkData> chunk, bool isTorpedo,
                                          kit::CancellationToken token);
    void ReadConfiguration();

    kit::SignalBus* _bus;
    UIManager* _uiManager;
    ::Game::MissionManager* _missionManager;
    Data::DataManager* _dataManager;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration* _loadOut;
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* _boosters;
    kit::CompositeDisposable _disposable;
    std::unique_ptr<kit::TaskGroup> _processes;
};

} // namespace Game::Core::UI
