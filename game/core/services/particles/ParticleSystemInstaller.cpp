/*
 * Binds the effect provider and manager as single instances in the container it is given.
 */
#include "game/core/services/particles/ParticleSystemInstaller.h"

#include "game/core/services/particles/ParticleManager.h"
#include "game/core/services/particles/ParticleProvider.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void ParticleSystemInstaller::InstallBindings(kit::DiContainer& container) {
    // Only the provider is looked for, and it decides for both bindings.
    if (container.HasBinding<ParticleProvider>()) {
        return;
    }
    container.BindInterfacesAndSelfTo<ParticleProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<ParticleManager>().AsSingle();
}

} // namespace Game::Core
