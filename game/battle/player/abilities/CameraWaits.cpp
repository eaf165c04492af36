/*
 * Switches the active camera and suspends the caller until the blend is over, in two waits: one
 * late update, then a check repeated in the update phase.
 */
#include "game/battle/player/abilities/CameraWaits.h"

#include <functional>

#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

kit::Task<> CameraWaits::SwitchAndSettle(VirtualCameraController& cameras, engine::Ref<VirtualCamera> camera,
                                         kit::CancellationToken cancellationToken) {
    if (!camera) {
        co_return;
    }
    // Read before the switch, since afterwards the requested camera may be the active one whether
    // or not it was before.
    const bool settledAlready = cameras.ActiveCamera() == camera.Get() && !cameras.IsBlending();
    cameras.ChangeActiveCamera(camera.Get(), true);
    if (settledAlready || cameras.ActiveCamera() != camera.Get()) {
        co_return;
    }
    const bool cancelled =
        co_await kit::Yield(kit::Phase::LateUpdate, cancellationToken).SuppressCancellationThrow();
    if (cancelled) {
        co_return;
    }
    // The controller is captured by reference and must outlive the wait; the camera's Ref is
    // tested anew each time, so a destroyed camera ends it.
    std::function<bool()> settled = [&cameras, camera] {
        return !camera || (!cameras.IsBlending() && cameras.ActiveCamera() == camera.Get());
    };
    const bool stopped =
        co_await kit::WaitUntil(settled, kit::Phase::Update, cancellationToken).SuppressCancellationThrow();
    static_cast<void>(stopped);
}

} // namespace Game::Player
