/*
 * Registers the mission signals with a dependency container. InstallBindings only forwards to
 * DeclareSignals, which is static, so the same set can be declared in a container without creating
 * an installer object.
 */
#include "game/battle/flow/MissionSystemInstaller.h"

#include "kit/signals/SignalDeclarations.h"

namespace Game {

void MissionSystemInstaller::InstallBindings(kit::DiContainer& container) {
    DeclareSignals(container);
}

void MissionSystemInstaller::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<GameplayWillStartSignal>(container);
    kit::DeclareSignalWithInterfaces<MissionLoadRequestSignal>(container);
    kit::DeclareSignal<MissionLoadCompleteSignal>(container);
    kit::DeclareSignal<MissionStartedSignal>(container);
    kit::DeclareSignal<MissionEndedSignal>(container);
    kit::DeclareSignal<MissionRestartSignal>(container);
    kit::DeclareSignal<MissionUnloadRequestSignal>(container);
    kit::DeclareSignal<MissionWinUiDismissSignal>(container);
}

} // namespace Game
