#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/boosters/IBoosterRequester.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BoostersConfiguration;
class IBoosterConfigProvider;
class LoadOutEconomyConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game {
class LevelDefinitionConfig;
struct LevelLoadRequestSignal;
} // namespace Game
namespace Game::Core {
class ActionQueue;
class UIManager;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
}
namespace Game::Weapons {
class PlayerGunSystemsManager;
}

namespace Game::Player {

// The pre-level step of a mission: at every level-load request, once the
// player's guns are fitted, it queues the hard-level torpedo offer and the
// booster choice on the action queue, builds the choice's options (boosters
// forced by the requesters, those always shown, random picks and one locked
// teaser), accents one, and applies every booster the player activates by
// firing the apply signal for the current chunk.
//
// The wait for the guns ends with the level: an unload request, or a newer
// load request, drops it, so a level whose guns never come up leaves no
// step waiting for ever.
class BoostersManager final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    using BoosterConfig = Pellan::PellanKeltaIntegration::Load::BoosterConfig;
    using Row = const BoosterConfig*;
    using Option = std::shared_ptr<BoosterOptionData>;
    using ProviderSource =
        std::function<Pellan::PellanKeltaIntegration::Load::IBoosterConfigProvider&(Core::MissionProgressType)>;

    explicit BoostersManager(kit::DiContainer& container);
    // For a manager built by hand; the screens, the queue, the player data and
    // the level definitions may be null.
    BoostersManager(kit::SignalBus& bus, Core::UIManager* uiManager, Data::DataManager* dataManager,
                    const LevelDefinitionConfig* levelDefinitionConfig, std::vector<IBoosterRequester*> requesters,
                    Core::ActionQueue* actionQueue, Weapons::PlayerGunSystemsManager* gunSystems);
    ~BoostersManager() override;
    BoostersManager(const BoostersManager&) = delete;
    BoostersManager& operator=(const BoostersManager&) = delete;

    // Reads the sections and starts listening to the level-load requests.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;
    // The same with sections handed in (tests); `providers` chooses the
    // booster list of a progress type.
    void UseConfiguration(Pellan::PellanKeltaIntegration::Load::BoostersConfiguration& boosters,
                          Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration* loadOut,
                          ProviderSource providers);
    void Dispose() override;

    // The level-start step; runs on by itself.
    void HandleLevelStart(const LevelLoadRequestSignal& signal);
    kit::Task<void> ShowHardLevelTorpedoesScreen(kit::CancellationToken cancellationToken);
    kit::Task<void> ShowBoosterScreen(kit::CancellationToken cancellationToken);

    std::vector<Row> GetPossibleLevelBoosters(const MissionChunkData& chunk, Core::MissionProgressType progressType,
                                              int32_t missionNumber);
    bool IsBoosterAllowed(BoosterType type, const MissionChunkData& chunk) const;
    std::vector<Row> GetForcedBoosters(const MissionChunkData& chunk, const std::vector<Row>& possible);
    std::vector<Row> GetRandomBoosters(int32_t count, const std::vector<Row>& possible,
                                       const std::vector<Row>& forced);
    bool ShouldAddLockedBooster(int32_t missionNumber, Core::MissionProgressType progressType) const;
    Row GetLockedBooster(int32_t missionNumber, Core::MissionProgressType progressType) const;
    Option GetBoosterOptionData(Row row, int32_t missionNumber, Core::MissionProgressType progressType);
    BoosterType SelectAccentedBooster(const LevelRuntimeConfig& config, const std::vector<Option>& options);
    // The options of the choice screen, sorted and accented (steps 2 to 7 of
    // the choice), for the current chunk.
    std::vector<Option> BuildOptions(const std::vector<Row>& possible);

    void ActivatePreLevelBooster(const Option& option);
    void ApplyBooster(const BoosterOptionData& option);
    void ClosePreLevelBoostersScreen();

    const std::vector<Option>& ActiveBoosters() const { return _activeBoosters; }
    // A level-start step is waiting for the player's guns.
    bool IsWaitingForGunSystems() const { return _waiting; }

private:
    kit::Task<void> RunLevelStart(std::shared_ptr<MissionChunkData> chunk, kit::CancellationToken token);
    void CancelLevelStart();

    kit::SignalBus* _bus;
    Core::UIManager* _uiManager;
    Data::DataManager* _dataManager;
    const LevelDefinitionConfig* _levelDefinitionConfig;
    std::vector<IBoosterRequester*> _requesters;
    Core::ActionQueue* _actionQueue;
    Weapons::PlayerGunSystemsManager* _gunSystems;

    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* _boostersConfiguration = nullptr;
    Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration* _loadOutConfiguration = nullptr;
    ProviderSource _providers;
    Pellan::PellanKeltaIntegration::Load::IBoosterConfigProvider* _configProvider = nullptr;
    std::shared_ptr<MissionChunkData> _currentChunk;
    std::vector<Option> _activeBoosters;

    kit::CompositeDisposable _subscriptions;
    std::unique_ptr<kit::CancellationTokenSource> _levelStart;
    bool _waiting = false;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Player
