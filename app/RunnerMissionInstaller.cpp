#include "app/RunnerMissionInstaller.h"

#include "app/RunnerMissionConfigHandler.h"
#include <memory>

#include "kit/di/DiContainer.h"

namespace app {

void RunnerMissionInstaller::InstallBindings(kit::DiContainer& container) {
    const std::string level = LevelName;
    container.BindInterfacesAndSelfTo<RunnerMissionConfigHandler>()
        .FromMethod([level](kit::DiContainer& owner) {
            return std::make_unique<RunnerMissionConfigHandler>(level, owner);
        })
        .AsSingle()
        .NonLazy();
}

} // namespace app
