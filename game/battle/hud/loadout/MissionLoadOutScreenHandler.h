#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class ActionQueue;
}
namespace Game::Core::UI {
class LoadOutScreenController;
}

namespace Game {

// Puts the pre-level load-out on the global action queue for every level
// that is loaded, first among the pre-level actions and with the level
// paused, so the level starts only once the screen is done (or was never
// shown). It lives beside the load-out controller, which the mission's
// own folder cannot see.
class MissionLoadOutScreenHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    explicit MissionLoadOutScreenHandler(kit::DiContainer& container);
    ~MissionLoadOutScreenHandler() override;
    MissionLoadOutScreenHandler(const MissionLoadOutScreenHandler&) = delete;
    MissionLoadOutScreenHandler& operator=(const MissionLoadOutScreenHandler&) = delete;

    // Starts listening to the level-load requests.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

private:
    void OnLevelLoadRequested(const LevelLoadRequestSignal& signal);
    kit::Task<> HandleLoadOut(kit::CancellationToken cancellationToken);

    kit::SignalBus* _signalBus = nullptr;
    Core::ActionQueue* _actionQueue = nullptr;
    Core::UI::LoadOutScreenController* _loadOutScreenController = nullptr;
    std::shared_ptr<MissionChunkData> _missionChunkData;
    kit::CompositeDisposable _disposables;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game
