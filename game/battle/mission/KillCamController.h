#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Units {
class IUnitsContainer;
}
namespace Game::Weapons {
class ITorpedoTrajectoryCalculator;
class PlayerFiredSignal;
class Torpedo;
} // namespace Game::Weapons

namespace Game {

// Decides when a torpedo shot of the player is filmed by the cinematic
// camera: one frame after the shot (the inventory and the launched torpedoes
// have settled by then), when the last torpedo of its kind was fired, or the
// tutorial's last ship is the target, or the camera is forced; never for a
// guided torpedo, never for a ship the cinematic camera does not film, and,
// unless forced, never for a ship 60 units away or nearer. A level's unload
// ends a running kill camera and drops a decision still waiting for its frame.
//
// Whether the camera is forced, and the debug page's kill-camera percentage
// (which the rule does not read), are kept per engine.
class KillCamController final : public kit::IDisposable {
public:
    static constexpr float MinimalTargetDistance = 60.0f;
    static constexpr float DefaultNormalizedKillCamPercentage = 0.375f;

    KillCamController(kit::SignalBus& signalBus, Weapons::ITorpedoTrajectoryCalculator& torpedoTrajectoryCalculator,
                      Units::IUnitsContainer& unitsContainer);
    // The bus, the calculator and the units of the mission container; the
    // player data when the container chain has it.
    explicit KillCamController(kit::DiContainer& container);
    ~KillCamController() override;
    KillCamController(const KillCamController&) = delete;
    KillCamController& operator=(const KillCamController&) = delete;

    void Dispose() override;

    // Where the inventory is read; without it only the tutorial's and the
    // forced rule can ask for the camera.
    void UseDataManager(Data::DataManager* dataManager) { _dataManager = dataManager; }

    // Set by the first mission's tutorial while it runs, and by the debug
    // page; per engine, false in a new one.
    static bool ForceKillCam();
    static void SetForceKillCam(bool value);
    static float NormalizedKillCamPercentage();
    static void SetNormalizedKillCamPercentage(float value);

private:
    struct Shot {
        std::string ammoId;
        bool isGuided = false;
        engine::Ref<Weapons::Torpedo> torpedo;
    };

    void Subscribe();
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    kit::Task<> DecideNextFrame(Shot shot);
    void Decide(const Shot& shot);
    bool IsLastOfItsKind(const std::string& ammoId) const;

    kit::SignalBus& _signalBus;
    Weapons::ITorpedoTrajectoryCalculator& _torpedoTrajectoryCalculator;
    Units::IUnitsContainer& _unitsContainer;
    Data::DataManager* _dataManager = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    std::unique_ptr<kit::TaskGroup> _pending;
};

} // namespace Game
