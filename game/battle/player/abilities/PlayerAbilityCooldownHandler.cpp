/*
 * Keeps a cooldown timer per ability type and fires AbilityReadyToUseSignal when one finishes.
 * Start subscribes to the level signals once the configuration is read; a level start resets the
 * timers and opens the score events, and using an ability resets its own timer. Timer cooldowns
 * count down by themselves, while score-based ones are filled by UpdateScores from shots, damage
 * and elapsed time. The timers live in LevelCooldownHandler under named keys, and
 * _handlerToTypeDict leads from a timer back to its type. Inject must come before Start, which
 * does nothing without the signal bus.
 */
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Time.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/abilities/PlayerAbilityHandler.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Weapons::OwnerRef;

namespace {

// The timers' keys, one named key per type ("Ram"), made once: the score
// events look every type's timer up each frame.
OwnerRef TimerKeyOf(AbilityType type) {
    static const auto keys = [] {
        std::array<OwnerRef, AllAbilityTypes.size()> made;
        for (size_t i = 0; i < made.size(); ++i) {
            // Slot i holds the key of AllAbilityTypes[i], but the lookup below indexes by the
            // enum's value, so the list must hold the types in value order from 0.
            made[i] = OwnerRef::Named(AbilityTypeName(AllAbilityTypes[i]));
        }
        return made;
    }();
    // A negative value turns into a huge index and fails the bounds check, so it gets a key made
    // on the spot, just like a value past the end.
    const auto index = static_cast<size_t>(static_cast<int32_t>(type));
    return index < keys.size() ? keys[index] : OwnerRef::Named(AbilityTypeName(type));
}

} // namespace

PlayerAbilityCooldownHandler::PlayerAbilityCooldownHandler() = default;

// Dispose may already have run by then; its second pass finds the pointers null and the
// collections empty.
PlayerAbilityCooldownHandler::~PlayerAbilityCooldownHandler() { Dispose(); }

void PlayerAbilityCooldownHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _ownershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
    _levelCooldownHandler = &container.Resolve<LevelCooldownHandler>();
    _playerAbilityHandler = container.TryResolve<PlayerAbilityHandler>();
    // The map is keyed by raw timer address. Without this, a released timer's entry would stay,
    // and a new timer at the same address would pass for one already mapped.
    _releasedHandle = _levelCooldownHandler->OnHandlerReleased.Subscribe(
        [this](const LevelCooldownHandler::Key&, const Timer& timer) { OnTimerReleased(timer); });
}

void PlayerAbilityCooldownHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    // A test's bare configuration cannot be read: the abilities stay off (the
    // ability handler says so).
    if (!configManager.InitFinished()) {
        return;
    }
    auto& section = configManager.Get<Load::PlayerAbilityConfiguration>();
    Start(section.IsEnabled, section.GetDeserialized());
}

void PlayerAbilityCooldownHandler::Start(bool isEnabled,
                                         const Load::PlayerAbilityConfigurationDeserialized& configuration) {
    if (!isEnabled || _signalBus == nullptr) {
        return;
    }
    // Only the address is kept, so the deserialized configuration must stay alive until Dispose.
    // It is set before the subscriptions, which lets OnLevelStarted use it unchecked.
    _playerAbilityConfiguration = &configuration;
    _mainEventHandles.Add(_signalBus->Subscribe<LevelStartedSignal>(this, &PlayerAbilityCooldownHandler::OnLevelStarted));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelResumeSignal>([this] { RegisterLevelEvents(); }));
    _mainEventHandles.Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); }));
}

// Asking is not purely a read: GetAbilityCooldown creates and maps the timer if the type has none
// yet. With no LevelCooldownHandler, as after Dispose, the answer is true.
bool PlayerAbilityCooldownHandler::IsAbilityReady(AbilityType type) {
    const Timer timer = GetAbilityCooldown(type);
    return timer == nullptr || timer->RemainingTime <= 0.0;
}

PlayerAbilityCooldownHandler::Timer PlayerAbilityCooldownHandler::GetAbilityCooldown(AbilityType type) {
    if (_levelCooldownHandler == nullptr) {
        return nullptr;
    }
    const OwnerRef key = TimerKeyOf(type);
    Timer timer;
    // Both conditions matter: a timer that exists under the key but is not in the map was made
    // elsewhere, and is adopted below rather than replaced.
    if (_levelCooldownHandler->TryGetCooldownHandler(key, timer) && _handlerToTypeDict.contains(timer.get())) {
        return timer;
    }
    if (timer == nullptr) {
        timer = _levelCooldownHandler->GetOrCreateCooldownHandler(key);
    }
    MappedTimer& mapped = _handlerToTypeDict[timer.get()];
    mapped.type = type;
    // Subscribed once per mapped timer, since a mapped one returns early above; a second
    // subscription would announce the ability twice.
    mapped.finished = timer->OnFinished.Subscribe([this](Core::CooldownHandler& finished) { OnCooldownFinished(finished); });
    return timer;
}

void PlayerAbilityCooldownHandler::OnLevelStarted(const LevelStartedSignal& signal) {
    // Comes before the check of RuntimeConfig, so score events are heard even when the signal
    // carries none and no cooldown is reset.
    RegisterLevelEvents();
    if (!signal.RuntimeConfig) {
        return;
    }
    // Every ability allowed in the level, active or not, starts it not ready.
    for (const AbilityType type : AllAbilityTypes) {
        if (_playerAbilityConfiguration->CanBeUsedInLevel(type, *signal.RuntimeConfig)) {
            ResetAbilityCooldown(type);
        }
    }
}

// A level start and a continue listen anew; the last level's events end
// first, so a start without an end in between does not count twice.
void PlayerAbilityCooldownHandler::RegisterLevelEvents() {
    _levelEventHandles.Clear();
    _levelEventHandles.Add(
        _signalBus->Subscribe<IAbilityUsedSignal>(this, &PlayerAbilityCooldownHandler::OnAbilityUsed));
    _levelEventHandles.Add(
        _signalBus->Subscribe<Weapons::PrecisionStrikeSignal>(this, &PlayerAbilityCooldownHandler::OnPrecisionStrike));
    _levelEventHandles.Add(
        _signalBus->Subscribe<Weapons::PlayerFiredSignal>(this, &PlayerAbilityCooldownHandler::OnPlayerFired));
    _levelEventHandles.Add(_signalBus->Subscribe<Weapons::IUnitHealthDamagedSignal>(
        this, &PlayerAbilityCooldownHandler::OnUnitHealthDamaged));
    _levelEventHandles.Add(_signalBus->Subscribe<Weapons::IPlayerHealthDamagedSignal>(
        this, &PlayerAbilityCooldownHandler::OnPlayerHealthDamaged));
    // Passes the frame's length so a per-second share can be spread over frames.
    _levelEventHandles.Add(kit::Observables::EveryUpdate().Subscribe(
        [this](int64_t) { UpdateScores(ScoreType::PerSecond, nullptr, engine::Time::deltaTime()); }));
}

// Score events stop; Timer cooldowns keep counting. A strike left over
// ends with its level: its pooled projectile may hit for someone else later.
void PlayerAbilityCooldownHandler::OnLevelEnded() {
    // Only the level's own events end. The main ones stay, so the next start or resume can
    // register again.
    _levelEventHandles.Clear();
    _isPrecisionShot = false;
    _precisionProjectile = OwnerRef();
}

void PlayerAbilityCooldownHandler::ResetAbilityCooldown(AbilityType type) {
    const Timer timer = GetAbilityCooldown(type);
    const Load::PlayerAbilityConfigurationData* data = nullptr;
    if (timer == nullptr || !_playerAbilityConfiguration->TryGetAbilityConfigurationData(type, data)) {
        kit::Log::Error("Couldn't get config data for " + AbilityTypeName(type) + "!");
        return;
    }
    switch (data->CooldownType) {
    // RemainingTime is the part still missing. With a total of 1, an event whose share is 0.25
    // takes it from 1 to 0.75, and the fourth such event brings it to 0.
    case Load::CooldownType::ScoreBased:
        // A full, empty gauge: nothing counts it down by itself.
        timer->UpdateTotalTime(1.0);
        timer->UpdateRemainingTime(1.0);
        return;
    case Load::CooldownType::Timer:
        timer->RunTimer(data->CooldownDuration);
        return;
    }
    // Reached only by a value outside the enum's two cases, since both of them return.
    kit::Log::Error("The cooldown type " + std::to_string(static_cast<int32_t>(data->CooldownType)) + " of " +
                    AbilityTypeName(type) + " is out of range; its cooldown is left as it is");
}

void PlayerAbilityCooldownHandler::OnAbilityUsed(const IAbilityUsedSignal& signal) {
    ResetAbilityCooldown(signal.AbilityType());
}

void PlayerAbilityCooldownHandler::OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal) {
    _isPrecisionShot = true;
    // A strike without a projectile leaves the key none, which OnUnitHealthDamaged accepts as a
    // match for whatever the player hits with next. A newer strike replaces one still pending.
    _precisionProjectile = signal.Projectile != nullptr ? OwnerRef::Of(signal.Projectile) : OwnerRef();
}

void PlayerAbilityCooldownHandler::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    const Weapons::Ammo* ammunition = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    UpdateScores(ScoreType::RoundFired, ammunition);
}

// Damage the player deals to what is not its own. A precision strike makes
// the next such damage a perfect shot only when its own projectile deals it;
// either way that damage ends the strike, so a strike whose damage never
// landed does not turn a later ordinary hit into a perfect one.
void PlayerAbilityCooldownHandler::OnUnitHealthDamaged(const Weapons::IUnitHealthDamagedSignal& signal) {
    if (!IsPlayers(signal.Operator())) {
        return;
    }
    // Damage with no known receiver still counts; only damage to the player's own objects is left
    // out.
    if (signal.Receiver() != nullptr && IsPlayers(OwnerRef::Of(signal.Receiver()))) {
        return;
    }
    // Worked out before the strike is cleared below. If projectile A made the strike and the
    // player's projectile B deals damage first, B scores DamageDealt, and A's later hit is
    // ordinary too.
    const bool perfect =
        _isPrecisionShot && (_precisionProjectile.IsNone() || _precisionProjectile == signal.Operator());
    _isPrecisionShot = false;
    _precisionProjectile = OwnerRef();
    UpdateScores(perfect ? ScoreType::PerfectShot : ScoreType::DamageDealt, AmmunitionOf(signal.Operator()));
}

void PlayerAbilityCooldownHandler::OnPlayerHealthDamaged(const Weapons::IPlayerHealthDamagedSignal& signal) {
    // Damage the player does to itself earns nothing.
    if (IsPlayers(signal.Operator())) {
        return;
    }
    UpdateScores(ScoreType::DamageReceived, nullptr);
}

// Every event fills the same share whatever its size; only the ammunition
// behind it may change the share.
void PlayerAbilityCooldownHandler::UpdateScores(ScoreType scoreType, const Weapons::Ammo* ammunition,
                                                float perSecond) {
    if (_playerAbilityConfiguration == nullptr || _levelCooldownHandler == nullptr) {
        return;
    }
    for (const AbilityType type : AllAbilityTypes) {
        // Without a PlayerAbilityHandler no ability counts as active, so no gauge fills.
        if (_playerAbilityHandler == nullptr || !_playerAbilityHandler->IsAbilityActive(type)) {
            continue;
        }
        Timer timer;
        // Looks the timer up without creating one, and passes over a finished timer so that a full
        // gauge is not updated again.
        if (!_levelCooldownHandler->TryGetCooldownHandler(TimerKeyOf(type), timer) ||
            timer->RemainingTime <= 0.0) {
            continue;
        }
        const Load::PlayerAbilityConfigurationData* data = nullptr;
        if (!_playerAbilityConfiguration->TryGetAbilityConfigurationData(type, data) ||
            data->CooldownType != Load::CooldownType::ScoreBased) {
            continue;
        }
        const Load::ScoreData* score = data->ScoreData(scoreType);
        if (score == nullptr) {
            continue;
        }
        float ratio = score->FillRatio;
        // Overrides apply only if ShouldRenderAmmoTypes agrees as well. The first entry with the
        // ammunition's id wins; with no match the general FillRatio stands.
        if (ammunition != nullptr && score->AmmunitionOverrides && score->ShouldRenderAmmoTypes()) {
            for (const Load::ScoreData::AmmunitionTypeOverride& entry : *score->AmmunitionOverrides) {
                if (entry.AmmoId == ammunition->Identifier()) {
                    ratio = entry.FillRatio;
                    break;
                }
            }
        }
        if (scoreType == ScoreType::PerSecond) {
            // A share of 0.05 per second over a frame of 0.02 s fills 0.001 of the gauge.
            ratio *= perSecond;
        }
        // The share is taken from the total, not from what remains. With a total of 1, 0.3
        // remaining and a share of 0.5, the result would be -0.2 and is held at 0; the surplus is
        // not carried over.
        timer->UpdateRemainingTime(std::max(0.0, timer->RemainingTime - timer->TotalTime * ratio));
    }
}

const Weapons::Ammo* PlayerAbilityCooldownHandler::AmmunitionOf(const OwnerRef& projectile) const {
    // Damage can come from something other than a projectile; it then has no ammunition and scores
    // the general share.
    if (_ownershipHandler == nullptr || projectile.As<Weapons::IProjectile>() == nullptr) {
        return nullptr;
    }
    Weapons::Ammo* ammunition = nullptr;
    return _ownershipHandler->TryGetOwnerOfType(projectile, ammunition) ? ammunition : nullptr;
}

// With no OwnershipHandler nothing counts as the player's, so damage dealt scores nothing and all
// damage to the player scores as received.
bool PlayerAbilityCooldownHandler::IsPlayers(const OwnerRef& object) const {
    return _ownershipHandler != nullptr && _ownershipHandler->IsOwnedBy(object, PlayerConstants::PlayerOwnershipKey);
}

void PlayerAbilityCooldownHandler::OnCooldownFinished(const Core::CooldownHandler& timer) {
    // The timer reports only itself, so the map supplies the type to announce; a timer without an
    // entry is passed over in silence.
    const auto found = _handlerToTypeDict.find(&timer);
    if (found != _handlerToTypeDict.end() && _signalBus != nullptr) {
        _signalBus->Fire(AbilityReadyToUseSignal(found->second.type));
    }
}

void PlayerAbilityCooldownHandler::OnTimerReleased(const Timer& timer) { _handlerToTypeDict.erase(timer.get()); }

void PlayerAbilityCooldownHandler::Dispose() {
    if (_levelCooldownHandler != nullptr) {
        for (const AbilityType type : AllAbilityTypes) {
            Timer timer;
            if (_levelCooldownHandler->TryGetCooldownHandler(TimerKeyOf(type), timer)) {
                // The entry goes before the release, so if releasing finishes the timer,
                // OnCooldownFinished finds no type and announces nothing.
                _handlerToTypeDict.erase(timer.get());
                _levelCooldownHandler->ReleaseHandler(TimerKeyOf(type));
            }
        }
    }
    _handlerToTypeDict.clear();
    _releasedHandle.Dispose();
    _mainEventHandles.Clear();
    _levelEventHandles.Clear();
    // From here on UpdateScores returns at once and a repeated Dispose skips the release loop.
    _levelCooldownHandler = nullptr;
    _playerAbilityConfiguration = nullptr;
}

} // namespace Game::Player
