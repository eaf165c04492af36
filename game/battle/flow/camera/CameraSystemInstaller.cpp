/*
 * Sets up the camera signal and two camera services in the container, each as a single instance.
 * The shake handler is bound under its interfaces too, so it is also registered as
 * kit::IDisposable.
 */
#include "game/battle/flow/camera/CameraSystemInstaller.h"

#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game {

void CameraSystemInstaller::InstallBindings(kit::DiContainer& container) {
    kit::DeclareSignal<ActiveCameraChangedSignal>(container);
    container.Bind<VirtualCameraController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CameraShakeHandler>().AsSingle().NonLazy();
}

} // namespace Game
