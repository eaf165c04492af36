/*
 * Plays an arrival animation when a mission starts, if the configuration asks for it.
 * OnInitFinishedFor subscribes to the mission's start, and each start puts an action into the
 * action queue. When the queue runs it, the action hides the player's vehicle, switches to the
 * transition camera, waits for the animation's length and then restores both. Queued actions may
 * outlive the handler, so they check a shared alive flag before they use it.
 */
#include "game/battle/mission/LevelIntroCinematicHandler.h"

#include <exception>
#include <string>

#include "engine/scene/Ref.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/mission/ChunkTransitionController.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ActionQueue.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CinematicEffectsConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

// After every loadout, however many a mission's chunks queue.
constexpr int32_t IntroPriority = 2147483647;

// Gives the queue a task that finishes at once when the handler is gone by the time its action
// runs.
kit::Task<> NoIntro() {
    co_return;
}

} // namespace

// Only the signal bus is required. The others may be null, and each is checked where it is used.
LevelIntroCinematicHandler::LevelIntroCinematicHandler(kit::DiContainer& container)
    : _signalBus(&container.Resolve<kit::SignalBus>()),
      _actionQueue(container.TryResolve<Core::ActionQueue>()),
      _missionManager(container.TryResolve<MissionManager>()),
      _transitionController(container.TryResolve<ChunkTransitionController>()),
      _playerVehicleInitializationHandler(container.TryResolve<Weapons::PlayerVehicleInitializationHandler>()) {}

LevelIntroCinematicHandler::~LevelIntroCinematicHandler() {
    Dispose();
}

void LevelIntroCinematicHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    // The setting is read once, here. When it is off the handler never subscribes and stays idle.
    if (!configManager.Get<Pellan::PellanKeltaIntegration::Load::CinematicEffectsConfiguration>().MissionIntroSequence) {
        return;
    }
    _missionStartHandle = _signalBus->Subscribe<MissionStartedSignal>([this] { OnMissionStarted(); });
}

void LevelIntroCinematicHandler::Dispose() {
    // Stops new actions; the flag cleared next disarms those already queued, which captured this.
    _missionStartHandle.Dispose();
    *_alive = false;
}

void LevelIntroCinematicHandler::OnMissionStarted() {
    if (_actionQueue == nullptr) {
        kit::Log::Error("LevelIntroCinematicHandler: there is no action queue; the mission starts without its intro");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // A plain function that returns a task, not a coroutine, so its captures are not needed once
    // it has returned. An expired pointer means that the handler was destroyed, a false flag that
    // it was disposed but still exists.
    auto action = [this, alive](kit::CancellationToken token) -> kit::Task<> {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living) {
            return NoIntro();
        }
        return MissionStartTransitionAnimation(token);
    };
    _actionQueue->AddAction(std::make_shared<Core::ActionPair>(Core::ActionPair::AsyncAction(action), IntroPriority,
                                                               Core::InteractionBlockType::MissionPause));
}

kit::Task<> LevelIntroCinematicHandler::MissionStartTransitionAnimation(kit::CancellationToken cancellationToken) {
    // Looked up when the action runs, not when it was queued, so the intro follows the chunk that
    // is current by then.
    const std::shared_ptr<MissionConfig> mission =
        _missionManager != nullptr ? _missionManager->CurrentMissionConfig : nullptr;
    const std::shared_ptr<MissionChunkData> chunk = mission ? mission->GetCurrentChunk() : nullptr;
    // Leaves before anything is hidden or switched, so there is nothing to restore.
    if (!chunk || chunk->RuntimeConfig->IsTutorial()) {
        co_return;
    }
    const LevelEnvironmentType environment = chunk->RuntimeConfig->EnvironmentType();
    // Only what exists past the wait is touched after it: the handler may
    // be gone by then, the scene objects are looked at through references.
    engine::Ref<Player::IPlayerVehicle> vehicle(
        _playerVehicleInitializationHandler != nullptr ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr);
    engine::Ref<ChunkTransitionController> transition(_transitionController);
    // Remembers whether this method hid the vehicle; one that was already hidden stays hidden
    // afterwards.
    bool wasVisible = false;
    if (vehicle) {
        wasVisible = vehicle->IsVisible();
        if (wasVisible) {
            vehicle->SetVisibility(false, false);
        }
    }
    float length = 0.0f;
    if (transition) {
        // An exception leaving here would skip the restoring below and keep the vehicle hidden. It
        // is logged instead, and the length of 0 lets the method go on.
        try {
            transition->SetTransitionCameraActive();
            // The flag, not equality: an underwater night area arrives under water.
            length = transition->PlayArrivalAnim(
                (static_cast<int32_t>(environment) & static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0);
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("LevelIntroCinematicHandler: the intro's arrival failed: ") + error.what());
            length = 0.0f;
        }
    } else {
        kit::Log::Error("LevelIntroCinematicHandler: there is no chunk transition; the intro shows nothing");
    }
    // A scene change cancels the queue's action: the intro ends then, without an error.
    const bool cancelled =
        co_await kit::Delay(length, kit::DelayType::Scaled, cancellationToken).SuppressCancellationThrow();
    // The result makes no difference: finished or cancelled, the vehicle and the play camera have
    // to be restored.
    static_cast<void>(cancelled);
    // The reference is tested again because the vehicle may have been destroyed during the wait.
    if (wasVisible && vehicle) {
        vehicle->SetVisibility(true, false);
    }
    // Also reached after a failed arrival, which may have left the transition camera active.
    if (transition) {
        transition->SetPlayCameraActive();
    }
}

} // namespace Game
