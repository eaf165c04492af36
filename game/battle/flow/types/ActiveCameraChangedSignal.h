#pragma once

namespace Game {

class VirtualCamera;

// A scene's active camera changed (VirtualCameraController); declared on the
// project bus by the camera system's installer. Fired inside the switch:
// handlers that keep a camera beyond the call hold it as an engine::Ref.
struct ActiveCameraChangedSignal {
    VirtualCamera* ActivatedCamera = nullptr;
    // None when the scene had no active camera.
    VirtualCamera* DisabledCamera = nullptr;
};

} // namespace Game
