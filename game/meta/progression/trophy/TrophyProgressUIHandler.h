#pragma once

#include <functional>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

class TrophyProgressRewardsManager;

// Opens the trophy road's progress panel with the main menu in the regular
// progression and runs the grant of the current level's boxes at every such
// opening. The panel opens before the grant, so its sequence starts from
// the state before this opening's boxes. At level 0 the panel stays shut but
// the grant still runs. Nothing happens while the road is switched off.
class TrophyProgressUIHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    // How the handler reaches the panel and the menu (the UI manager in a game).
    struct Screens {
        std::function<void()> OpenPanel;
        std::function<void()> ClosePanel;
        // Registers the two callbacks for the main menu's opening and closing
        // and adds the registrations to the list.
        std::function<void(kit::CompositeDisposable& registrations, std::function<void()> opening,
                           std::function<void()> closing)>
            HookMenu;
    };

    TrophyProgressUIHandler();
    ~TrophyProgressUIHandler() override;
    TrophyProgressUIHandler(const TrophyProgressUIHandler&) = delete;
    TrophyProgressUIHandler& operator=(const TrophyProgressUIHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand; `isRegular` answers whether the game
    // flow's current progression is the regular one.
    void Use(kit::SignalBus* bus, TrophyProgressRewardsManager* rewards, Data::DataManager* dataManager,
             Screens screens, std::function<bool()> isRegular);

    void OnAllInitFinished() override;
    void Dispose() override;

    void ShowPanels();
    void HidePanels();

private:
    kit::SignalBus* _bus = nullptr;
    TrophyProgressRewardsManager* _rewards = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Screens _screens;
    std::function<bool()> _isRegular;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Meta
