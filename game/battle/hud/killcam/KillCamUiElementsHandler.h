#pragma once

#include <memory>

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

class GameController;

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

// Shows the kill camera's panel while the camera runs, unless the filmed
// ship is the level's last target (then the camera runs without it), and
// closes it when the camera is back or the level goes on after a continue.
// The panel's skip button asks the camera to end.
class KillCamUiElementsHandler final : public kit::IDisposable {
public:
    KillCamUiElementsHandler(kit::SignalBus& signalBus, UIManager& uiManager, ::GameController& gameController);
    explicit KillCamUiElementsHandler(kit::DiContainer& container);
    ~KillCamUiElementsHandler() override;
    KillCamUiElementsHandler(const KillCamUiElementsHandler&) = delete;
    KillCamUiElementsHandler& operator=(const KillCamUiElementsHandler&) = delete;

    void Dispose() override;

private:
    void OnKillCamRequest();
    void ClosePanel();
    void Skip();

    kit::SignalBus& _signalBus;
    UIManager& _uiManager;
    ::GameController& _gameController;
    kit::CompositeDisposable _disposables;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Core::UI
