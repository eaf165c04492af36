/*
 * Copies the controller's progress into the bar's fill on each update; while either the image or
 * the controller is absent, the fill is left as it was.
 */
#include "game/core/loading/LoadingScreenView.h"

#include "engine/ui/Image.h"
#include "game/core/loading/LoadingController.h"

namespace Game::Core {

void LoadingScreenView::Set(engine::Image* loadingBar, LoadingController* controller) {
    _loadingBar = loadingBar;
    _controller = controller;
}

void LoadingScreenView::Update() {
    engine::Image* bar = _loadingBar.Get();
    const LoadingController* controller = _controller.Get();
    if (bar && controller) {
        bar->SetFillAmount(controller->LoadingProgress());
    }
}

} // namespace Game::Core
