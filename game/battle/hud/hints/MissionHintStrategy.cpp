/*
 * Runs the steps that mission hints share around the placement-specific ShowHint of a derived
 * strategy. Show first grants the rewards, then awaits ShowHint, and finally releases any pause
 * still recorded in _pauseHeld before passing a failure on. A derived ShowHint can build its flow
 * from the helpers here: wait, pause, open the screen, then finish with ForcedAmmoTail. The
 * services are optional pointers taken from the container, and the code here checks them before
 * use.
 */
#include "game/battle/hud/hints/MissionHintStrategy.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/hints/ForcedAmmoSelector.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MissionHintData.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game {

using Core::UI::HintBoxVerticalAlignment;
using Core::UI::HintScreenProps;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using HintPlacement = Pellan::PellanKeltaIntegration::Load::MissionHintConfig::PlacementType;
using Trigger = Pellan::PellanKeltaIntegration::Load::MissionHintConfig::HintTriggerType;

namespace {

// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values, which UTF-8 bytes can be where
// char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// The selector is kept as a plain pointer and not owned, so it must outlive the strategy.
MissionHintStrategy::MissionHintStrategy(kit::DiContainer& container, ForcedAmmoSelector& selector)
    : _selector(&selector) {
    Inject(container);
}

MissionHintStrategy::~MissionHintStrategy() = default;

void MissionHintStrategy::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _unitsContainer = container.TryResolve<Units::UnitsContainer>();
    _missionSceneController = container.TryResolve<MissionSceneController>();
    _rewardManager = container.TryResolve<Meta::Shop::IRewardManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

// The level stays empty for every trigger but WithLevelId, so the other hints report no design.
AnalyticsPlacement MissionHintStrategy::PlacementOf(const Config& config) {
    std::optional<Game::LevelIdentifier> level;
    if (config.TriggerType == Trigger::WithLevelId) {
        level = config.LevelIdentifier;
    }
    return AnalyticsPlacement(Placement::hint, level);
}

// The key is what keeps a reward from being granted twice, so changing its format or the numbers
// of the placement enum makes old grants unrecognised. Level 3, chunk 1, placement 2, prio 0 and
// LocKey "intro" give "level 3 chunk 1, placement 2, prio 0: intro".
std::string MissionHintStrategy::RewardKey(const Config& config) {
    std::string where;
    if (config.TriggerType == Trigger::WithLevelId) {
        where = "design " + config.LevelIdentifier.FileName();
    } else {
        where = "level " + std::to_string(config.Level) + " chunk " + std::to_string(config.ChunkIndex);
    }
    return where + ", placement " + std::to_string(static_cast<int32_t>(config.Placement)) + ", prio " +
           std::to_string(config.Prio) + ": " + config.LocKey;
}

std::shared_ptr<HintScreenProps> MissionHintStrategy::MakeProps(const Config& config) {
    // The secondary key is translated first and its result passed as the argument of the main
    // text. A blank key skips that lookup.
    std::string text = IsBlank(config.SecondaryLocKey)
                           ? Core::LocaHelper::GetText(config.LocKey)
                           : Core::LocaHelper::GetText(config.LocKey, Core::LocaHelper::GetText(config.SecondaryLocKey));
    const bool showBg = config.Placement != HintPlacement::Booster;
    const HintBoxVerticalAlignment box =
        config.Placement == HintPlacement::LevelStart ? HintBoxVerticalAlignment::Middle : HintBoxVerticalAlignment::Top;
    return std::make_shared<HintScreenProps>(std::move(text), showBg, box, config.OverrideCharacterType,
                                             config.CharacterType);
}

void MissionHintStrategy::GrantRewards(const Config& config, const AnalyticsPlacement& placement) {
    if (!_rewardManager) {
        return;
    }
    // Without player data there is nothing to check against: the rewards are still saved, but no
    // key is recorded.
    Data::MissionHintData* granted = _dataManager ? _dataManager->Find<Data::MissionHintData>() : nullptr;
    const std::string key = RewardKey(config);
    if (granted && granted->WereRewardsGranted(key)) {
        return;
    }
    // A grant that could not be made (logged by the reward manager) may be
    // made the next time the hint comes.
    if (_rewardManager->SaveRewardsSilently(config.Rewards, placement) && granted) {
        granted->SetRewardsGranted(key);
    }
}

// The parameters are taken by value because a coroutine may outlive its caller's arguments;
// references could dangle after the first suspension.
kit::Task<> MissionHintStrategy::Show(Config config, kit::CancellationToken token,
                                      std::shared_ptr<MissionHintSequence> sequence) {
    const AnalyticsPlacement placement = PlacementOf(config);
    if (!config.Rewards.empty()) {
        GrantRewards(config, placement);
    }
    // The exception is kept rather than left to propagate, so that the pause release below runs on
    // success, failure and cancellation alike, and the caller still sees the original error.
    std::exception_ptr failure;
    try {
        kit::Task<> show = ShowHint(config, token, sequence);
        co_await show;
    } catch (...) {
        failure = std::current_exception();
    }
    // A show that failed or was cancelled must not keep the level still.
    if (_pauseHeld) {
        SetPauseState(false);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

kit::Task<> MissionHintStrategy::ShowHintScreen(Config config) {
    if (!_uiManager) {
        co_return;
    }
    std::shared_ptr<HintScreenProps> props = MakeProps(config);
    kit::TaskCompletionSource<void> closed;
    // Set before Open so that a close during opening is not missed. The lambda's copy of the
    // source completes the same task, and TrySetResult tolerates a repeated close.
    props->OnClosed = [closed]() mutable { closed.TrySetResult(); };
    Core::UI::IHintScreen* screen = _uiManager->Open<Core::UI::IHintScreen>(props);
    // The properties are compared by identity: only a screen holding this very object will call
    // the OnClosed set above.
    if (!screen || screen->PropertiesBase() != props) {
        // Another hint is on the screen (the refusal is logged): this one
        // would wait for a close that never comes.
        co_return;
    }
    kit::Task<> pending = closed.Task();
    co_await pending;
}

void MissionHintStrategy::SetPauseState(bool paused) {
    // Recorded before the signal goes out, so Show still releases the pause if firing throws. The
    // flag follows the last request even without a bus.
    _pauseHeld = paused;
    if (_signalBus) {
        _signalBus->AbstractFire(LevelPauseStateChangeRequestSignal(this, paused, false));
    }
}

kit::Task<> MissionHintStrategy::WaitForLevelStart(std::shared_ptr<MissionHintSequence> sequence,
                                                   kit::CancellationToken token) {
    // The lambda holds its own share of the sequence, which keeps the polled flag alive for the
    // whole wait.
    auto started = [sequence] { return sequence->LevelStarted; };
    co_await kit::WaitUntil(started, token);
}

bool MissionHintStrategy::IsAmmoSelectable(const Config& config) const {
    // A hint without forced ammunition passes; one with an AmmoId fails when there is no selector.
    return config.AmmoId.empty() || (_selector && _selector->CanSelect(config.AmmoId));
}

kit::Task<> MissionHintStrategy::ForcedAmmoTail(Config config, kit::CancellationToken token, bool cancelEnds) {
    // With nothing to choose, the pause ends here. `cancelEnds` only governs this check before the
    // selection; the token reaches the selector either way.
    if (config.AmmoId.empty() || (cancelEnds && token.IsCancellationRequested()) || !_selector) {
        SetPauseState(false);
        co_return;
    }
    kit::Task<> selection = _selector->ForcedAmmoSelection(config.AmmoId, token, true);
    co_await selection;
    // Not reached when the selection throws; the release in Show covers that case.
    SetPauseState(false);
}

} // namespace Game
