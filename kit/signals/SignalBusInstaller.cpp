/*
 * Both entry points make the same binding: InstallBindings only forwards to the static Install, so
 * either route behaves alike.
 */
#include "kit/signals/SignalBusInstaller.h"

#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace kit {

void SignalBusInstaller::Install(DiContainer& container) {
    container.Bind<SignalBus>().AsSingle().CopyIntoAllSubContainers().NonLazy();
}

void SignalBusInstaller::InstallBindings(DiContainer& container) { Install(container); }

} // namespace kit
