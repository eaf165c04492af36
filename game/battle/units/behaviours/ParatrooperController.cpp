/*
 * Turns a signal into a repeating series of paratrooper drops. Start subscribes to the level start
 * or the player's reveal, whichever the settings choose; the signal runs OnStartDeployment, which
 * sets _playerWasSighted after an optional delay. From then on Update counts time and launches a
 * TroopingRoutine whenever the interval is full. The start delay and the sweeps take their tokens
 * from one cancellation source, so OnDestroy ends them together.
 */
#include "game/battle/units/behaviours/ParatrooperController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/TransformData.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// A copy is a new carrier's: not yet deploying, no sweep.
ParatrooperController::ParatrooperController(const ParatrooperController& other) = default;
ParatrooperController::~ParatrooperController() = default;

void ParatrooperController::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _levelConfigLoader = container.TryResolve<LevelConfigLoader>();
}

void ParatrooperController::SetDeployOnStartWithDelay(bool deployOnStartWithDelay, float initDelay) {
    _deployOnStartWithDelay = deployOnStartWithDelay;
    _initDelay = initDelay;
}

void ParatrooperController::Start() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // The timer starts full, so the first sweep begins at the first Update after deployment starts
    // instead of one interval later. The parameters must be set before this runs.
    _deploymentTimer = _paratroopParams.DeploymentInterval;
    if (!_bus) {
        return;
    }
    // A signal can fire again while the start delay is running; the flag keeps that from replacing
    // the task under way.
    const auto begin = [this] {
        if (!*_deploymentStarting) {
            *_deploymentStart = OnStartDeployment();
        }
    };
    if (_deployOnStartWithDelay) {
        if (_bus->IsSignalDeclared<LevelStartedSignal>()) {
            _subscriptions->Add(_bus->Subscribe<LevelStartedSignal>(begin));
        }
    } else if (_bus->IsSignalDeclared<Weapons::IPlayerRevealedSignal>()) {
        // The reveal interface hears the hunts' reveal and every player shot.
        _subscriptions->Add(_bus->Subscribe<Weapons::IPlayerRevealedSignal>(begin));
    } else {
        kit::Log::Warning(gameObject()->name() + " hears no reveal of the player; it drops no paratroopers");
    }
}

kit::Task<> ParatrooperController::OnStartDeployment() {
    *_deploymentStarting = true;
    if (_deployOnStartWithDelay) {
        const double milliseconds = kit::Math::Round(static_cast<double>(_initDelay) * 1000.0);
        const kit::CancellationToken token = _cts->Token();
        // A cancelled delay returns before the flag is set, so no sweep follows.
        if (co_await kit::Delay(milliseconds / 1000.0, kit::DelayType::Realtime, token).SuppressCancellationThrow()) {
            co_return;
        }
    }
    _playerWasSighted = true;
    DropSubscriptions();
}

void ParatrooperController::Update() {
    if (!_playerWasSighted) {
        return;
    }
    _deploymentTimer += kit::MainLoop::Require().GetTime().deltaTime;
    // _deploymentReady is raised here and lowered by the first step of the sweep, which also
    // zeroes the timer; while it is up no other sweep is launched.
    if (_deploymentTimer >= _paratroopParams.DeploymentInterval && !_deploymentReady) {
        _deploymentReady = true;
        // Finished sweeps are cleared out here so the list does not grow with the carrier's life;
        // those still dropping stay.
        std::erase_if(*_releaseTroopersRoutine, [](const kit::Task<>& sweep) { return sweep.IsCompleted(); });
        _releaseTroopersRoutine->push_back(TroopingRoutine());
    }
}

kit::Task<> ParatrooperController::TroopingRoutine() {
    _deploymentReady = false;
    // The overshoot is dropped, not carried over: with an interval of 10 s and the timer at 10.02,
    // the next sweep still waits a full 10 s.
    _deploymentTimer = 0.0f;
    const kit::CancellationToken token = _cts->Token();
    // The wait follows the last drop as well. With 3 troopers 6 s apart the drops fall at 0, 6 and
    // 12 s and the task completes at 18 s, overlapping a sweep that began at 10 s.
    for (int32_t i = 0; i < _paratroopParams.TroopCountPerSweep; ++i) {
        if (_levelConfigLoader) {
            LevelUnitConfig trooper;
            trooper.Type = ::Game::UnitType::Paratrooper;
            trooper.TransformData = LevelSystem::TransformData(transform()->position(), engine::Vector3(0.0f));
            CoreGameUnit* unit = _levelConfigLoader->SpawnUnit(trooper, 1.0f);
            // A new paratrooper hangs still until InitParatrooper runs. If the spawn yields no
            // unit or one without the view, the sweep carries on with its next drop.
            if (auto* view = unit ? unit->GetComponent<ParatrooperView>() : nullptr) {
                view->InitParatrooper();
            }
        }
        if (co_await kit::Delay(_paratroopParams.DropInterval, token).SuppressCancellationThrow()) {
            co_return;
        }
    }
}

void ParatrooperController::CancelTrooping() {
    // Lets go of the latest sweep; earlier overlapping ones stay in the list, and the timer is
    // untouched, so the next sweep comes on schedule.
    if (!_releaseTroopersRoutine->empty()) {
        _releaseTroopersRoutine->pop_back();
    }
}

void ParatrooperController::DropSubscriptions() {
    _subscriptions->Clear();
}

void ParatrooperController::OnDestroy() {
    _cts->Cancel();
    DropSubscriptions();
}

} // namespace Game::Units
