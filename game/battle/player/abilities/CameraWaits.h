#pragma once

#include "engine/scene/Ref.h"
#include "kit/tasks/TasksFwd.h"

namespace Game {
class VirtualCamera;
class VirtualCameraController;
} // namespace Game

namespace Game::Player {

// The skip bomb's camera switches, awaited until they have played out.
class CameraWaits {
public:
    // Switches to `camera` with its blend and ends once the controller films
    // it and no longer blends, tested once a frame in the update phase. The
    // camera brain takes a switch up only in its late update, so the test
    // starts after one: before it the blend has not begun and the wait would
    // end at once. A camera already filmed and settled ends it at once, a
    // switch the controller did not take too; a cancellation or the camera's
    // destruction ends it quietly.
    static kit::Task<> SwitchAndSettle(VirtualCameraController& cameras, engine::Ref<VirtualCamera> camera,
                                       kit::CancellationToken cancellationToken);
};

} // namespace Game::Player
