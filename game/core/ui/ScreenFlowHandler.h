#pragma once

#include "game/core/flow/types/CoreFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {

class UIManager;

// The standing screens of the game flow: the reward overlay from start-up
// on, the port screen when the meta scene activates, the menu closed for a
// mission, the menu on the title screen (and the armory after it when the
// flow asked for it), and the armory and ammunition sections on their
// buttons.
class ScreenFlowHandler {
public:
    void Inject(kit::DiContainer& container);
    // Opens the reward overlay and listens to the flow. `showArmory` is the
    // player data's never-saved armory flag, which the title screen reads and
    // clears; it must outlive the handler.
    void Initialize(bool& showArmory);
    void Dispose();

private:
    void OnSceneChanged(const SceneChangedSignal& signal);
    void OnShowTitleScreenRequest();

    kit::SignalBus* _bus = nullptr;
    UIManager* _uiManager = nullptr;
    bool* _showArmory = nullptr;
    kit::CompositeDisposable _disposables;
};

} // namespace Game::Core
