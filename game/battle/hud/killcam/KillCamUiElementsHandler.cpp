#include "game/battle/hud/killcam/KillCamUiElementsHandler.h"

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/battle/mission/GameController.h"
#include "game/core/ui/UIManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

KillCamUiElementsHandler::KillCamUiElementsHandler(kit::SignalBus& signalBus, UIManager& uiManager,
                                                   ::GameController& gameController)
    : _signalBus(signalBus), _uiManager(uiManager), _gameController(gameController) {
    _disposables.Add(_signalBus.Subscribe<CoreSignals::KillCamRequestSignal>([this] { OnKillCamRequest(); }));
    _disposables.Add(_signalBus.Subscribe<LevelResumeSignal>([this] { ClosePanel(); }));
    _disposables.Add(_signalBus.Subscribe<CoreSignals::KillCamEndedSignal>([this] { ClosePanel(); }));
}

KillCamUiElementsHandler::KillCamUiElementsHandler(kit::DiContainer& container)
    : KillCamUiElementsHandler(container.Resolve<kit::SignalBus>(), container.Resolve<UIManager>(),
                               container.Resolve<::GameController>()) {}

KillCamUiElementsHandler::~KillCamUiElementsHandler() {
    Dispose();
}

void KillCamUiElementsHandler::Dispose() {
    _disposables.Clear();
    _alive.reset();
}

void KillCamUiElementsHandler::OnKillCamRequest() {
    // The last target's kill camera runs into the level's end without a skip.
    if (_gameController.TargetsActive() == 1) {
        return;
    }
    IKillCamPanel* panel = nullptr;
    if (_uiManager.TryOpen(panel)) {
        // The panel outlives the mission's services: a skip after they went does nothing.
        std::weak_ptr<bool> alive = _alive;
        panel->OnKillCamSkipButtonClicked() = [this, alive] {
            if (!alive.expired()) {
                Skip();
            }
        };
    }
    if (_uiManager.TryGetScreen(panel)) {
        if (auto* component = dynamic_cast<engine::Component*>(panel)) {
            component->gameObject()->SetActive(true);
        }
    }
}

void KillCamUiElementsHandler::ClosePanel() {
    IKillCamPanel* panel = nullptr;
    if (!_uiManager.TryGetScreen(panel)) {
        return;
    }
    panel->OnKillCamSkipButtonClicked() = nullptr;
    // A panel made for an earlier camera may be closed already (the last
    // target's camera opens none): closing it again would only be refused.
    if (_uiManager.IsOpen<IKillCamPanel>()) {
        _uiManager.Close<IKillCamPanel>();
    }
}

void KillCamUiElementsHandler::Skip() {
    _signalBus.Fire(CoreSignals::KillCamEndRequestSignal{});
}

} // namespace Game::Core::UI
