#include "game/core/ui/ScreenFlowHandler.h"

#include <stdexcept>
#include <string>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core {

void ScreenFlowHandler::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
}

namespace {

// These screens are opened from signals that the game flow fires in the middle
// of a scene change; a build that lacks one must still finish the change (fade
// out, unblock input), so a missing screen is one error and the flow goes on.
template <class TOpen> void OpenOrReport(TOpen&& open) {
    try {
        open();
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
}

} // namespace

void ScreenFlowHandler::Initialize(bool& showArmory) {
    OpenOrReport([this] { _uiManager->Open<IDooberScreen>(); });
    _showArmory = &showArmory;
    _disposables.Add(_bus->Subscribe<SceneChangedSignal>(this, &ScreenFlowHandler::OnSceneChanged));
    _disposables.Add(_bus->Subscribe<ArmoryButtonPressedSignal>([this] { _uiManager->Open<IArmoryScreen>(); }));
    _disposables.Add(_bus->Subscribe<AmmoButtonPressedSignal>([this] { _uiManager->Open<IAmmoInventoryScreen>(); }));
    _disposables.Add(_bus->Subscribe<ShowTitleScreenRequestSignal>(this, &ScreenFlowHandler::OnShowTitleScreenRequest));
}

void ScreenFlowHandler::Dispose() {
    _disposables.Clear();
}

void ScreenFlowHandler::OnSceneChanged(const SceneChangedSignal& signal) {
    kit::Log::Info("ScreenFlowHandler.OnSceneChanged: " + std::string(SceneTypeName(signal.DeactivatedScene)) + " -> " +
                   std::string(SceneTypeName(signal.ActivatedScene)));
    if (signal.ActivatedScene == SceneType::Meta) {
        OpenOrReport([this] { _uiManager->Open<IMetaScreen>(); });
    } else if (signal.ActivatedScene == SceneType::Mission) {
        OpenOrReport([this] { _uiManager->TryClose<IMenuScreen>(); });
    }
}

void ScreenFlowHandler::OnShowTitleScreenRequest() {
    OpenOrReport([this] { _uiManager->TryOpen<IMenuScreen>(); });
    if (_showArmory && *_showArmory) {
        OpenOrReport([this] { _uiManager->TryOpen<IArmoryScreen>(); });
        *_showArmory = false;
    }
}

} // namespace Game::Core
