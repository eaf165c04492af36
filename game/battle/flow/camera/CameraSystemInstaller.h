#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace Game {

// The camera system, on the project context: ActiveCameraChangedSignal, and
// VirtualCameraController and CameraShakeHandler made at once, so that the
// controller hears of every scene loaded after the project container (the
// loader, loaded before it, gets no camera context).
class CameraSystemInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game
