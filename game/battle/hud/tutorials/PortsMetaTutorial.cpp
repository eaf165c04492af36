/*
 * Drives the ports' menu tutorial from bus signals. InitTutorial looks up the player's port data
 * and subscribes; each handler then shows or finishes a step through the base class, so the step
 * in progress is the state they share. While the PortInfo hint is still required, a ports report
 * shows it, and a tap signal for that step finishes it. A menu opening queues an action that tests
 * the start conditions only when it runs, then waits for OnTutorialChecked or cancellation.
 */
#include "game/battle/hud/tutorials/PortsMetaTutorial.h"

#include <memory>

#include "game/battle/hud/types/ITutorialable.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/ports/types/IPortsManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// After the menu's popups that come before it.
constexpr int32_t CheckPriority = 123;

// Gives null when there is no UI manager, the screen is not open, or the screen does not implement
// ITutorialable, and ShowStep is then called with no target. The dynamic_cast crosses from the
// screen's own interface to ITutorialable, so TScreen itself need not derive from it.
template <class TScreen> engine::RectTransform* TutorialElementOf(UIManager* ui, EMetaTutorialStep step) {
    TScreen* screen = nullptr;
    if (!ui || !ui->IsOpen<TScreen>() || !ui->TryGetScreen(screen)) {
        return nullptr;
    }
    auto* tutorialable = dynamic_cast<ITutorialable*>(screen);
    return tutorialable ? tutorialable->GetTutorialElement(step) : nullptr;
}

} // namespace

// The bus handlers capture a raw this, so they have to be gone before the object is.
PortsMetaTutorial::~PortsMetaTutorial() { UnsubscribeAll(); }

void PortsMetaTutorial::Inject(kit::DiContainer& container) {
    AbstractMetaTutorial::Inject(container);
    // Either manager may be absent: without a leagues manager no popup holds the tutorial back,
    // while without a ports manager the price test in CanStartPortsTutorial fails.
    _leaguesManager = container.TryResolve<Leagues::ILeaguesManager>();
    _portsManager = container.TryResolve<Meta::IPortsManager>();
}

// Rules given through UseRules win; otherwise the configuration is read afresh on each call. Until
// it has finished loading, the defaults come back, and their portsTutorial is false, so
// CanStartPortsTutorial refuses.
PortsMetaTutorial::Rules PortsMetaTutorial::ReadRules() const {
    if (_givenRules) {
        return *_givenRules;
    }
    Rules rules;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        kit::Log::Error("PortsMetaTutorial: no configuration yet; the tutorial follows the shipped rules");
        return rules;
    }
    rules.portsTutorial = config->Get<Load::MetaGameConfiguration>().PortsTutorial;
    rules.portsStartLevel = config->Get<Load::PortsConfiguration>().PortsStartLevel;
    return rules;
}

bool PortsMetaTutorial::CanStartPortsTutorial() const {
    const Rules rules = ReadRules();
    if (!rules.portsTutorial || !_dataManager) {
        return false;
    }
    const auto* progress = _dataManager->Find<Data::ProgressData>();
    // The start level itself is enough: with a start level of 3, level 2 is refused and level 3
    // passes.
    if (!progress || progress->Level() < rules.portsStartLevel) {
        return false;
    }
    if (_leaguesManager && _leaguesManager->CanShowPopup()) {
        return false;
    }
    // InitTutorial fills _portData, so before that call the answer is false. Index 0 is the first
    // port; 1 or more means the player has moved on.
    if (!_portData || _portData->PortIndex >= 1) {
        return false;
    }
    if (!IsStepRequired(EMetaTutorialStep::BuildPort)) {
        return true;
    }
    // The whole diorama must be affordable at once: at a total price of 100, a balance of 100
    // passes and 99 does not.
    return _portsManager && _portsManager->GetCurrency() >= _portsManager->GetTotalPriceOfCurrentDiorama();
}

void PortsMetaTutorial::InitTutorial() {
    // Looked up before the early return, because CanStartPortsTutorial needs it even when the hint
    // is no longer required and nothing gets subscribed.
    _portData = _dataManager ? _dataManager->Find<Data::PortData>() : nullptr;
    if (!IsStepRequired(EMetaTutorialStep::PortInfo) || !_signalBus) {
        return;
    }
    kit::SignalBus& bus = *_signalBus;
    _subscriptions.Add(bus.Subscribe<MetaSignals::MetaUIStateSignal>(
        [this](const MetaSignals::MetaUIStateSignal& signal) { OnPortsUiState(signal.IsOpen); }));
    _subscriptions.Add(bus.Subscribe<MenuOpenedSignal>([this] { OnMenuOpened(); }));
    _subscriptions.Add(bus.Subscribe<TopHudBackButtonPressedSignal>([] {}));
    _subscriptions.Add(bus.Subscribe<MetaSignals::SwitchDioramaSignal>([this] { OnDioramaSwitched(); }));
    _subscriptions.Add(bus.Subscribe<MetaSignals::TutorialStepTappedSignal>(
        [this](const MetaSignals::TutorialStepTappedSignal& signal) { OnStepTapped(signal.Step); }));
}

void PortsMetaTutorial::UnsubscribeAll() { _subscriptions.Clear(); }

// The hint takes precedence: the report that shows it cannot also start the build step, which has
// to wait for a later report with the ports open.
void PortsMetaTutorial::OnPortsUiState(bool isOpen) {
    if (IsStepRequired(EMetaTutorialStep::PortInfo)) {
        // Whatever the state says: the hint is due as soon as the ports report.
        ShowStep(EMetaTutorialStep::PortInfo, nullptr, 0);
    } else if ((StepInProgress() == EMetaTutorialStep::OpenPorts || CanStartPortsTutorial()) && isOpen &&
               IsStepRequired(EMetaTutorialStep::BuildPort)) {
        // OpenPorts is finished here even when it was never in progress, since
        // CanStartPortsTutorial alone can let this branch run.
        FinishStep(EMetaTutorialStep::OpenPorts);
        ShowStep(EMetaTutorialStep::BuildPort, TutorialElementOf<IMetaScreen>(_uiManager, EMetaTutorialStep::BuildPort),
                 0);
    }
}

// A tap reported for a step other than the one in progress is ignored.
void PortsMetaTutorial::OnStepTapped(EMetaTutorialStep step) {
    if (step == StepInProgress()) {
        FinishStep(step);
    }
}

void PortsMetaTutorial::OnDioramaSwitched() {
    if (StepInProgress() == EMetaTutorialStep::BuildPort) {
        FinishTutorial();
    }
}

void PortsMetaTutorial::OnMenuOpened() {
    if (!_signalBus) {
        return;
    }
    // The queued action may outlive the tutorial. The destroyed tutorial drops _self, so an action
    // that starts afterwards fails to lock and ends without touching it.
    std::weak_ptr<PortsMetaTutorial*> weak = _self;
    auto action = [weak](kit::CancellationToken token) -> kit::Task<> {
        const std::shared_ptr<PortsMetaTutorial*> self = weak.lock();
        if (!self) {
            co_return;
        }
        co_await (*self)->TryOpenTutorial(token);
    };
    _signalBus->Fire(
        EnqueueActionRequestSignal(std::make_shared<ActionPair>(ActionPair::AsyncAction(action), CheckPriority)));
}

kit::Task<> PortsMetaTutorial::TryOpenTutorial(kit::CancellationToken token) {
    // Tested when the action runs and not when the menu opened, as level, popup or port may have
    // changed while it waited in the queue.
    if (!IsStepRequired(EMetaTutorialStep::OpenPorts) || !CanStartPortsTutorial()) {
        co_return;
    }
    // Subscribed before ShowStep, so a finish raised while the step is being shown is not missed.
    // The flag is shared so that the callback owns its own reference to it.
    auto checked = std::make_shared<bool>(false);
    kit::Disposable heard = OnTutorialChecked.Subscribe([checked] { *checked = true; });
    ShowStep(EMetaTutorialStep::OpenPorts,
             TutorialElementOf<Menus::IMenuLeftPanel>(_uiManager, EMetaTutorialStep::OpenPorts), 0);
    std::weak_ptr<PortsMetaTutorial*> weak = _self;
    while (!*checked && !token.IsCancellationRequested()) {
        co_await kit::NextFrame();
        if (weak.expired()) {
            co_return;
        }
    }
    heard.Dispose();
}

// Announces the end last, after the steps are finished and the signals dropped, so listeners see a
// tutorial that no longer reacts. A tap on the hint does not come through here: OnStepTapped calls
// FinishStep alone.
void PortsMetaTutorial::FinishTutorial() {
    for (EMetaTutorialStep step : requiredSteps()) {
        FinishStep(step);
    }
    UnsubscribeAll();
    OnTutorialChecked.Invoke();
}

} // namespace Game::Core::UI
