/*
 * Turns the road screen's opening, closing and claims into analytics events. After initialization
 * it listens to the opening and closing of all screens and picks out the road by its interface. An
 * opening attaches the claim handler to that screen, and a closing or Dispose takes it off again,
 * so claims are reported only in between. The UI manager has to be supplied through Inject or Use
 * before OnAllInitFinished runs.
 */
#include "game/meta/progression/trophy/TrophySystemAnalyticsHandler.h"

#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::PKAnalytics;

// One stored handler serves both += and -=, so the one removed is the one that was added.
TrophySystemAnalyticsHandler::TrophySystemAnalyticsHandler()
    : _onClaimed([](int32_t level) {
          PKAnalytics::TrackCustomEvent("Trophy_Road_Claim", {{"Position", level}}, PKAnalytics::Families::Custom);
      }) {}

TrophySystemAnalyticsHandler::~TrophySystemAnalyticsHandler() {
    Dispose();
}

void TrophySystemAnalyticsHandler::Inject(kit::DiContainer& container) {
    _uiManager = container.TryResolve<Core::UIManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

void TrophySystemAnalyticsHandler::Use(Core::UIManager* uiManager, Data::DataManager* dataManager) {
    _uiManager = uiManager;
    _dataManager = dataManager;
}

void TrophySystemAnalyticsHandler::OnAllInitFinished() {
    if (!_uiManager) {
        kit::Log::Error("TrophySystemAnalyticsHandler: no screens; the trophy road reports nothing");
        return;
    }
    // Heard from every screen and kept to the road's, so a game whose screens
    // do not include the road yet simply never reports.
    _screenEvents.Add(_uiManager->AddEventForAllScreens(
        Lumarth::UIFramework::OnScreenEvent::Opening, [this](Lumarth::UIFramework::UIScreenBase& screen) {
            if (auto* road = dynamic_cast<ITrophyRoadScreen*>(&screen)) {
                OnRoadOpening(*road);
            }
        }));
    _screenEvents.Add(_uiManager->AddEventForAllScreens(Lumarth::UIFramework::OnScreenEvent::Closing,
                                                        [this](Lumarth::UIFramework::UIScreenBase& screen) {
                                                            if (dynamic_cast<ITrophyRoadScreen*>(&screen)) {
                                                                OnRoadClosing();
                                                            }
                                                        }));
}

// The screen events go first, so no opening can attach the claim handler again after Detach. The
// destructor calls this too; after an earlier Dispose nothing is tracked and Detach has no work.
void TrophySystemAnalyticsHandler::Dispose() {
    _screenEvents.Dispose();
    Detach();
}

// Without a data manager the events are still sent, with level 0.
int32_t TrophySystemAnalyticsHandler::PlayerLevel() const {
    return _dataManager ? _dataManager->CurrentLevel() : 0;
}

void TrophySystemAnalyticsHandler::OnRoadOpening(ITrophyRoadScreen& screen) {
    PKAnalytics::TrackCustomEvent("Trophy_Road_Open", {{"Level", PlayerLevel()}}, PKAnalytics::Families::Custom);
    // Once, however often the screen opens.
    Detach();
    // Detach clears only the screen tracked before; removing here as well keeps a single handler
    // on this one even when nothing was tracked.
    screen.OnRewardClaimed() -= _onClaimed;
    screen.OnRewardClaimed() += _onClaimed;
    _tracked = &screen;
}

void TrophySystemAnalyticsHandler::OnRoadClosing() {
    PKAnalytics::TrackCustomEvent("Trophy_Road_Close", {{"Level", PlayerLevel()}}, PKAnalytics::Families::Custom);
    Detach();
}

void TrophySystemAnalyticsHandler::Detach() {
    // Only from a screen that still exists: a destroyed one took its
    // listeners with it.
    ITrophyRoadScreen* screen = nullptr;
    // The remembered pointer is only compared, never followed, so it may be stale. The handler is
    // removed through the pointer the UI manager returns.
    if (_tracked && _uiManager && _uiManager->TryGetScreen(screen) && screen == _tracked) {
        screen->OnRewardClaimed() -= _onClaimed;
    }
    _tracked = nullptr;
}

} // namespace Game::Meta
