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
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game {

class ChunkTransitionController;
class MissionManager;

// The mission's intro: once per mission, when the remote setting asks for
// it, the transition camera films the player's vehicle arriving in the first
// area. It runs as an action of the global queue that pauses the level, so
// the mission manager starts the level only after it (and after the
// load-out, which goes first).
//
// The queue outlives the mission scene: an intro whose handler has gone by
// the time the queue gets to it ends at once, and one that runs holds on to
// the camera and the vehicle only as long as they exist.
class LevelIntroCinematicHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    explicit LevelIntroCinematicHandler(kit::DiContainer& container);
    ~LevelIntroCinematicHandler() override;
    LevelIntroCinematicHandler(const LevelIntroCinematicHandler&) = delete;
    LevelIntroCinematicHandler& operator=(const LevelIntroCinematicHandler&) = delete;

    // Listens to the mission starts only when MissionIntroSequence is on.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

private:
    void OnMissionStarted();
    kit::Task<> MissionStartTransitionAnimation(kit::CancellationToken cancellationToken);

    kit::SignalBus* _signalBus = nullptr;
    Core::ActionQueue* _actionQueue = nullptr;
    MissionManager* _missionManager = nullptr;
    ChunkTransitionController* _transitionController = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    kit::Disposable _missionStartHandle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game
