/*
 * Ties the progress panel to two triggers: the main menu's opening and closing, and the signal
 * that the progression type changed. Inject or Use fills in the pointers and callbacks first;
 * OnAllInitFinished then registers both triggers, and each of them ends in ShowPanels or
 * HidePanels. The registrations share one list, which Dispose and the destructor both dispose of.
 * The handler does not own the managers it points to, and its callbacks capture them raw, so they
 * have to outlive it.
 */
#include "game/meta/progression/trophy/TrophyProgressUIHandler.h"

#include <exception>
#include <string>
#include <utility>

#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/types/ITrophyProgressPanel.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

TrophyProgressUIHandler::TrophyProgressUIHandler() = default;
TrophyProgressUIHandler::~TrophyProgressUIHandler() { _subscriptions.Dispose(); }

void TrophyProgressUIHandler::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _rewards = container.TryResolve<TrophyProgressRewardsManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    // Without a flow manager _isRegular stays empty, and ShowPanels then treats the progression as
    // regular.
    if (auto* flow = container.TryResolve<Core::GameFlowManager>()) {
        _isRegular = [flow] { return flow->CurrentProgression().Value() == Core::MissionProgressType::Regular; };
    }
    // Without a UI manager the three screen callbacks stay empty: the menu is not hooked, but a
    // progression signal can still reach the grant.
    Core::UIManager* ui = container.TryResolve<Core::UIManager>();
    if (!ui) {
        return;
    }
    // A frame without the panel's template throws; the panel then stays shut.
    _screens.OpenPanel = [ui] {
        try {
            ui->TryOpen<ITrophyProgressPanel>();
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("[TrophyRoad] The trophy progress panel cannot be opened: ") + error.what());
        }
    };
    _screens.ClosePanel = [ui] {
        try {
            // The menu can close while the panel is shut, as at level 0, so this asks first. A
            // failure here is dropped without a log.
            if (ui->IsOpen<ITrophyProgressPanel>()) {
                ui->TryClose<ITrophyProgressPanel>();
            }
        } catch (const std::exception&) {
        }
    };
    _screens.HookMenu = [ui](kit::CompositeDisposable& both, std::function<void()> opening,
                             std::function<void()> closing) {
        try {
            // Added one at a time: if the second registration throws, the first is already in the
            // list and is disposed of with the rest.
            both.Add(ui->AddEventForScreen<Core::IMenuScreen>(Lumarth::UIFramework::OnScreenEvent::Opening,
                                                              std::move(opening)));
            both.Add(ui->AddEventForScreen<Core::IMenuScreen>(Lumarth::UIFramework::OnScreenEvent::Closing,
                                                              std::move(closing)));
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("[TrophyRoad] The trophy progress panel is not shown with the main menu: ") +
                            error.what());
        }
    };
}

void TrophyProgressUIHandler::Use(kit::SignalBus* bus, TrophyProgressRewardsManager* rewards,
                                  Data::DataManager* dataManager, Screens screens, std::function<bool()> isRegular) {
    _bus = bus;
    _rewards = rewards;
    _dataManager = dataManager;
    _screens = std::move(screens);
    _isRegular = std::move(isRegular);
}

void TrophyProgressUIHandler::OnAllInitFinished() {
    // Checked only here: a road enabled after this call gets no registrations from it.
    if (!_rewards || !_rewards->IsEnabled()) {
        return;
    }
    if (_bus) {
        _subscriptions.Add(_bus->Subscribe<Core::MissionProgressTypeChangedSignal>(
            [this](const Core::MissionProgressTypeChangedSignal& signal) {
                if (signal.ProgressType == Core::MissionProgressType::Regular) {
                    // ShowPanels asks _isRegular as well, so the signal alone does not open the
                    // panel.
                    ShowPanels();
                } else {
                    HidePanels();
                }
            }));
    }
    if (_screens.HookMenu) {
        _screens.HookMenu(_subscriptions, [this] { ShowPanels(); }, [this] { HidePanels(); });
    }
}

void TrophyProgressUIHandler::Dispose() { _subscriptions.Dispose(); }

void TrophyProgressUIHandler::ShowPanels() {
    if (_isRegular && !_isRegular()) {
        return;
    }
    // A missing data manager counts like level 0: no panel, but the grant below still runs.
    if (_dataManager && _dataManager->CurrentLevel() > 0 && _screens.OpenPanel) {
        _screens.OpenPanel();
    }
    if (_rewards) {
        _rewards->CheckCurrentLevelReward();
    }
}

void TrophyProgressUIHandler::HidePanels() {
    if (_screens.ClosePanel) {
        _screens.ClosePanel();
    }
}

} // namespace Game::Meta
