/*
 * Keeps the list of abilities usable in the current level and runs one of them at a time, driven
 * by signals. Inject has to come before Start, because Start gives up without a signal bus and
 * otherwise makes the subscriptions the rest hangs on. Level, cinematic and activation signals
 * edit _levelAbilities and show or hide the button panel through TryShowButtons and CloseButtons.
 * A use request becomes a coroutine held in _uses; _hasActiveAbility bars a second one, and
 * _abilityCts ties it to the level's end. The panel gets the same shared list, so the list is
 * edited in place and never replaced.
 */
#include "game/battle/player/abilities/PlayerAbilityHandler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"
#include "game/battle/hud/types/PlayerAbilityPanelProperties.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/IAbilityData.h"
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"
#include "game/battle/player/abilities/PlayerAbilityDataContainer.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Core::UI::IPlayerAbilityButtonPanel;
using Core::UI::PlayerAbilityPanelProperties;

PlayerAbilityHandler::PlayerAbilityHandler() { _levelAbilities->reserve(AllAbilityTypes.size()); }

PlayerAbilityHandler::~PlayerAbilityHandler() { Dispose(); }

// Only the signal bus is required. The others may be absent and stay null, so each use of them
// checks first.
void PlayerAbilityHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _abilityCooldownHandler = container.TryResolve<PlayerAbilityCooldownHandler>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _missionManager = container.TryResolve<MissionManager>();
    _boundDataContainer = container.TryResolve<PlayerAbilityDataContainer>();
}

void PlayerAbilityHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    if (!configManager.InitFinished()) {
        // Only a test's bare configuration gets here: its sections cannot be
        // read, so the abilities stay off.
        kit::Log::Warning("PlayerAbilityHandler: the configuration has not started; the abilities stay off");
        return;
    }
    auto& section = configManager.Get<Load::PlayerAbilityConfiguration>();
    Start(section.IsEnabled, section.GetDeserialized());
}

// With abilities off it returns before any subscription, so no later signal reaches the handler.
void PlayerAbilityHandler::Start(bool isEnabled, const Load::PlayerAbilityConfigurationDeserialized& configuration) {
    if (!isEnabled || _signalBus == nullptr) {
        return;
    }
    _levelAbilities->clear();
    // Stored before the subscriptions are made: OnLevelLoad, SetAbilityActive and UseAbility
    // dereference it without a check.
    _playerAbilityConfiguration = &configuration;
    kit::SignalBus& bus = *_signalBus;
    _compositeDisposable.Add(bus.Subscribe<IAbilityUseRequestSignal>([this](const IAbilityUseRequestSignal& signal) {
        const AbilityType type = signal.AbilityType();
        // The type goes in by value, so the coroutine keeps its own copy after the signal is gone.
        _uses.Run(UseAbility(type), "Use " + AbilityTypeName(type));
    }));
    _compositeDisposable.Add(bus.Subscribe<LevelStartedSignal>([this] { OnLevelStarted(); }));
    _compositeDisposable.Add(bus.Subscribe<LevelLoadRequestSignal>(this, &PlayerAbilityHandler::OnLevelLoad));
    _compositeDisposable.Add(bus.Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); }));
    _compositeDisposable.Add(bus.Subscribe<LevelUnloadRequestSignal>([this] { OnLevelUnload(); }));
    _compositeDisposable.Add(bus.Subscribe<LevelResumeSignal>([this] { TryShowButtons(); }));
    _compositeDisposable.Add(
        bus.Subscribe<CoreSignals::ToggleCinematicUISignal>([this](const CoreSignals::ToggleCinematicUISignal& signal) {
            if (signal.Enable) {
                CloseButtons();
            } else {
                TryShowButtons();
            }
        }));
    _compositeDisposable.Add(bus.Subscribe<IAbilityActivationRequestSignal>(
        [this](const IAbilityActivationRequestSignal& signal) { SetAbilityActive(signal.AbilityType(), true); }));
    _compositeDisposable.Add(bus.Subscribe<IAbilityDeActivationRequestSignal>(
        [this](const IAbilityDeActivationRequestSignal& signal) { SetAbilityActive(signal.AbilityType(), false); }));
    // The shared pointer keeps the fallback container alive; the rest of the class reads only the
    // raw pointer.
    if (_boundDataContainer == nullptr) {
        _abilityDataContainer = PlayerAbilityDataContainer::GetInstance();
        _boundDataContainer = _abilityDataContainer.get();
    }
}

bool PlayerAbilityHandler::IsAbilityActive(AbilityType type) const {
    return std::find(_levelAbilities->begin(), _levelAbilities->end(), type) != _levelAbilities->end();
}

// Without a cooldown handler an active ability counts as ready.
bool PlayerAbilityHandler::IsAbilityAvailable(AbilityType type) {
    return IsAbilityActive(type) && (_abilityCooldownHandler == nullptr || _abilityCooldownHandler->IsAbilityReady(type));
}

// Every OnLevelStart ability the level allows, listed again even when it is
// listed already.
void PlayerAbilityHandler::OnLevelLoad(const LevelLoadRequestSignal& signal) {
    if (!signal.MissionChunkData || !signal.MissionChunkData->RuntimeConfig) {
        return;
    }
    const LevelRuntimeConfig& level = *signal.MissionChunkData->RuntimeConfig;
    for (const AbilityType type : AllAbilityTypes) {
        if (_playerAbilityConfiguration->GetActivationType(type) == Load::AbilityActivationType::OnLevelStart &&
            _playerAbilityConfiguration->CanBeUsedInLevel(type, level)) {
            _levelAbilities->push_back(type);
        }
    }
}

void PlayerAbilityHandler::OnLevelStarted() {
    _isLevelStarted = true;
    TryShowButtons();
}

// A running ability ends early; the level stays started, so a continue shows
// the buttons again.
void PlayerAbilityHandler::OnLevelEnded() {
    // The source stays in place after a use finishes, so this may cancel one whose use is already
    // over; the next use replaces it.
    if (_abilityCts) {
        _abilityCts->Cancel();
    }
    CloseButtons();
}

// Does not cancel a running use. The emptied list is what keeps UseAbility from reopening the
// panel when that use ends later.
void PlayerAbilityHandler::OnLevelUnload() {
    _isLevelStarted = false;
    _levelAbilities->clear();
    CloseButtons();
}

// Level start, resume, a cinematic's end and an activation all come through here, so they may
// arrive in any order: the panel opens only in a started level, with something to show, and not
// twice.
void PlayerAbilityHandler::TryShowButtons() {
    if (!_isLevelStarted || _levelAbilities->empty() || _uiManager == nullptr || IsPanelOpen()) {
        return;
    }
    _uiManager->Open<IPlayerAbilityButtonPanel>(std::make_shared<PlayerAbilityPanelProperties>(_levelAbilities));
}

void PlayerAbilityHandler::CloseButtons() {
    if (_uiManager != nullptr) {
        _uiManager->TryClose<IPlayerAbilityButtonPanel>();
    }
}

bool PlayerAbilityHandler::IsPanelOpen() const {
    return _uiManager != nullptr && _uiManager->IsOpen<IPlayerAbilityButtonPanel>();
}

void PlayerAbilityHandler::SetAbilityActive(AbilityType type, bool isActive) {
    // Repeated requests end here, so a request adds no second entry: Ram listed and activated
    // again gives true == true. It also means that a deactivation that gets past this finds its
    // entry in the list.
    if (IsAbilityActive(type) == isActive) {
        return;
    }
    const std::shared_ptr<MissionConfig> mission =
        _missionManager != nullptr ? _missionManager->CurrentMissionConfig : nullptr;
    // Both directions need the current chunk, though only an activation reads its level settings.
    const std::shared_ptr<MissionChunkData> chunk = mission ? mission->GetCurrentChunk() : nullptr;
    if (!chunk || !chunk->RuntimeConfig) {
        return;
    }
    IPlayerAbilityButtonPanel* panel = nullptr;
    // panel is set by TryGetScreen and used only when this is true; a screen that exists but is
    // not open does not count.
    const bool panelOpen = _uiManager != nullptr && _uiManager->TryGetScreen(panel) && IsPanelOpen();
    if (isActive) {
        if (!_playerAbilityConfiguration->IsAvailable(type) ||
            !_playerAbilityConfiguration->CanBeUsedInLevel(type, *chunk->RuntimeConfig)) {
            return;
        }
        // Listed before the panel is touched, since TryShowButtons refuses to open on an empty
        // list.
        _levelAbilities->push_back(type);
        if (panelOpen) {
            panel->AddAbility(type);
        } else {
            TryShowButtons();
        }
        return;
    }
    _levelAbilities->erase(std::find(_levelAbilities->begin(), _levelAbilities->end(), type));
    if (panelOpen) {
        panel->RemoveAbility(type);
    }
}

kit::Task<void> PlayerAbilityHandler::UseAbility(AbilityType type) {
    const std::string name = AbilityTypeName(type);
    // Checked first, so any request during a running use is reported as busy, even for an ability
    // that is also locked or cooling down.
    if (_hasActiveAbility) {
        kit::Log::Error("[Busy]" + name + " not ready to use!!");
        co_return;
    }
    if (!_playerAbilityConfiguration->IsAvailable(type)) {
        kit::Log::Error("[Not available]" + name + " not ready to use!");
        co_return;
    }
    if (_abilityCooldownHandler != nullptr && !_abilityCooldownHandler->IsAbilityReady(type)) {
        kit::Log::Error("[Cooldown]" + name + " not ready to use!");
        co_return;
    }
    std::shared_ptr<IAbilityData> abilityData;
    std::unique_ptr<IAbility> ability;
    // Both lookups come before the panel closes and the busy flag is set, so a failure here leaves
    // nothing to undo.
    if (_boundDataContainer == nullptr || !_boundDataContainer->TryGetAbilityData(type, abilityData) ||
        !_boundDataContainer->TryGetAbilityInstance(type, ability)) {
        co_return;
    }
    CloseButtons();
    _hasActiveAbility = true;
    // The previous use's source is released before its place is taken by a new one.
    if (_abilityCts) {
        _abilityCts->Dispose();
    }
    _abilityCts.emplace();
    // This use's source: the level's end cancels it, and a later use makes its own.
    const kit::CancellationTokenSource cancellation = *_abilityCts;
    std::shared_ptr<const IAbilityConfigData> abilityConfigData;
    const Load::PlayerAbilityConfigurationData* record = nullptr;
    // Without a record the ability still runs, with a null configuration.
    if (_playerAbilityConfiguration->TryGetAbilityConfigurationData(type, record)) {
        abilityConfigData = record->AbilityConfigData;
    }

    // Two flags, because no answer differs from a "no": an exception leaves answered false and
    // fires nothing, while an answer of false sets answered and fires AbilityUseFailedSignal.
    bool answered = false;
    bool used = false;
    try {
        kit::Task<bool> use = ability->UseAbility(abilityData, abilityConfigData, cancellation.Token());
        used = co_await use;
        answered = true;
    } catch (const kit::OperationCanceledException&) {
        // Cancelled without an answer: the level ended under it.
    } catch (const std::exception& error) {
        kit::Log::Error("Using " + name + " ended in an error: " + error.what());
    } catch (...) {
        kit::Log::Error("Using " + name + " ended in an error");
    }
    // Free again however the use ended, so the next request is heard.
    _hasActiveAbility = false;
    // Announced after the busy flag drops and before the panel reopens, so a listener already
    // finds the handler free.
    if (answered) {
        if (used) {
            _signalBus->AbstractFire(AbilityUsedSignal(type));
        } else {
            _signalBus->Fire(AbilityUseFailedSignal(type));
        }
    }
    // The copied source shares its state with _abilityCts, so a level end during the use shows
    // here and the panel stays closed. An unload has the same effect through the empty list.
    if (!cancellation.IsCancellationRequested() && !_levelAbilities->empty() && _uiManager != nullptr) {
        _uiManager->TryOpen<IPlayerAbilityButtonPanel>(std::make_shared<PlayerAbilityPanelProperties>(_levelAbilities));
    }
}

// Runs again from the destructor after an explicit call, so it must bear repeating; resetting
// _abilityCts makes the second pass skip it. Killing the tasks destroys a suspended use together
// with the ability instance it owns.
void PlayerAbilityHandler::Dispose() {
    _uses.KillAll();
    _compositeDisposable.Clear();
    if (_abilityCts) {
        _abilityCts->Dispose();
        _abilityCts.reset();
    }
}

} // namespace Game::Player
