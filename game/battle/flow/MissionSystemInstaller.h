#pragma once

#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/containers/MonoInstaller.h"

namespace Game {

// Declares the mission signals and GameplayWillStartSignal in the container
// it installs into: it sits on the project context, since the game flow fires
// them from the project container.
class MissionSystemInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game
