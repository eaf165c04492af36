/*
 * Searches for the zoom panel frame by frame in a coroutine, then copies its limits and forwards
 * its field of view to the view's callback. Start stores everything the coroutine reads before
 * launching it, and without a UI manager it launches nothing.
 */
#include "game/battle/hud/zoom/ZoomPanelFollower.h"

#include <utility>

#include "engine/scene/Component.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

namespace {

// The UI manager is all a follower takes from the scene.
struct Services {
    UIManager* uiManager = nullptr;
    void Inject(kit::DiContainer& container) { uiManager = container.TryResolve<UIManager>(); }
};

} // namespace

void ZoomPanelFollower::Start(engine::MonoBehaviour& view, std::string who, Wait wait, FieldOfView fieldOfView) {
    Stop();
    Services services;
    HudViews::InjectFromLatest(services, who);
    _uiManager = services.uiManager;
    _who = std::move(who);
    _wait = wait;
    _fieldOfView = std::move(fieldOfView);
    if (_uiManager) {
        auto routine = [this]() { return Follow(); };
        CoroutineRunner::Of(view).Start(routine, _who);
    }
}

kit::Task<> ZoomPanelFollower::Follow() {
    IZoomPanel* zoomPanel = nullptr;
    for (;;) {
        const HudViews::ScreenLookup lookup =
            HudViews::LookUpScreen(*_uiManager, _wait == Wait::UntilItIsOpen, zoomPanel, _who);
        // A screen that is not registered ends the search for good, and the callback is then not
        // called for this follow.
        if (lookup == HudViews::ScreenLookup::NotRegistered) {
            co_return;
        }
        if (lookup == HudViews::ScreenLookup::Found) {
            break;
        }
        co_await kit::NextFrame();
    }
    // The limits are stored before subscribing because the callback may read them through MinFov
    // and MaxFov, as SonarView does, as soon as the first value arrives.
    _maxFov = zoomPanel->MaxZoom();
    _minFov = zoomPanel->MinZoom();
    _subscription = zoomPanel->CurrentFov().Subscribe([this](float fov) {
        if (_fieldOfView) {
            _fieldOfView(fov);
        }
    });
}

void ZoomPanelFollower::Stop() {
    _subscription.Dispose();
}

} // namespace Game::Core::UI
