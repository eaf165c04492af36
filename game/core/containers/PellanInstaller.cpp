#include "game/core/containers/PellanInstaller.h"

#include "engine/scene/GameObject.h"
#include "game/core/containers/InitialSetupHolder.h"
#include "kit/core/Log.h"

namespace Game::Core {

void PellanInstaller::InstallBindings(kit::DiContainer& container) {
    static_cast<void>(container);
    if (!_initialSetupHolder) {
        kit::Log::Error("PellanInstaller has no InitialSetupHolder; no set-up objects are created");
        return;
    }
    for (const auto& holder : _initialSetupHolder->SetupHolders()) {
        const engine::GameObject* original = holder.Get();
        if (!original) {
            kit::Log::Error("InitialSetupHolder lists a set-up object that no longer exists; it is skipped");
            continue;
        }
        engine::GameObject* copy = engine::Object::Instantiate(original);
        // Other code finds these objects by their template's name, so the
        // engine's "(Clone)" suffix must not stay.
        copy->SetName(original->name());
    }
}

} // namespace Game::Core
