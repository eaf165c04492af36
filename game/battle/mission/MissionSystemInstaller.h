#pragma once

#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/containers/MonoInstaller.h"

namespace Game {

// The mission system of the project container: the mission configuration manager with its vehicle handler and the two
// handlers of the regular progression, the vehicle HP providers, the persistent HP's regeneration and its
// introduction; then the mission signals and
// GameplayWillStartSignal, which the game flow fires from the project
// container.
class MissionSystemInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game
