#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace kit {
class DiContainer;
}

namespace Game::Units {

class LevelConfigLoader;

// How a carrier drops its paratroopers: so many per sweep, seconds between
// two drops of a sweep, and seconds from one sweep's start to the next.
struct ParatrooperReleaseParams {
    int32_t TroopCountPerSweep = 0;
    float DropInterval = 0.0f;
    float DeploymentInterval = 0.0f;

    ParatrooperReleaseParams() = default;
    ParatrooperReleaseParams(int32_t troopCountPerSweep, float dropInterval, float deploymentInterval)
        : TroopCountPerSweep(troopCountPerSweep), DropInterval(dropInterval), DeploymentInterval(deploymentInterval) {}
};

// Drops sweeps of paratroopers from its object (the paratrooper plane) once
// deployment begins: at the player's first reveal or first shot, or a while
// after the level starts. A sweep begins every DeploymentInterval seconds,
// counted from the start of the one before, whether or not that one has
// finished dropping.
class ParatrooperController : public engine::MonoBehaviour {
public:
    static constexpr float DefaultInitDelay = 5.0f;

    ParatrooperController() = default;
    ParatrooperController(const ParatrooperController& other);
    ~ParatrooperController() override;

    void Inject(kit::DiContainer& container);
    // Editor values.
    void SetParams(const ParatrooperReleaseParams& params) { _paratroopParams = params; }
    void SetDeployOnStartWithDelay(bool deployOnStartWithDelay, float initDelay = DefaultInitDelay);

    kit::Task<> OnStartDeployment();
    kit::Task<> TroopingRoutine();
    // Stops the sweep running now.
    void CancelTrooping();

    const ParatrooperReleaseParams& Params() const { return _paratroopParams; }
    bool IsDeploying() const { return _playerWasSighted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DropSubscriptions();

    kit::SignalBus* _bus = nullptr;
    LevelConfigLoader* _levelConfigLoader = nullptr;
    ParatrooperReleaseParams _paratroopParams;
    bool _deployOnStartWithDelay = false;
    float _initDelay = DefaultInitDelay;
    // The sweeps under way, the latest last: a new one never stops one still
    // dropping.
    engine::Transient<std::vector<kit::Task<>>> _releaseTroopersRoutine;
    float _deploymentTimer = 0.0f;
    bool _deploymentReady = false;
    bool _playerWasSighted = false;
    engine::Transient<bool> _deploymentStarting;
    engine::Transient<kit::Task<>> _deploymentStart;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    engine::Transient<kit::CancellationTokenSource> _cts;
};

} // namespace Game::Units
