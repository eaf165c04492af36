/*
 * Writes per-ability use counts and cooldown fill into the data object of the running level. A
 * level's start stores that object, gives each ability type a zero entry and begins counting use
 * signals; the level's end reads the cooldown timers and stops counting. The stored object is
 * shared with whoever sent the start signal, so the results are read from there and not from this
 * handler. The level signals are heard only after a start with abilities switched on.
 */
#include "game/battle/player/abilities/PlayerAbilityTrackingHandler.h"

#include <string>
#include <utility>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/player/types/AbilityType.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;

PlayerAbilityTrackingHandler::PlayerAbilityTrackingHandler() = default;

// The subscriptions call back into this object, so they have to be gone before it is. Dispose may
// therefore run twice, once by its owner and once here.
PlayerAbilityTrackingHandler::~PlayerAbilityTrackingHandler() { Dispose(); }

void PlayerAbilityTrackingHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    // Optional: without a cooldown handler the uses are still counted, and the fill ratios keep
    // the zeros from the level's start.
    _abilityCooldownHandler = container.TryResolve<PlayerAbilityCooldownHandler>();
}

void PlayerAbilityTrackingHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    // A test's bare configuration cannot be read: the abilities stay off (the
    // ability handler says so).
    if (!configManager.InitFinished()) {
        return;
    }
    Start(configManager.Get<Load::PlayerAbilityConfiguration>().IsEnabled);
}

void PlayerAbilityTrackingHandler::Start(bool isEnabled) {
    if (!isEnabled || _signalBus == nullptr) {
        return;
    }
    _mainEventHandle.Add(_signalBus->Subscribe<LevelStartedSignal>(this, &PlayerAbilityTrackingHandler::OnLevelStarted));
    _mainEventHandle.Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); }));
}

void PlayerAbilityTrackingHandler::OnLevelStarted(const LevelStartedSignal& signal) {
    _levelInGameData = signal.LevelInGameData;
    // A level without data also drops the previous level's subscription, so its uses are not added
    // anywhere.
    if (!_levelInGameData) {
        _levelEventHandle.Dispose();
        return;
    }
    kit::Dictionary<std::string, int32_t> used(AllAbilityTypes.size());
    kit::Dictionary<std::string, float> fill(AllAbilityTypes.size());
    // Zero entries for every type up front make an unused ability show as 0 instead of being
    // absent.
    for (const AbilityType type : AllAbilityTypes) {
        used.Set(AbilityTypeName(type), 0);
        fill.Set(AbilityTypeName(type), 0.0f);
    }
    _levelInGameData->AbilityTypesUsed = std::move(used);
    _levelInGameData->AbilityTypeFillRatios = std::move(fill);
    // Replaces the last level's subscription, so a start without an end
    // between counts each use once.
    _levelEventHandle = _signalBus->Subscribe<IAbilityUsedSignal>([this](const IAbilityUsedSignal& signal) {
        if (_levelInGameData) {
            ++_levelInGameData->AbilityTypesUsed.GetOrAdd(AbilityTypeName(signal.AbilityType()));
        }
    });
}

// The data object is kept after the end. If the level goes on and ends again without a new start,
// the ratios are written anew while the counts stay as they were.
void PlayerAbilityTrackingHandler::OnLevelEnded() {
    if (_levelInGameData && _abilityCooldownHandler != nullptr) {
        for (const AbilityType type : AllAbilityTypes) {
            const PlayerAbilityCooldownHandler::Timer timer = _abilityCooldownHandler->GetAbilityCooldown(type);
            // No timer means the cooldown never ran, which counts as 1.0 and so as 100 percent.
            // Rounding happens on the fraction, before the scaling: 0.375 becomes 0.38 and is
            // stored as 38, so the stored values are whole percents.
            const double percentage = timer ? timer->Percentage() : 1.0;
            _levelInGameData->AbilityTypeFillRatios.Set(AbilityTypeName(type),
                                                        static_cast<float>(kit::Math::Round(percentage, 2) * 100.0));
        }
    }
    _levelEventHandle.Dispose();
}

// Letting go of the data comes last, once no subscription can reach it any more.
void PlayerAbilityTrackingHandler::Dispose() {
    _mainEventHandle.Clear();
    _levelEventHandle.Dispose();
    _levelInGameData.reset();
}

} // namespace Game::Player
