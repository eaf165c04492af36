/*
 * Runs two steps for each ammunition that has a tutorial: an introduction panel with free rounds,
 * and later a lesson inside a mission. OnInitFinishedFor collects the ammunition still due and
 * subscribes to the signals; a menu opening or an unlock queues Introduce, and a regular level
 * start queues ShowMissionTutorial. Both are coroutines run from action queues, so they read the
 * saved state anew when their turn comes or write it at the end. The stored flags Introduced and
 * TutorialShown keep the two steps from repeating.
 */
#include "game/meta/tutorial/AmmoTutorialManager.h"

#include <exception>
#include <optional>
#include <utility>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/hints/ForcedAmmoSelector.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfiguration.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/meta/tutorial/IAmmoIntroductionScreen.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ObservableTasks.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::Tutorial::Ammo {

using Core::UI::HintBoxVerticalAlignment;
using Core::UI::HintScreenProps;
using Core::UI::IHintScreen;
using Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfig;
using Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration;

AmmoTutorialManager::AmmoTutorialManager() = default;
AmmoTutorialManager::~AmmoTutorialManager() = default;

// Takes whatever the container can resolve; the missing ones are dealt with where they are used,
// for instance ShowHintScreen returns without a UI manager.
void AmmoTutorialManager::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _ammoHandler = container.TryResolve<Weapons::AmmoHandler>();
    _configManager = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void AmmoTutorialManager::OnInitFinishedFor(Data::DataManager& dataManager) {
    // A configuration set in _sources takes precedence; the config manager is asked only when
    // there is none, and only once its own initialisation has finished.
    _config = _sources.Tutorials;
    if (!_config && _configManager && _configManager->InitFinished()) {
        _config = &_configManager->Get<AmmoTutorialConfiguration>();
    }
    if (!_config || !_config->AmmoTutorialActive || !_bus) {
        return;
    }
    _tutorialData = dataManager.Find<AmmoTutorialData>();
    _inventoryData = dataManager.Find<Data::PlayerAmmoInventoryData>();
    if (!_tutorialData || !_inventoryData) {
        return;
    }
    for (const std::string& ammoId : _config->GetAmmosWithTutorial()) {
        // An ammunition drops out only when it is both unlocked and taught. A locked one is kept,
        // because its unlock signal may still come during this session.
        if (!_inventoryData->IsUnlocked(ammoId) || !_tutorialData->GetTutorialState(ammoId).TutorialShown) {
            _tutorialAmmos.push_back(ammoId);
        }
    }
    if (_tutorialAmmos.empty()) {
        return;
    }
    // Subscribing comes last on purpose: the handlers use _tutorialData and _inventoryData without
    // checks, which holds because each early return above leaves them unsubscribed.
    _subscriptions.Add(_bus->Subscribe<Meta::AmmoUnlockedSignal>(
        [this](const Meta::AmmoUnlockedSignal& signal) { OnAmmoUnlocked(signal.AmmoId); }));
    _subscriptions.Add(_bus->Subscribe<Core::MenuOpenedSignal>([this] { OnMenuOpened(); }));
    _subscriptions.Add(
        _bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
}

// Stops new work from signals. Actions already queued still capture this, so the manager has to
// outlive them.
void AmmoTutorialManager::Dispose() {
    _subscriptions.Clear();
}

bool AmmoTutorialManager::IsIntroduced(const std::string& ammoId) const {
    return _tutorialData->GetTutorialState(ammoId).Introduced;
}

bool AmmoTutorialManager::IsUnlocked(const std::string& ammoId) const {
    return _inventoryData->IsUnlocked(ammoId);
}

// Nothing is shown here: the request goes out on the bus, and the introduction starts when the
// queue calls the action. The lambda copies ammoId, since the caller's reference may be gone by
// then.
void AmmoTutorialManager::EnqueueIntroduction(const std::string& ammoId) {
    ActionPair::AsyncAction introduce = [this, ammoId](kit::CancellationToken token) {
        return Introduce(ammoId, std::move(token));
    };
    _bus->Fire(EnqueueActionRequestSignal(std::make_shared<ActionPair>(std::move(introduce), IntroductionPriority)));
}

// Catches up on ammunition that is unlocked but was not yet introduced. The flag changes only when
// Introduce runs, so two menu openings before that can queue the same one twice.
void AmmoTutorialManager::OnMenuOpened() {
    for (const std::string& ammoId : _tutorialAmmos) {
        if (IsUnlocked(ammoId) && !IsIntroduced(ammoId)) {
            EnqueueIntroduction(ammoId);
        }
    }
}

// An ammunition outside _tutorialAmmos has nothing due, and its signal is ignored.
void AmmoTutorialManager::OnAmmoUnlocked(const std::string& ammoId) {
    for (const std::string& known : _tutorialAmmos) {
        if (known == ammoId && !IsIntroduced(ammoId)) {
            EnqueueIntroduction(ammoId);
            return;
        }
    }
}

// Marks the ammunition as introduced, grants the free rounds, then opens the panel and waits until
// it closes, which keeps the queued action running for as long as the panel is up. The parameters
// are taken by value because the coroutine uses them after the caller has returned.
kit::Task<> AmmoTutorialManager::Introduce(std::string ammoId, kit::CancellationToken token) {
    if (!_tutorialData || !_config) {
        co_return;
    }
    // A second queued introduction of the same ammunition finds it done.
    AmmoTutorialState state = _tutorialData->GetTutorialState(ammoId);
    if (state.Introduced) {
        co_return;
    }
    const AmmoTutorialConfig* entry = _config->GetFor(ammoId);
    Weapons::AmmoBlueprint* blueprint = nullptr;
    // Checked before any state is written: without an entry or blueprint the ammunition stays
    // unintroduced, and a later menu opening queues it again.
    if (!entry || !_ammoHandler || !_ammoHandler->TryGetBlueprint(ammoId, blueprint) || !blueprint) {
        co_return;
    }
    const int32_t freeAmount = entry->FreeAmount;
    // The flag is saved before the grant and before the first suspension, so another queued run
    // can't hand out the rounds twice. It also means a panel that fails to open still counts as
    // introduced, with the rounds already given.
    state.Introduced = true;
    _tutorialData->SetTutorialState(ammoId, state);
    if (freeAmount > 0) {
        using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
        using Pellan::PellanKeltaIntegration::Placement;
        _inventoryData->AddToInventory(ammoId, freeAmount, AnalyticsPlacement(Placement::tutorial));
    }
    if (!_uiManager) {
        co_return;
    }
    auto props = std::make_shared<UI::AmmoIntroductionScreenProps>(blueprint, freeAmount);
    kit::TaskCompletionSource<void> closed;
    // Set before Open, so that a close is noticed however early it comes. Cancellation completes
    // the same source; TrySetResult lets whichever comes second pass without effect.
    props->OnClosed = [closed]() mutable { closed.TrySetResult(); };
    UI::IAmmoIntroductionScreen* screen = _uiManager->Open<UI::IAmmoIntroductionScreen>(props);
    if (!screen || screen->PropertiesBase() != props) {
        // Refused (logged by the screens): no close would ever come.
        co_return;
    }
    // An action cut short that never ended would hold the queue for good.
    kit::CancellationTokenRegistration cancelled = token.Register([closed]() mutable { closed.TrySetResult(); });
    kit::Task<> pending = closed.Task();
    co_await pending;
    // After an ordinary close there is nothing left to do. After a cancellation the panel may
    // still be up, and it is closed only if it shows these very properties, not those of a later
    // opening.
    if (token.IsCancellationRequested() && _uiManager->IsOpen<UI::IAmmoIntroductionScreen>() &&
        _uiManager->TryGetScreen(screen) && screen && screen->PropertiesBase() == props) {
        _uiManager->TryClose<UI::IAmmoIntroductionScreen>();
    }
}

// Queues at most one lesson per level start. With two due, the first in _tutorialAmmos is taught
// now, and the second gets its turn at a regular start after the first is saved as shown.
void AmmoTutorialManager::OnLevelStarted(const LevelStartedSignal& signal) {
    if (!signal.RuntimeConfig || signal.RuntimeConfig->LevelIdentifier.LevelType != LevelType::Regular) {
        return;
    }
    for (const std::string& ammoId : _tutorialAmmos) {
        if (!IsUnlocked(ammoId) || _tutorialData->GetTutorialState(ammoId).TutorialShown) {
            continue;
        }
        ActionQueue* queue = nullptr;
        // The queue is looked up at each start because it comes from the mission's container.
        // Without it no other ammunition could be queued either, hence return and not continue.
        if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, queue) || !queue) {
            return;
        }
        ActionPair::AsyncAction lesson = [this, ammoId](kit::CancellationToken token) {
            return ShowMissionTutorial(ammoId, std::move(token));
        };
        queue->AddAction(std::make_shared<ActionPair>(std::move(lesson), 0, InteractionBlockType::MissionPause));
        return;
    }
}

void AmmoTutorialManager::ShowHintScreen(const std::string& key) {
    if (!_uiManager) {
        return;
    }
    // Kept as a member because the pointer identifies the lesson's hint: CloseHintScreen compares
    // it with the properties of the screen that is open.
    _hintProps = std::make_shared<HintScreenProps>(LocaHelper::GetText(key), true, HintBoxVerticalAlignment::Top, true,
                                                   ::Game::CharacterType::YoungWomanCaptain1);
    _hintProps->AutoClose = false;
    _hintProps->ShowContinueButton = false;
    _uiManager->Open<IHintScreen>(_hintProps);
}

void AmmoTutorialManager::CloseHintScreen() {
    IHintScreen* screen = nullptr;
    // Only the lesson's own hint: another owner's stays.
    if (_uiManager && _hintProps && _uiManager->IsOpen<IHintScreen>() && _uiManager->TryGetScreen(screen) && screen &&
        screen->PropertiesBase() == _hintProps) {
        _uiManager->TryClose<IHintScreen>();
    }
    // Forgotten even if no screen was closed, so a repeated call does nothing.
    _hintProps.reset();
}

// Reads the whole state and writes it back with one flag changed, which preserves Introduced.
void AmmoTutorialManager::SetTutorialShown(const std::string& ammoId) {
    AmmoTutorialState state = _tutorialData->GetTutorialState(ammoId);
    state.TutorialShown = true;
    _tutorialData->SetTutorialState(ammoId, state);
}

// Shows the first text, forces the choice of the ammunition, then goes through the remaining texts
// one continue at a time. The early returns before the hint opens leave TutorialShown unset, so
// the lesson stays due.
kit::Task<> AmmoTutorialManager::ShowMissionTutorial(std::string ammoId, kit::CancellationToken token) {
    if (!_config || !_tutorialData) {
        co_return;
    }
    const AmmoTutorialConfig* entry = _config->GetFor(ammoId);
    // A copy, used across the suspensions below. A missing entry gives an empty list, which ends
    // the lesson at the check before the first hint.
    const std::vector<std::string> keys = entry ? entry->TextKeys : std::vector<std::string>();
    const std::optional<int32_t> amount = entry ? std::optional<int32_t>(entry->FreeAmount) : std::nullopt;
    kit::DiContainer* mission = PKSceneContext::GetContainerFor(SceneContextType::Mission);
    if (!mission) {
        co_return;
    }
    ForcedAmmoSelector selector(*mission);
    if (_sources.Ammunition) {
        selector.UseAmmoConfiguration(_sources.Ammunition);
    }
    if (!selector.CanSelect(ammoId) || keys.empty()) {
        co_return;
    }
    ShowHintScreen(keys[0]);
    // A local share of the properties: _hintProps can be reset or replaced while the coroutine is
    // suspended, yet the loop still needs them for comparison and for OnContinue.
    const std::shared_ptr<HintScreenProps> props = _hintProps;

    // From here every way out closes the lesson's hint: one cancelled (the
    // level left) must not stay over what comes next.
    std::exception_ptr failure;
    // A failure is stored rather than handled in the catch block, so success and failure both pass
    // through CloseHintScreen before the outcome is decided.
    try {
        // Unscaled: the lesson runs with the mission paused.
        co_await kit::Delay(LessonStartSeconds, kit::DelayType::Unscaled, token);
        kit::Task<> selection = selector.ForcedAmmoSelection(ammoId, token, false, amount);
        co_await selection;
        IHintScreen* screen = nullptr;
        // Starts at 1 because keys[0] is already on screen. Three keys mean two waits for
        // continue; with a single key the lesson ends right after the selection.
        for (size_t i = 1; i < keys.size() && !token.IsCancellationRequested(); ++i) {
            // Only the lesson's own hint: one another owner opened stays as it is.
            if (!_uiManager || !_uiManager->TryGetScreen(screen) || !screen || screen->PropertiesBase() != props) {
                break;
            }
            screen->UpdateTextAnimated(LocaHelper::GetText(keys[i]));
            screen->SetContinueTextState(true);
            try {
                // Cancellation is swallowed here, unlike in the delay above: the ammunition has
                // been chosen by now, so the lesson counts as given.
                co_await kit::WaitForNext(props->OnContinue.AsObservable(), token);
            } catch (const kit::OperationCanceledException&) {
                // The loop's condition ends the lesson.
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    CloseHintScreen();
    if (failure) {
        // Cancelled before the choice was forced: nothing is saved, and the
        // lesson comes again at the next regular level start.
        std::rethrow_exception(failure);
    }
    // Reached after the last text, after a break because the hint was gone or replaced, and after
    // a cancellation during the texts. Only a stored failure skips it.
    SetTutorialShown(ammoId);
}

} // namespace Game::Core::Tutorial::Ammo
