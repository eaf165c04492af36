/*
 * Turns a level load into a coroutine that shows the chunk's hints, and answers the booster choice
 * from the same configuration. OnAllInitFinished builds the selector and the strategies, stores
 * _config and subscribes to the signals; if it returns early, _config stays null and the later
 * methods do nothing. A load that finds hints makes a new cancellation source, which the level's
 * end and Dispose cancel. The coroutines use _strategies while they wait, which is why Dispose
 * kills them.
 */
#include "game/battle/hud/hints/MissionHintManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/hud/hints/BoosterHintStrategy.h"
#include "game/battle/hud/hints/ForcedAmmoSelector.h"
#include "game/battle/hud/hints/GameUnitHintStrategy.h"
#include "game/battle/hud/hints/LevelStartHintStrategy.h"
#include "game/battle/hud/hints/UnitAttackHintStrategy.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::HintConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The bus may be null here; OnAllInitFinished then leaves the feature off.
MissionHintManager::MissionHintManager(kit::DiContainer& container)
    : _signalBus(container.TryResolve<kit::SignalBus>()), _container(&container) {}

// Defined here because the header only declares the selector and strategy classes, and their
// unique_ptrs need the complete types to delete them.
MissionHintManager::~MissionHintManager() = default;

void MissionHintManager::OnAllInitFinished() {
    // A section handed in through UseSources wins; the running configuration is asked only when
    // there is none, and only once its own initialisation has finished.
    HintConfiguration* section = _sources.Hints;
    if (!section) {
        ConfigManager* config = _container->TryResolve<ConfigManager>();
        if (config && config->InitFinished()) {
            section = &config->Get<HintConfiguration>();
        }
    }
    if (!section || !section->MissionHintsActive || !_signalBus) {
        return;
    }
    _selector = std::make_unique<ForcedAmmoSelector>(*_container);
    _selector->UseAmmoConfiguration(_sources.Ammunition);
    // The order matters: HintSequence takes the first strategy that can handle a hint and asks no
    // further.
    _strategies.push_back(std::make_unique<BoosterHintStrategy>(*_container, *_selector));
    _strategies.push_back(std::make_unique<GameUnitHintStrategy>(*_container, *_selector));
    _strategies.push_back(std::make_unique<LevelStartHintStrategy>(*_container, *_selector));
    _strategies.push_back(std::make_unique<UnitAttackHintStrategy>(*_container, *_selector));
    // Points into the section and copies nothing, so the section must outlive the manager's use of
    // it. From here on IsActive is true.
    _config = &section->GetDeserialized();
    _subscriptions.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    _subscriptions.Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] {
        if (_cts) {
            _cts->Cancel();
        }
    }));
}

// Cancelling comes first, then the subscriptions go so that no load can start another sequence,
// and last the coroutines still waiting are killed.
void MissionHintManager::Dispose() {
    if (_cts) {
        _cts->Cancel();
    }
    _subscriptions.Clear();
    // The strategies go with the manager: nothing may wait on them after.
    _sequences.KillAll();
}

void MissionHintManager::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    if (!_config || !signal.MissionChunkData || !signal.MissionChunkData->RuntimeConfig) {
        return;
    }
    // The rows are copied because the coroutine goes on after this call has returned and sorts its
    // own list.
    std::vector<Config> hints;
    for (const Config* hint : _config->GetConfigFor(*signal.MissionChunkData->RuntimeConfig)) {
        hints.push_back(*hint);
    }
    if (hints.empty()) {
        return;
    }
    // A sequence still waiting keeps its own source.
    _cts.emplace();
    _sequences.Run(HintSequence(std::move(hints), _cts->Token()), "MissionHintManager.HintSequence");
}

kit::Task<> MissionHintManager::HintSequence(std::vector<Config> hints, kit::CancellationToken token) {
    auto sequence = std::make_shared<MissionHintSequence>();
    // From the load on: every hint of the chunk sees the one level start.
    kit::Disposable started =
        _signalBus->Subscribe<LevelStartedSignal>([sequence] { sequence->LevelStarted = true; });
    // Stable, so equal Prio keeps the configured order: rows A, B, C with Prio 1, 0, 1 show as B,
    // A, C.
    std::stable_sort(hints.begin(), hints.end(), [](const Config& a, const Config& b) { return a.Prio < b.Prio; });
    for (const Config& hint : hints) {
        // Asked again before each hint, as the level can end while an earlier one is still
        // showing; the remaining rows then pass without effect.
        if (token.IsCancellationRequested()) {
            continue;
        }
        for (const std::unique_ptr<MissionHintStrategy>& strategy : _strategies) {
            if (strategy->CanHandle(hint)) {
                kit::Task<> show = strategy->Show(hint, token, sequence);
                co_await show;
                break;
            }
        }
    }
}

const MissionHintManager::Config* MissionHintManager::FirstBoosterHint(const LevelRuntimeConfig& config) const {
    if (!_config) {
        return nullptr;
    }
    for (const Config* hint : _config->GetConfigFor(config)) {
        if (hint->Placement == Config::PlacementType::Booster) {
            return hint;
        }
    }
    return nullptr;
}

std::vector<BoosterType> MissionHintManager::GetRequestedBoosters(const LevelRuntimeConfig& config,
                                                                  const std::vector<const BoosterConfig*>& possible) {
    const Config* hint = FirstBoosterHint(config);
    // Only the first booster hint counts: if its booster is undefined or not possible, a later
    // booster hint is not tried.
    if (!hint || hint->BoosterType == BoosterType::Undefined) {
        return {};
    }
    const bool offered = std::any_of(possible.begin(), possible.end(), [hint](const BoosterConfig* row) {
        return row && row->Type == hint->BoosterType;
    });
    return offered ? std::vector<BoosterType>{hint->BoosterType} : std::vector<BoosterType>{};
}

Player::IBoosterRequester::AccentRequest
MissionHintManager::GetAccentRequest(const LevelRuntimeConfig& config,
                                     const std::vector<std::shared_ptr<Player::BoosterOptionData>>& selected) {
    const Config* hint = FirstBoosterHint(config);
    if (hint && hint->BoosterType != BoosterType::Undefined &&
        std::any_of(selected.begin(), selected.end(),
                    [hint](const std::shared_ptr<Player::BoosterOptionData>& option) {
                        return option && option->Type == hint->BoosterType;
                    })) {
        // Priority 0 goes with a booster that is really among the selected options; without one
        // the answer is Undefined with NoAccentPriority.
        return {hint->BoosterType, 0};
    }
    return {BoosterType::Undefined, NoAccentPriority};
}

} // namespace Game
