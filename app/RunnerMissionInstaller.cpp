/*
 * Registers a factory for the mission handler and copies both strings into it by value, so the
 * factory does not need the installer to exist when it runs.
 */
#include "app/RunnerMissionInstaller.h"

#include "app/RunnerMissionConfigHandler.h"
#include <memory>

#include "kit/di/DiContainer.h"

namespace app {

void RunnerMissionInstaller::InstallBindings(kit::DiContainer& container) {
    const std::string level = LevelName;
    const std::string file = LevelFile;
    container.BindInterfacesAndSelfTo<RunnerMissionConfigHandler>()
        .FromMethod([level, file](kit::DiContainer& owner) {
            return std::make_unique<RunnerMissionConfigHandler>(level, file, owner);
        })
        .AsSingle()
        .NonLazy();
}

} // namespace app
