#include "game/battle/player/ammo/PlayerAmmunitionManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {
namespace {

kit::Task<> LoseWhenStillOut(kit::SignalBus* bus, std::shared_ptr<LevelInGameData> inGameData,
                             const PlayerAmmunitionManager* manager) {
    co_await kit::Delay(PlayerAmmunitionManager::LoseDelay);
    if (!inGameData->LevelEnded && manager->TorpedoesLeft() <= 0) {
        bus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    }
}

} // namespace

PlayerAmmunitionManager::PlayerAmmunitionManager() : _loseWait(std::make_unique<kit::TaskGroup>()) {}

PlayerAmmunitionManager::~PlayerAmmunitionManager() = default;

void PlayerAmmunitionManager::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
}

void PlayerAmmunitionManager::Initialize() {
    _subscriptions.Add(_bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& signal) {
        OnLevelStarted(signal.LevelInGameData, signal.IsChunkTransition);
    }));
    _subscriptions.Add(_bus->Subscribe<Weapons::PlayerFiredSignal>([this] { OnShot(); }));
    _subscriptions.Add(_bus->Subscribe<CoreSignals::AddHardLevelTorpedoes>(
        [this](const CoreSignals::AddHardLevelTorpedoes& signal) { Add(signal.TorpedoesNum); }));
    _subscriptions.Add(_bus->Subscribe<LevelResumeSignal>([this](const LevelResumeSignal& signal) {
        _loseWait->KillAll();
        Add(signal.TorpedoReward);
    }));
    _subscriptions.Add(_bus->Subscribe<LevelUnloadRequestSignal>([this] {
        _loseWait->KillAll();
        _inGameData = nullptr;
    }));
}

void PlayerAmmunitionManager::Dispose() {
    _subscriptions.Clear();
    _loseWait->KillAll();
}

void PlayerAmmunitionManager::OnLevelStarted(std::shared_ptr<LevelInGameData> inGameData, bool) {
    if (!_said) {
        _said = true;
        kit::Log::Info("PlayerAmmunitionManager is a stand-in: every shot of the player spends one basic torpedo");
    }
    _loseWait->KillAll();
    _inGameData = std::move(inGameData);
    if (!_inGameData) {
        return;
    }
    const LevelRuntimeConfig& runtime = _inGameData->RuntimeConfig();
    _countsTorpedoes = !runtime.IsBonusLevel();
    _torpedoesLeft = runtime.TotalInitialTorpedoes();
    kit::Log::Info("PlayerAmmunitionManager: the level starts with " + std::to_string(_torpedoesLeft) + " torpedoes");
    WriteTorpedoesLeft();
}

void PlayerAmmunitionManager::Add(int32_t torpedoes) {
    if (torpedoes <= 0) {
        return;
    }
    const int64_t sum = static_cast<int64_t>(_torpedoesLeft) + torpedoes;
    _torpedoesLeft = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    WriteTorpedoesLeft();
}

void PlayerAmmunitionManager::WriteTorpedoesLeft() {
    if (_inGameData && _countsTorpedoes) {
        _inGameData->TorpedoesLeft = _torpedoesLeft;
    }
}

void PlayerAmmunitionManager::OnShot() {
    if (!_inGameData || _inGameData->LevelEnded || _torpedoesLeft <= 0) {
        return;
    }
    --_torpedoesLeft;
    ++_inGameData->TorpedoesTypesUsed.GetOrAdd(PrimaryTypeName);
    WriteTorpedoesLeft();
    if (_torpedoesLeft == 0 && _countsTorpedoes) {
        _loseWait->Run(LoseWhenStillOut(_bus, _inGameData, this), "PlayerAmmunitionManager.LoseWhenOut");
    }
}

} // namespace Game::Player
