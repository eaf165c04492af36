#pragma once

#include <functional>
#include <memory>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class GameObject;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

class ChapterHandler;

// Shows the chapter panel with the main menu while the regular progression
// runs past the tutorial, and hides the battle HUD's compass in
// search-and-destroy chapter missions. Nothing happens with chapters off.
class ChapterUiHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    // How the handler reaches the screens (the UI manager in a game).
    struct Screens {
        std::function<bool()> IsPanelOpen;
        std::function<void()> OpenPanel;
        std::function<void()> ClosePanel;
        // The open HUD's compass object; null while no HUD is open.
        std::function<engine::GameObject*()> OpenCompass;
    };

    ChapterUiHandler();
    ~ChapterUiHandler() override;
    ChapterUiHandler(const ChapterUiHandler&) = delete;
    ChapterUiHandler& operator=(const ChapterUiHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand; `isRegular` answers whether the game
    // flow's current progression is the regular one.
    void Use(kit::SignalBus* signalBus, ChapterHandler* chapters, Data::DataManager* dataManager, Screens screens,
             std::function<bool()> isRegular) {
        _signalBus = signalBus;
        _chapters = chapters;
        _dataManager = dataManager;
        _screens = std::move(screens);
        _isRegular = std::move(isRegular);
    }

    void OnAllInitFinished() override;
    void Dispose() override;

    // The main menu screen starts opening or closing.
    void OnMenuOpening();
    void OnMenuClosing();

private:
    void OpenPanelIfWanted();
    void ClosePanel();
    void OnMissionLoaded();

    kit::SignalBus* _signalBus = nullptr;
    ChapterHandler* _chapters = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Screens _screens;
    std::function<bool()> _isRegular;
    std::function<void(ChapterUiHandler&)> _hookMenu;
    bool _active = false;
    kit::CompositeDisposable _subscriptions;
    kit::PhaseHook _compassHook;
};

} // namespace Game::Meta
