#pragma once

#include <string>

#include "game/core/containers/MonoInstaller.h"

namespace app {

// Binds the runner's mission handler for `--mission NAME` into the project
// container, after the game's mission system.
class RunnerMissionInstaller final : public Game::Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    std::string LevelName;
    // The level's file when it is not a shipped one; empty for a shipped level.
    std::string LevelFile;
};

} // namespace app
