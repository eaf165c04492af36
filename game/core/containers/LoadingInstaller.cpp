#include "game/core/containers/LoadingInstaller.h"

#include "kit/di/DiContainer.h"

namespace Game::Core {

void LoadingInstaller::InstallBindings(kit::DiContainer& container) {
    static_cast<void>(container);
    // 1 LoadingController: interfaces and self, single, the component found in the scene hierarchy (inactive included)
}

} // namespace Game::Core
