/*
 * Builds the parts of a timed plane hunt at each level load, ticks them while the level runs and
 * retires them at its end. The load picks scaled values by the player's bonus index, sets the
 * squad size from them and hands them to the spawn and time-limit handlers. A finish request ends
 * the level as won. Since a level can end in the middle of a tick, retired parts wait in
 * _endedComponents until a later LateTick destroys them.
 */
#include "game/battle/mission/bonus/PlaneHuntLevelController.h"

#include <algorithm>

#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/mission/bonus/PlaneHuntLevelEnemySpawnHandler.h"
#include "game/battle/mission/bonus/PlaneHuntLevelTimeLimitHandler.h"
#include "game/battle/mission/types/PlaneHuntLevelFinishRequest.h"
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration;
using Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData;

PlaneHuntLevelController::PlaneHuntLevelController() = default;

PlaneHuntLevelController::~PlaneHuntLevelController() = default;

void PlaneHuntLevelController::OnInitFinished() {
    if (_configManager != nullptr) {
        _configManager->Get<MissionResultConfiguration>().RewardForBonusPlane = BonusPlaneReward;
    }
    _localData = _dataManager != nullptr ? _dataManager->Find<Data::LocalData>() : nullptr;
    if (_diContainer != nullptr) {
        _planeCoordinationHandler = _diContainer->TryResolve<Units::PlaneCoordinationHandler>();
    }
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        _lateTick = loop->AddHook(kit::Phase::LateUpdate, kit::PhaseOrder::Components, [this] { LateTick(); });
    }
}

void PlaneHuntLevelController::OnLevelLoadRequested() {
    _finishRequestHandle = _signalBus->Subscribe<PlaneHuntLevelFinishRequest>([this] { EndLevel(true); });

    // Raised to at least 0 because the index is cast to unsigned below, where -1 would become
    // 4294967295.
    const int32_t bonusIndex = _localData != nullptr ? std::max(0, _localData->BonusIndex()) : 0;
    if (ConfigurationData) {
        _levelScaledData = ConfigurationData->GetScaledData(static_cast<uint32_t>(bonusIndex));
    } else {
        // Reported once per controller, not at each load.
        if (!_saidNoConfiguration) {
            _saidNoConfiguration = true;
            kit::Log::Error("The bonus levels have no configuration of the time-limited plane hunt; it plays with "
                            "the built-in values");
        }
        _levelScaledData = PlaneHuntConfiguration().GetScaledData(static_cast<uint32_t>(bonusIndex));
    }
    if (_planeCoordinationHandler != nullptr) {
        // Sizes below 2 all become 1, so a squad is never set to zero aircraft; a size of 3 stays
        // 3.
        _planeCoordinationHandler->SetMaximumSquadSize(
            _levelScaledData.SquadSize < 2 ? 1 : static_cast<int>(_levelScaledData.SquadSize));
    }
    if (_uiManager != nullptr) {
        _uiManager->TryOpen<Core::UI::ICoreBonusRewardPanel>();
    }
    // Parts tick in the order they are added, so spawning runs before the time limit in each
    // frame.
    AddComponent<PlaneHuntLevelEnemySpawnHandler>();
    AddComponent<PlaneHuntLevelTimeLimitHandler>();
    // The aircraft attack at once.
    _signalBus->AbstractFire(Weapons::PlayerRevealedSignal());
}

template <class TComponent> void PlaneHuntLevelController::AddComponent() {
    auto component = std::make_unique<TComponent>();
    // Injected before Initialize, so that a part has its services by the time it receives its
    // data.
    if (_diContainer != nullptr) {
        _diContainer->Inject(*component);
    }
    // The reference outlives the move below: only the owning pointer changes hands, the part
    // itself stays where it is.
    TComponent& added = *component;
    _bonusLevelComponents.push_back(std::move(component));
    added.Initialize(_levelScaledData);
}

void PlaneHuntLevelController::LateTick() {
    // No part's Tick is running at this point, so parts retired since the last frame can be
    // destroyed.
    _endedComponents.clear();
    // Only while a level runs: a level's components are made at its load,
    // and the clock must not run before the level has started.
    if (!HasOngoingLevel()) {
        return;
    }
    const kit::MainLoop* loop = kit::MainLoop::Current();
    const float deltaTime = loop != nullptr ? loop->GetTime().deltaTime : 0.0f;
    // A Tick may end the level and empty the list. If the first part does so, _levelsEnded goes
    // from 4 to 5, say, and the loop stops before the second. The size alone would not show it if
    // a new load had already refilled the list.
    const uint64_t level = _levelsEnded;
    for (size_t i = 0; i < _bonusLevelComponents.size() && level == _levelsEnded; ++i) {
        _bonusLevelComponents[i]->Tick(deltaTime);
    }
}

void PlaneHuntLevelController::OnLevelEnded() {
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::ICoreBonusRewardPanel>();
    }
    DisposeComponents();
    _finishRequestHandle.Dispose();
}

void PlaneHuntLevelController::DisposeComponents() {
    ++_levelsEnded;
    for (std::unique_ptr<IPlaneHuntLevelComponent>& component : _bonusLevelComponents) {
        component->Dispose();
        // Moved aside and not destroyed, because the call may have come from this very part's
        // Tick.
        _endedComponents.push_back(std::move(component));
    }
    _bonusLevelComponents.clear();
}

void PlaneHuntLevelController::OnDisposed() {
    // Replacing the hook stops further ticks, so the parts retired below have to be destroyed here
    // and not by a later LateTick.
    _lateTick = kit::PhaseHook();
    _finishRequestHandle.Dispose();
    DisposeComponents();
    _endedComponents.clear();
}

} // namespace Game
