/*
 * Ties the visibility of one HUD object to the level signals. Awake resolves the services,
 * subscribes UpdateState, reads the restart limit and leaves the object hidden until a signal
 * shows it. UpdateState works the answer out afresh from the restart count and the player's
 * progress. OnDestroy drops the subscriptions, whose callbacks hold this object.
 */
#include "game/battle/hud/results/SkipLevelButton.h"

#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/AdsButton.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void SkipLevelButton::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.dataManager = container.TryResolve<Data::DataManager>();
    state.bus = container.TryResolve<kit::SignalBus>();
    state.coreGameplayLevelStreakController = container.TryResolve<CoreGameplayLevelStreakController>();
}

void SkipLevelButton::Awake() {
    HudViews::InjectFromMission(*this, "SkipLevelButton");
    State& state = *_state;
    if (kit::SignalBus* bus = state.bus) {
        state.subscriptions.Add(bus->Subscribe<LevelStartedSignal>([this] { UpdateState(true); }));
        state.subscriptions.Add(bus->Subscribe<LevelResumeSignal>([this] { UpdateState(true); }));
        state.subscriptions.Add(bus->Subscribe<Core::LevelEndedSignal>([this] { UpdateState(false); }));
    }
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // Without a finished configuration the limit stays at 99. It is read just this once, so values
    // that arrive later do not change it.
    if (config && config->InitFinished()) {
        state.restartLimit = config->Get<Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration>().SkipLevelRvFailCount;
    }
    if (engine::GameObject* button = _skipGo.Get()) {
        button->SetActive(false);
    }
}

void SkipLevelButton::OnDestroy() {
    _state->subscriptions.Clear();
}

void SkipLevelButton::UpdateState(bool active) {
    const State& state = *_state;
    engine::GameObject* button = _skipGo.Get();
    if (!button) {
        return;
    }
    const Data::ProgressData* progress = state.dataManager ? state.dataManager->Find<Data::ProgressData>() : nullptr;
    // Without the controller the count is 0, which a positive limit refuses.
    const int32_t restarts =
        state.coreGameplayLevelStreakController ? state.coreGameplayLevelStreakController->RestartCount() : 0;
    // With a limit of 3, two restarts still hide the button and three show it. Missing progress
    // counts as a refusal.
    if (active && restarts >= state.restartLimit && progress && progress->Level() > 0) {
        // OnDisplay marks the change from hidden to shown, so the test has to come before
        // SetActive. A resume that finds the button already up does not call it again.
        if (!button->activeSelf()) {
            if (AdsButton* ads = _adsButton.Get()) {
                ads->OnDisplay();
            }
        }
        button->SetActive(true);
        return;
    }
    button->SetActive(false);
}

} // namespace Game::Core::UI
