/*
 * Turns two signals into one tutorial step: the unlock queues it with the top panel's leagues
 * control as its target, and the opened leagues screen finishes it and drops both subscriptions.
 */
#include "game/battle/hud/tutorials/LeaguesMetaTutorial.h"

#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIManager.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

using Leagues::LeaguesSignals;

LeaguesMetaTutorial::~LeaguesMetaTutorial() { _subscriptions.Clear(); }

void LeaguesMetaTutorial::InitTutorial() {
    if (!IsStepRequired(EMetaTutorialStep::SelectLeaguesButton) || !_signalBus) {
        return;
    }
    _subscriptions.Add(_signalBus->Subscribe<LeaguesSignals::LeaguesUnlockedSignal>([this] { OnLeaguesUnlocked(); }));
    _subscriptions.Add(
        _signalBus->Subscribe<LeaguesSignals::LeaguesScreenOpenedSignal>([this] { OnLeaguesScreenOpened(); }));
}

void LeaguesMetaTutorial::OnLeaguesUnlocked() {
    // If the top panel cannot be found the target stays null, and the step is queued without a
    // control to point at.
    ITopPanelHUD* top = nullptr;
    engine::RectTransform* leagues = nullptr;
    if (_uiManager && _uiManager->TryGetScreen(top)) {
        leagues = top->LeaguesContainer();
    }
    ShowStep(EMetaTutorialStep::SelectLeaguesButton, leagues, 0);
}

void LeaguesMetaTutorial::OnLeaguesScreenOpened() {
    FinishStep(EMetaTutorialStep::SelectLeaguesButton);
    // From here on a later unlock signal no longer reaches this tutorial.
    _subscriptions.Clear();
}

} // namespace Game::Core::UI
