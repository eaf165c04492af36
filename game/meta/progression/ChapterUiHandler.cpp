/*
 * Keeps the chapter panel and the battle compass in step with the game's state through callbacks:
 * _screens touches the UI and _hookMenu listens to the main menu. Inject only fills these in;
 * OnAllInitFinished makes the subscriptions, and only when chapters are active. From then on menu
 * events and progression signals open or close the panel, while mission signals start and stop a
 * per-frame hook that hides the compass. Dispose ends both.
 */
#include "game/meta/progression/ChapterUiHandler.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/compass/CompassView.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/ChapterHandler.h"
#include "game/meta/progression/types/IChapterPanel.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

ChapterUiHandler::ChapterUiHandler() = default;
ChapterUiHandler::~ChapterUiHandler() = default;

void ChapterUiHandler::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _chapters = container.TryResolve<ChapterHandler>();
    _dataManager = container.TryResolve<Data::DataManager>();
    if (auto* flow = container.TryResolve<Core::GameFlowManager>()) {
        _isRegular = [flow] { return flow->CurrentProgression().Value() == Core::MissionProgressType::Regular; };
    }
    Core::UIManager* ui = container.TryResolve<Core::UIManager>();
    // Without a UI manager the callbacks stay empty, and the methods that use them check for that
    // before calling.
    if (!ui) {
        return;
    }
    // A screen the frame has no template for throws; the panel then stays shut.
    _screens.IsPanelOpen = [ui] {
        try {
            return ui->IsOpen<IChapterPanel>();
        } catch (const std::exception&) {
            return false;
        }
    };
    _screens.OpenPanel = [ui] {
        try {
            ui->TryOpen<IChapterPanel>();
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("[Chapters] The chapter panel cannot be opened: ") + error.what());
        }
    };
    _screens.ClosePanel = [ui] {
        try {
            ui->TryClose<IChapterPanel>();
        } catch (const std::exception&) {
        }
    };
    _screens.OpenCompass = [ui]() -> engine::GameObject* {
        Core::UI::IBattleUi* hud = nullptr;
        try {
            if (!ui->TryGetScreen<Core::UI::IBattleUi>(hud) || !hud || !hud->CompassView()) {
                return nullptr;
            }
        } catch (const std::exception&) {
            return nullptr;
        }
        return hud->CompassView()->gameObject();
    };
    // Subscribing waits for OnAllInitFinished, so nothing is hooked while chapters are off. The
    // callbacks hold a reference to the handler; keeping them in its _subscriptions lets Dispose
    // drop them.
    _hookMenu = [ui](ChapterUiHandler& self) {
        try {
            self._subscriptions.Add(ui->AddEventForScreen<Core::IMenuScreen>(
                Lumarth::UIFramework::OnScreenEvent::Opening, [&self] { self.OnMenuOpening(); }));
            self._subscriptions.Add(ui->AddEventForScreen<Core::IMenuScreen>(
                Lumarth::UIFramework::OnScreenEvent::Closing, [&self] { self.OnMenuClosing(); }));
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("[Chapters] The chapter panel is not shown with the main menu: ") +
                            error.what());
        }
    };
}

void ChapterUiHandler::OnAllInitFinished() {
    // Read once: switching chapters on or off later does not change this handler.
    _active = _chapters && _chapters->IsActive();
    if (!_active) {
        return;
    }
    if (_hookMenu) {
        _hookMenu(*this);
    }
    if (!_signalBus) {
        return;
    }
    // Opening also asks _isRegular, so the game flow must already report the regular progression
    // when this signal arrives.
    _subscriptions.Add(_signalBus->Subscribe<Core::MissionProgressTypeChangedSignal>(
        [this](const Core::MissionProgressTypeChangedSignal& signal) {
            if (signal.ProgressType == Core::MissionProgressType::Regular) {
                OpenPanelIfWanted();
            } else {
                ClosePanel();
            }
        }));
    _subscriptions.Add(_signalBus->Subscribe<MissionLoadCompleteSignal>([this] { OnMissionLoaded(); }));
    _subscriptions.Add(_signalBus->Subscribe<MissionEndedSignal>([this] { _compassHook.Reset(); }));
}

void ChapterUiHandler::Dispose() {
    // Signals go first, so none can install a new compass hook after the reset.
    _subscriptions.Dispose();
    _compassHook.Reset();
}

void ChapterUiHandler::OnMenuOpening() {
    if (_active) {
        OpenPanelIfWanted();
    }
}

void ChapterUiHandler::OnMenuClosing() {
    if (_active) {
        ClosePanel();
    }
}

void ChapterUiHandler::OpenPanelIfWanted() {
    // Level 0 means the tutorial is still ahead. A handler without _isRegular counts as being in
    // the regular progression.
    if (!_dataManager || _dataManager->CurrentLevel() == 0 || (_isRegular && !_isRegular())) {
        return;
    }
    // The menu event and the progression signal can both ask for the panel, so an open one is left
    // alone.
    if (_screens.IsPanelOpen && _screens.OpenPanel && !_screens.IsPanelOpen()) {
        _screens.OpenPanel();
    }
}

void ChapterUiHandler::ClosePanel() {
    if (_screens.IsPanelOpen && _screens.ClosePanel && _screens.IsPanelOpen()) {
        _screens.ClosePanel();
    }
}

void ChapterUiHandler::OnMissionLoaded() {
    const std::optional<MissionData> mission = _chapters ? _chapters->CurrentMission() : std::nullopt;
    // The type is a set of flags, so a mission that is both SearchAndDestroy and Naval qualifies
    // too.
    if (!mission || (static_cast<uint8_t>(mission->MissionType) & static_cast<uint8_t>(MissionType::SearchAndDestroy)) == 0) {
        return;
    }
    // The compass is looked up anew each frame because the HUD may open after the mission loads,
    // and it is hidden again if something else shows it. Ending the mission stops this but does
    // not show the compass again.
    _compassHook = kit::MainLoop::Require().AddHook(kit::Phase::EndOfFrame, 0, [this] {
        if (engine::GameObject* compass = _screens.OpenCompass ? _screens.OpenCompass() : nullptr) {
            compass->SetActive(false);
        }
    });
}

} // namespace Game::Meta
